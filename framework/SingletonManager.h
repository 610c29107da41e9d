#pragma once
// The plain scene singleton for the game's own managers: finds the first live
// component of type T after each scene load and never creates one.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

template <class T>
class SingletonManager : public engine::Behaviour {
public:
    static T* Instance() {
        if (!s_instance.get()) s_instance = engine::FindObjectOfType<T>();
        return s_instance.get();
    }

protected:
    SingletonManager() = default;

private:
    static inline engine::Ref<T> s_instance;
};
