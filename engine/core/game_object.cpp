/*
 * Builds and tears down game objects, hands their changes to the World, and looks objects up by
 * name, path or tag. An object owns its components, the Transform among them, while the World is
 * told of each new object, component and change of active state. Searches walk the World's objects
 * and return plain pointers that own nothing.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
    // The pointer is taken before the move empties transform; components_ owns the Transform from
    // then on.
    transform_ = transform.get();
    transform_->gameObject_ = this;
    components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
    // Components die before the object; their tokens clear as they go.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::registerCreated(Transform* parent) {
    World::Get().addObject(this);
    if (parent) transform_->SetParent(parent, false);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The component knows its object and is in the list before the World hears of it, so code run
    // from that call can already find both.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    World::Get().attachComponent(this, raw);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the World call, which gets only the object; activeInHierarchy_ is not updated
    // here.
    activeSelf_ = active;
    World::Get().hierarchyActiveChanged(this);
}

int GameObject::SendMessage(const std::string& method, const std::any& arg) {
    if (!activeInHierarchy_ || dying_) return 0;
    // Receivers are gathered first because a called method may add or destroy components and so
    // change components_. A Ref whose target has gone gives null and is skipped, and a component
    // added on the way does not get this message.
    std::vector<Ref<Behaviour>> receivers;
    for (auto& c : components_)
        if (Behaviour* b = c->asBehaviour(); b && !c->removing_ && b->HasMethod(method))
            receivers.emplace_back(b);
    int n = 0;
    for (auto& r : receivers)
        if (Behaviour* b = r.get()) {
            b->CallMethod(method, arg);
            ++n;
        }
    if (n == 0) log::warning("SendMessage " + method + " has no receiver on '" + name_ + "'");
    return n;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    World& w = World::Get();
    if (!nameOrPath.empty() && nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    GameObject* found = nullptr;
    if (slash == std::string_view::npos) {
        w.ForEachObject([&](GameObject* go) {
            // The walk has no early stop, so !found keeps the first match.
            if (!found && go->activeInHierarchy_ && !go->dying_ && go->name_ == nameOrPath) found = go;
        });
        return found;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    std::string_view rest = nameOrPath.substr(slash + 1);
    w.ForEachObject([&](GameObject* go) {
        // Only objects without a parent can start a path. If one root lacks the rest of the path,
        // the next root of that name is tried.
        if (found || go->transform_->parent() || go->name_ != rootName) return;
        if (Transform* t = go->transform_->Find(rest); t && t->gameObject()->activeInHierarchy_) found = t->gameObject();
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Get().ForEachObject([&](GameObject* go) {
        if (!found && go->activeInHierarchy_ && !go->dying_ && go->tag_ == tag) found = go;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachObject([&](GameObject* go) {
        if (go->activeInHierarchy_ && !go->dying_ && go->tag_ == tag) out.push_back(go);
    });
    return out;
}

}  // namespace engine
