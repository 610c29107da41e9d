/*
 * Gives the animation tests a behaviour that logs calls made to it by name, in order and with
 * their argument, and a vector comparison with a tolerance.
 */
#pragma once
// A script that records the named methods called on its object.
#include <any>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace animtest {

struct Call {
    std::string method;
    std::any arg;
};

class Receiver : public engine::Behaviour {
public:
    Receiver() {
        // Methods registered here take no argument, so their recorded arg stays empty; the pair
        // below keeps what it is given. Each lambda holds its own copy of the name.
        for (const char* name : {"Done", "OnFinished", "oncontinue", "Hit"})
            RegisterMethod(name, [this, n = std::string(name)] { calls.push_back({n, {}}); });
        for (const char* name : {"OnUpdate", "WithArg"})
            RegisterMethod(
                name, std::function<void(const std::any&)>([this, n = std::string(name)](const std::any& a) {
                    calls.push_back({n, a});
                }));
    }
    int count(const std::string& method) const {
        int n = 0;
        for (auto& c : calls) n += c.method == method;
        return n;
    }
    std::vector<Call> calls;
};

inline void expectNear(const engine::Vector3& a, const engine::Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

}  // namespace animtest
