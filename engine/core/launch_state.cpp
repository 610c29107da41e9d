#include "engine/core/launch_state.h"

#include <vector>

namespace engine::launch {
namespace {
// Never destroyed: statics of other files register during their own start-up.
std::vector<std::function<void()>>& steps() {
    static auto* s = new std::vector<std::function<void()>>();
    return *s;
}
}  // namespace

bool OnRestore(std::function<void()> step) {
    steps().push_back(std::move(step));
    return true;
}

void Restore() {
    // By index: a step may make a state at its first use, which adds a step.
    for (size_t i = 0; i < steps().size(); ++i) {
        const std::function<void()> step = steps()[i];
        step();
    }
}

}  // namespace engine::launch
