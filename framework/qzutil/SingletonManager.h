#pragma once
// A framework singleton that can find or create its component, optionally
// under the root "SingletonManager[KEEP]" that survives scene loads.
//
// Singleton() answers without any test. When the stored component has been
// destroyed (its scene was unloaded) it answers from a detached copy of that
// component's last state, made as it went, never from freed memory; a type
// opts in by overriding MakeLastStateCopy. Subclasses that override OnDestroy
// call the base version.
#include <memory>
#include <string>

#include "engine/core/launch_state.h"
#include "engine/core/world.h"
#include "framework/qzutil/SingletonBase.h"
#include "framework/type_name.h"

namespace qzutil {

template <class T>
class SingletonManager : public SingletonBase {
public:
    static T* Singleton() {
        if (T* live = ms_instance.get()) return live;
        return ms_lastState.get();
    }
    // The stored component only while it lives (no last-state copy).
    static T* LiveSingleton() { return ms_instance.get(); }

    static T* SingletonAndCreate(bool relocate, bool keep) {
        if (T* live = ms_instance.get()) return live;
        engine::GameObject* root = FindAndCreateManager("SingletonManager", keep);
        T* found = engine::FindObjectOfType<T>();
        if (!found) {
            engine::GameObject* go = engine::GameObject::Create(TypeName<T>(), root->transform());
            // Adding the component runs its wake step, so it is initialised here.
            found = go->template AddComponent<T>();
        } else if (relocate || keep) {
            found->transform()->SetParent(root->transform());
        }
        ms_instance = found;
        if (T* t = ms_instance.get()) t->Initialize();
        return ms_instance.get();
    }

protected:
    SingletonManager() = default;
    using SingletonBase::SingletonBase;

    void ProcessPreInitialize() override {
        T* mine = gameObject()->template GetComponent<T>();
        if (!ms_instance.get()) ms_instance = mine;
        const std::string typeName = TypeName<T>();
        if (!_singletonObjectList.count(typeName)) _singletonObjectList[typeName] = mine;
        SingletonBase::ProcessPreInitialize();
    }

    void OnDestroy() override {
        // A fresh launch has no last state.
        [[maybe_unused]] static const bool kept = engine::launch::OnRestore([] {
            ms_instance.reset();
            ms_lastState.reset();
        });
        if (ms_instance.uncheckedPointer() == static_cast<T*>(this)) ms_lastState = MakeLastStateCopy();
    }

    // A detached copy of what stale readers may still ask for; none by default.
    virtual std::unique_ptr<T> MakeLastStateCopy() const { return nullptr; }

    static inline engine::Ref<T> ms_instance;
    static inline std::unique_ptr<T> ms_lastState;
};

}  // namespace qzutil
