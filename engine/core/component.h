#pragma once
// Components and the script base. The hook order of a frame, written once:
//
//   1. Starts that are due (a loaded scene's in its declared start order)
//   2. input
//   3. fixed steps (0.02 s accumulator of scaled time), each FixedUpdate
//      followed by the physics step and its collision and trigger callbacks
//   4. Starts of components enabled since step 1, then Update
//   5. routines resumed (next frame, seconds, conditions), Invokes due
//   6. animators, clip players and tweens advanced
//   7. LateUpdate
//   8. deferred destruction, delayed destroys that fell due
//   9. UI layout
//  10. render
//  11. end-of-frame routines
//  12. scene loads
//
// Awake (then OnEnable) runs inside AddComponent or Instantiate when the object
// is active; for a scene load only once the whole scene exists, in the scene's
// declared wake order. An object inactive at load wakes at its first
// activation. A disabled component gets Awake but neither OnEnable nor Start
// until it is enabled. OnDisable then OnDestroy run on teardown; OnDestroy only
// for components that woke. A hook that throws is logged; the frame goes on.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponents() const;

    // True when the component takes part in the world: its object is active in
    // the hierarchy, it woke, and (for a Behaviour) it is enabled.
    bool isLive() const { return live_; }

    // This component as a Behaviour, or null (cheaper than dynamic_cast).
    Behaviour* asBehaviour() const { return behaviour_; }

protected:
    Component() = default;
    // Engine components (colliders, renderers, ...) join and leave their
    // system here; called whenever isLive() changes.
    virtual void onLiveChanged(bool /*live*/) {}
    // Whether the component counts as enabled for liveness.
    virtual bool componentEnabled() const { return true; }

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    // Set by Behaviour: the frame loop asks this of every component, and a
    // dynamic_cast there was most of the cost of building a level.
    Behaviour* behaviour_ = nullptr;
    bool awoken_ = false;
    bool live_ = false;
    bool removing_ = false;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return isLive(); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}
    virtual void OnTriggerExit(Collider* /*other*/) {}

    // Routines. The first step runs inside StartCoroutine. A routine ends
    // when its object (or a parent) is deactivated or destroyed, not when
    // this Behaviour is only disabled.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed call of a named method of this Behaviour (scaled time).
    void Invoke(const std::string& method, float delay);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Named methods, for SendMessage, tween callbacks, delayed calls and
    // animation events.
    void RegisterMethod(const std::string& name, std::function<void()> fn);
    void RegisterMethod(const std::string& name, std::function<void(const std::any&)> fn);
    template <class Arg>
    void RegisterMethodWith(const std::string& name, std::function<void(Arg)> fn) {
        RegisterMethod(name, std::function<void(const std::any&)>([fn = std::move(fn)](const std::any& a) {
                           using A = std::decay_t<Arg>;
                           if (const A* v = std::any_cast<A>(&a)) fn(*v);
                       }));
    }
    bool HasMethod(const std::string& name) const;
    // Calls the method; an argument given to a method that takes none is
    // dropped. False when this Behaviour has no such method.
    bool CallMethod(const std::string& name, const std::any& arg = {});

protected:
    Behaviour() { behaviour_ = this; }
    // Engine components (renderers, cameras, ...) are not scripts: they get
    // no hooks and stay out of the update lists.
    explicit Behaviour(bool script) : script_(script) { behaviour_ = this; }
    bool componentEnabled() const override { return enabled_; }

private:
    friend class World;
    struct Method {
        std::function<void()> plain;
        std::function<void(const std::any&)> withArg;
    };
    bool enabled_ = true;
    bool script_ = true;
    bool started_ = false;
    bool startQueued_ = false;
    size_t scriptIndex_ = 0;
    std::unordered_map<std::string, Method> methods_;
};

}  // namespace engine
