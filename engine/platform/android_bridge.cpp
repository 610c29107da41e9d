/*
 * Answers static calls and field reads from a table of fake classes keyed by class name. An
 * AndroidJavaClass holds just the name and looks it up at each use, so installing or removing a
 * fake also affects handles made earlier. A lookup that misses yields null and is logged once per
 * name, while exists() checks the table without logging.
 */
#include "engine/platform/android_bridge.h"

#include <set>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace engine {

namespace {
struct BridgeState {
    std::map<std::string, AndroidClassFake> classes;
    std::set<std::string> reportedAbsent;
};

BridgeState& state() {
    return launch::KeptState<BridgeState>();
}

const AndroidClassFake* find(const std::string& name) {
    BridgeState& s = state();
    auto it = s.classes.find(name);
    if (it != s.classes.end()) return &it->second;
    // Once per class, so a caller that probes each launch leaves one line.
    if (s.reportedAbsent.insert(name).second) log::info("[Android] class " + name + " is not available here");
    return nullptr;
}
}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string className) : name_(std::move(className)) {}

bool AndroidJavaClass::exists() const {
    return state().classes.count(name_) != 0;
}

AndroidJavaValue AndroidJavaClass::InvokeStatic(const std::string& method,
                                                const AndroidJavaArgs& args) const {
    const AndroidClassFake* c = find(name_);
    // A fake may hold static fields alone; calling its empty std::function would throw
    // std::bad_function_call.
    if (!c || !c->callStatic) return {};
    return c->callStatic(method, args);
}

AndroidJavaValue AndroidJavaClass::GetStaticValue(const std::string& field) const {
    const AndroidClassFake* c = find(name_);
    if (!c) return {};
    auto it = c->staticFields.find(field);
    return it == c->staticFields.end() ? AndroidJavaValue{} : it->second;
}

void AndroidBridge::InstallClass(const std::string& className, AndroidClassFake fake) {
    state().classes[className] = std::move(fake);
}

void AndroidBridge::RemoveAll() {
    state().classes.clear();
    // Forgetting the reported names as well lets the next miss of a class be logged again.
    state().reportedAbsent.clear();
}

}  // namespace engine
