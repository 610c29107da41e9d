#pragma once
#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

namespace detail {
// The component as a T, or null. Whether a dynamic type is a T is found once
// per pair by dynamic_cast, then by comparing type_info addresses: lookups
// run thousands of times a frame, and a dynamic_cast that misses compares
// type names as strings.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (requires(Component * p) { static_cast<T*>(p); }) {
        struct Known {
            const std::type_info* type;
            bool is;
        };
        static std::vector<Known> known;
        const std::type_info* type = &typeid(*c);
        for (const Known& k : known)
            if (k.type == type) return k.is ? static_cast<T*>(c) : nullptr;
        T* t = dynamic_cast<T*>(c);
        known.push_back({type, t != nullptr});
        return t;
    } else {
        return dynamic_cast<T*>(c);
    }
}
}  // namespace detail

class GameObject : public Object {
public:
    // A new active root object in the current scene. TransformType lets UI
    // objects carry a RectTransform.
    template <class TransformType = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr) {
        auto* go = new GameObject(std::move(name), std::make_unique<TransformType>());
        go->registerCreated(parent);
        return go;
    }
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform* transform() const { return transform_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->removing_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->removing_) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the named method on every Behaviour of this object that has it.
    // Returns how many received it.
    int SendMessage(const std::string& method, const std::any& arg = {});

    // The first live active object by name, or by path "a/b" from a root.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // The scene this object was created in (its serial), for teardown.
    uint64_t sceneSerial() const { return sceneSerial_; }
    bool keptAcrossLoads() const { return dontDestroy_; }

private:
    friend class World;
    friend class Transform;
    GameObject(std::string name, std::unique_ptr<Transform> transform);
    void registerCreated(Transform* parent);
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = detail::ComponentAs<T>(c.get()); t && !c->removing_) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->collectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool dontDestroy_ = false;
    bool destroyQueued_ = false;
    bool dying_ = false;
    uint64_t sceneSerial_ = 0;
    size_t worldIndex_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}

}  // namespace engine
