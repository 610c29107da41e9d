#pragma once
// The framework's component base with a two-stage start. OnPreInitialize and
// then OnInitialize both run inside the component's wake step, each once, so a
// component created at run time is fully initialised when its creation
// returns. The counter records the stage: -1 constructed, 0 pre-initialised,
// 1 initialised, 1 + n after n further initialisation requests.
//
// A process-wide waiting queue lets one designated manager hold back the
// initialisation of every other component until it is ready itself; the game
// never designates one. Each component also owns a main-thread call queue.
//
// Subclasses that override Awake, Start or Update call the base version.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "framework/SyncHandlerManager.h"

class BehaviourSync : public engine::Behaviour {
public:
    BehaviourSync();
    ~BehaviourSync() override;

    int base_Index() const { return _baseIndex; }
    int waiting_Level() const { return _waitingLevel; }
    void setWaiting_Level(int level) { _waitingLevel = level; }
    int countMethodInitializeCalled() const { return _countMethodInitializeCalled; }
    SyncHandlerManager& syncHandlerManager() { return *_syncHandlerManager; }

    static BehaviourSync* waitingInitializingManager() { return _waitingInitializingManager.get(); }
    static void setWaitingInitializingManager(BehaviourSync* manager) {
        _waitingInitializingManager = manager;
    }

    // Pre-initialises a component that has not woken yet; true in every case.
    virtual bool Initialize();

    // Queue a call of a named method (registered with RegisterMethod) of
    // `object`, run on the main thread at this component's next queue step.
    bool InvokeMethodSync(engine::Behaviour* object, const std::string& methodName);
    // The same for a static method registered under a type name.
    bool InvokeMethodSync(const std::string& typeName, const std::string& methodName);
    static void RegisterStaticMethod(const std::string& typeName, const std::string& methodName,
                                     std::function<void()> fn);

    void Awake() override;
    void Start() override;
    void Update() override;

    // The waiting queue (exposed for the framework's own checks).
    static BehaviourSync* FindWaiting(int baseIndex);
    static bool AppendWaiting(BehaviourSync* component);
    static bool RemoveWaiting(BehaviourSync* component);
    static BehaviourSync* TakeNextWaiting();

protected:
    // A detached stand-in that carries a destroyed component's last state
    // (see the framework singletons): same serial number and counter, never
    // part of a scene, and it takes no serial number of its own.
    struct DetachedCopyOf {
        const BehaviourSync& original;
    };
    explicit BehaviourSync(DetachedCopyOf copy);

    virtual void ProcessPreInitialize();
    virtual void ProcessInitialize();
    virtual bool OnPreInitialize() { return true; }
    virtual bool OnInitialize() { return true; }

    template <class T>
    static T* FindObjectInActive() {
        return engine::FindObjectOfType<T>();
    }
    template <class T>
    static std::vector<T*> FindAllObjects() {
        return engine::FindObjectsOfType<T>();
    }

private:
    engine::Routine waitingRoutine();
    void initializeWaitingQueue();

    int _baseIndex;
    int _waitingLevel = 0;
    int _countMethodInitializeCalled = -1;
    std::unique_ptr<SyncHandlerManager> _syncHandlerManager;

    static int _lastBaseIndex;
    static std::mutex _waitingLock;
    static std::vector<engine::Ref<BehaviourSync>> _waitingInitializingList;
    static engine::Ref<BehaviourSync> _waitingInitializingManager;
    static const bool _launchValuesKept;
};
