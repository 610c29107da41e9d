#pragma once
// Process-wide state (the game classes' statics, the modules' own states) as
// a fresh launch of the process finds it. Whoever holds such state registers
// here how it goes back to its launch values, which stay stated once, where
// the state is defined; Restore() puts all of it back. Tests start each case
// that way, so a whole test program runs like a row of fresh launches.
#include <functional>

namespace engine::launch {

// Adds a step to Restore; steps run in the order they were added.
bool OnRestore(std::function<void()> step);

// Takes the values the variables hold now as their launch values. Placed right
// after their definitions, whose initialisers are those values.
template <class... T>
bool Keep(T&... vars) {
    (OnRestore([&vars, launched = vars] { vars = launched; }), ...);
    return true;
}

// A module's state kept in one struct, made at its first use: Restore puts
// back a default-made one, so the struct's initialisers are its launch values.
template <class T>
T& KeptState() {
    static T* state = [] {
        auto* made = new T();
        OnRestore([made] { *made = T(); });
        return made;
    }();
    return *state;
}

// Puts back every registered state. The caller ends the world's objects
// first: they may still write some of it as they go.
void Restore();

}  // namespace engine::launch
