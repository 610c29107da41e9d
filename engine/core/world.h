#pragma once
// The runtime: every live object, the frame loop (order in component.h),
// scenes, prefabs, destruction and the hooks through which the other engine
// modules (physics, animation, UI, render, net) take their turn in a frame.
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

// Where a module's hook runs in the frame.
enum class Phase {
    Input,          // before the fixed steps
    PhysicsStep,    // after each FixedUpdate pass (the physics step and its callbacks)
    Animate,        // after routines: animators, clip players, tweens
    Layout,         // after deferred destruction: UI layout
    Render,         // after layout
    EndOfFrame,     // after end-of-frame routines, before scene loads
    SceneUnloaded,  // after a scene's objects were torn down, before the next builds
    SceneLoaded,    // after a scene was built and woke
    Shutdown,       // World::Shutdown, after every object is gone
};

struct SceneDesc {
    std::string name;
    std::function<void()> build;
    // Scripts of these exact types wake (and start) by ascending rank; the
    // rest have rank 0; ties keep creation order.
    std::vector<std::pair<std::type_index, int>> wakeOrder;
    std::vector<std::pair<std::type_index, int>> startOrder;
};

// A named template. The builder makes a fresh hierarchy and returns its root;
// Instantiate places it and then wakes it.
using PrefabBuilder = std::function<GameObject*()>;

class World {
public:
    static World& Get();

    // One frame. The time step comes from the clock in force.
    void RunFrame();
    // One frame of the given unscaled length, whatever the clock says.
    void RunFrameDelta(double unscaledDt);
    // Advances a ManualClock by dt and runs a frame, n times (tests, headless).
    void Step(int frames = 1, double dt = 1.0 / 60.0);

    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);

    void RegisterScene(SceneDesc desc);
    bool HasScene(const std::string& name) const;
    // Deferred to the end of the frame; the caller's next statements still run.
    void LoadScene(const std::string& name);
    // Immediate (start-up and tests only, never from a hook).
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool loadPending() const { return pendingScene_.has_value(); }
    uint64_t sceneSerial() const { return sceneSerial_; }

    void RegisterPrefab(const std::string& name, PrefabBuilder builder);
    bool HasPrefab(const std::string& name) const;
    GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr);
    GameObject* Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* go);

    // Live objects in creation order (null entries are skipped).
    template <class F>
    void ForEachObject(F&& f) const {
        for (size_t i = 0; i < objects_.size(); ++i)
            if (GameObject* go = objects_[i]) f(go);
    }
    size_t objectCount() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* go : objects_)
            if (go && (includeInactive || go->activeInHierarchy()))
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* go : objects_)
            if (go && (includeInactive || go->activeInHierarchy()))
                for (T* t : go->GetComponents<T>()) out.push_back(t);
        return out;
    }

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);

    // Destroys every object (kept ones too) and every routine and resets the
    // frame clock; registered scenes, prefabs and hooks stay. The end of the
    // process, or a fresh start in a test.
    void Shutdown();

    // Whether a scene builder or prefab builder is running (wakes wait).
    bool building() const { return buildDepth_ > 0; }

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class Routine;
    struct Hook {
        int id;
        Phase phase;
        std::function<void()> fn;
    };
    struct DelayedDestroy {
        std::shared_ptr<detail::Life> target;
        double at;
    };
    struct InvokeEntry {
        std::shared_ptr<detail::Life> target;
        Behaviour* behaviour;
        std::string method;
        double at;
    };

    World() = default;
    void runHooks(Phase phase);
    void addObject(GameObject* go);
    void attachComponent(GameObject* go, Component* c);
    void wakeBatch(std::vector<Ref<Component>>& batch, const SceneDesc* order);
    void wakeComponent(Component* c);
    void refreshLiveness(Component* c);
    void hierarchyActiveChanged(GameObject* go);
    void setLive(Component* c, bool live);
    void queueStart(Behaviour* b);
    void runStarts();
    void destroyObjectNow(GameObject* go);
    void destroyComponentNow(Component* c);
    void flushDestroys();
    void teardownScene();
    void buildScene(const SceneDesc& desc);
    void compactLists();
    template <class F>
    void forScripts(F&& f);
    void resumeRoutines(bool endOfFrame);
    void runInvokes();
    void stopRoutinesOf(Behaviour* b);
    void stopRoutinesBelow(GameObject* go);
    void stopRoutine(uint64_t id);

    std::vector<GameObject*> objects_;
    std::vector<Behaviour*> scripts_;
    std::vector<Ref<Behaviour>> pendingStarts_;
    std::vector<Ref<Component>>* wakeCollector_ = nullptr;
    int buildDepth_ = 0;
    const SceneDesc* startOrderScene_ = nullptr;

    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    std::map<std::string, SceneDesc> scenes_;
    std::map<std::string, PrefabBuilder> prefabs_;
    std::string activeScene_;
    std::optional<std::string> pendingScene_;
    uint64_t sceneSerial_ = 0;

    std::vector<std::shared_ptr<detail::Life>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    // The soonest time among them: most frames have some waiting and none due.
    double delayedDue_ = std::numeric_limits<double>::infinity();
    std::vector<InvokeEntry> invokes_;

    // Routines in start order; frames owned here.
    std::vector<Routine::Handle> routines_;
    uint64_t nextRoutineId_ = 1;

    double accumulator_ = 0;
    double lastFrameClock_ = -1;
    bool listsDirty_ = false;
    bool inFrame_ = false;

public:
    // Internal: routine bookkeeping used by routine.cpp.
    uint64_t adoptRoutine(Behaviour* owner, Routine::Handle h, uint64_t parent);
    bool routineRunning(uint64_t id) const;
    void runRoutineStep(Routine::Handle h);
    void stopRoutineById(uint64_t id) { stopRoutine(id); }
    void stopAllRoutinesOf(Behaviour* b) { stopRoutinesOf(b); }
    void addInvoke(Behaviour* b, const std::string& method, float delay);
    void cancelInvokes(Behaviour* b, const std::string* method);
    bool isInvoking(const Behaviour* b, const std::string& method) const;
    void componentEnabledChanged(Component* c) { refreshLiveness(c); }
};

// The engine's free functions, as the game code calls them.
inline void Destroy(Object* target, float delay = 0) { World::Get().Destroy(target, delay); }
inline void DestroyImmediate(Object* target) { World::Get().DestroyImmediate(target); }
inline void DontDestroyOnLoad(GameObject* go) { World::Get().DontDestroyOnLoad(go); }
inline GameObject* Instantiate(const std::string& prefab, Transform* parent = nullptr) {
    return World::Get().Instantiate(prefab, parent);
}
inline GameObject* Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent = nullptr) {
    return World::Get().Instantiate(prefab, position, rotation, parent);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Get().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Get().FindObjectsOfType<T>(includeInactive);
}

namespace SceneManager {
inline void LoadScene(const std::string& name) { World::Get().LoadScene(name); }
inline const std::string& activeSceneName() { return World::Get().activeSceneName(); }
}  // namespace SceneManager

}  // namespace engine
