#pragma once
// A framework singleton made from the template (prefab) named after its type.
// Like SingletonManager<T>, a stale Singleton() answers from a detached copy
// of the destroyed component's last state (see MakeLastStateCopy).
#include <memory>
#include <string>

#include "engine/core/launch_state.h"
#include "engine/core/world.h"
#include "framework/Debug.h"
#include "framework/qzutil/SingletonDynamicBase.h"
#include "framework/type_name.h"

namespace qzutil {

template <class T>
class SingletonDynamicManager : public SingletonDynamicBase {
public:
    static T* Singleton() {
        if (T* live = ms_instance.get()) return live;
        return ms_lastState.get();
    }
    // The stored component only while it lives (no last-state copy).
    static T* LiveSingleton() { return ms_instance.get(); }

    static T* SingletonAndCreate(bool relocate, bool keep) {
        if (T* live = ms_instance.get()) return live;
        const std::string typeName = TypeName<T>();
        engine::World& world = engine::World::Get();
        // The template is built under an inactive holder first, so whether it
        // carries a T is known before anything in it wakes.
        engine::GameObject* holder = nullptr;
        engine::GameObject* made = nullptr;
        if (world.HasPrefab(typeName)) {
            holder = engine::GameObject::Create("SingletonDynamicManager staging");
            holder->SetActive(false);
            made = world.Instantiate(typeName, holder->transform());
        }
        T* component = made ? made->template GetComponent<T>() : nullptr;
        if (!component) {
            if (holder) engine::DestroyImmediate(holder);
            Debug::LogError("[SingletonDynamicManager] Error : Template (" + typeName + ") not found.");
            return nullptr;
        }
        engine::GameObject* root = FindAndCreateManager("SingletonManager", keep);
        engine::Ref<T> created(component);
        // Leaving the inactive holder runs the wake step of the new object.
        made->transform()->SetParent(relocate || keep ? root->transform() : nullptr, false);
        engine::DestroyImmediate(holder);
        if (T* t = created.get()) {
            _singletonObjectList[typeName] = t;
            ms_instance = t;
            t->Initialize();
        }
        return ms_instance.get();
    }

protected:
    SingletonDynamicManager() = default;
    using SingletonDynamicBase::SingletonDynamicBase;

    void ProcessPreInitialize() override {
        T* mine = gameObject()->template GetComponent<T>();
        if (!ms_instance.get()) ms_instance = mine;
        const std::string typeName = TypeName<T>();
        if (!_singletonObjectList.count(typeName)) _singletonObjectList[typeName] = mine;
        SingletonDynamicBase::ProcessPreInitialize();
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
