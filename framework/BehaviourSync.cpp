/*
 * Brings components up in two stages, pre-initialise and initialise, and lets them wait for a
 * manager component that must come up first. The call counter carries the state: negative before
 * the first stage, 0 after it, 1 or more once initialised. Awake runs the first stage and starts a
 * routine that tries the second each frame, and Start tries it too; while the manager is not
 * ready, both put the component in a shared, locked queue, which the manager empties when it
 * initialises. Calls by name are wrapped as handlers and given to the component's
 * SyncHandlerManager.
 */
#include "framework/BehaviourSync.h"

#include <map>
#include <utility>

#include "engine/core/launch_state.h"

int BehaviourSync::_lastBaseIndex = 0;
std::mutex BehaviourSync::_waitingLock;
std::vector<engine::Ref<BehaviourSync>> BehaviourSync::_waitingInitializingList;
engine::Ref<BehaviourSync> BehaviourSync::_waitingInitializingManager;
// Exists for the call in its initialiser. Statics of one file are initialised in order of
// definition, so it must stay below the three it passes.
const bool BehaviourSync::_launchValuesKept =
    engine::launch::Keep(_lastBaseIndex, _waitingInitializingList, _waitingInitializingManager);

namespace {
// A function-local static is built on first use, so RegisterStaticMethod also works from another
// file's static initialiser.
std::map<std::pair<std::string, std::string>, std::function<void()>>& staticMethods() {
    static std::map<std::pair<std::string, std::string>, std::function<void()>> methods;
    [[maybe_unused]] static const bool kept = engine::launch::Keep(methods);
    return methods;
}

int counterOf(const BehaviourSync* b) {
    return b ? b->countMethodInitializeCalled() : 0;
}
}  // namespace

// Counting up before use makes 1 the first index, which is why the queue functions treat 0 and
// below as no index.
BehaviourSync::BehaviourSync()
    : _baseIndex(++_lastBaseIndex), _syncHandlerManager(std::make_unique<SyncHandlerManager>(this)) {}

// The copy keeps the original's index and counter, so a copy of an initialised component does not
// initialise again. It gets its own handler manager, since that is bound to one component.
BehaviourSync::BehaviourSync(DetachedCopyOf copy)
    : _baseIndex(copy.original._baseIndex),
      _waitingLevel(copy.original._waitingLevel),
      _countMethodInitializeCalled(copy.original._countMethodInitializeCalled),
      _syncHandlerManager(std::make_unique<SyncHandlerManager>(this)) {}

BehaviourSync::~BehaviourSync() = default;

bool BehaviourSync::Initialize() {
    if (_countMethodInitializeCalled < 0) ProcessPreInitialize();
    return true;
}

void BehaviourSync::ProcessPreInitialize() {
    if (_countMethodInitializeCalled >= 0) return;
    // Set before the hook, so a nested call from OnPreInitialize returns at once.
    _countMethodInitializeCalled = 0;
    OnPreInitialize();
}

// OnInitialize runs on the first call after pre-initialisation; later calls only count. Without a
// manager, the routine's first step takes the counter from 0 to 1 and Start takes it to 2. A call
// before pre-initialisation does nothing.
void BehaviourSync::ProcessInitialize() {
    if (_countMethodInitializeCalled > 0) {
        ++_countMethodInitializeCalled;
        return;
    }
    if (_countMethodInitializeCalled < 0) return;
    _countMethodInitializeCalled = 1;
    if (BehaviourSync* manager = _waitingInitializingManager.get()) {
        if (manager != this) {
            if (manager->_countMethodInitializeCalled > 0) RemoveWaiting(this);
        } else {
            // The manager initialises the waiting components before its own OnInitialize. Its
            // counter is already 1 here, which initializeWaitingQueue requires.
            initializeWaitingQueue();
        }
    }
    OnInitialize();
}

void BehaviourSync::Awake() {
    // A component already pre-initialised through Initialize gets no routine; Start then does the
    // second stage.
    if (_countMethodInitializeCalled >= 0) return;
    ProcessPreInitialize();
    StartCoroutine(waitingRoutine());
}

// One step per frame, the first inside the wake step: with no waiting manager
// (the game's case) the first step initialises and the routine is gone two
// frames later.
engine::Routine BehaviourSync::waitingRoutine() {
    for (;;) {
        if (_countMethodInitializeCalled >= 1) {
            co_await engine::NextFrame{};
            co_return;
        }
        BehaviourSync* manager = _waitingInitializingManager.get();
        if (!manager) {
            if (_countMethodInitializeCalled < 0) co_return;
            ProcessInitialize();
        } else if (counterOf(manager) <= 0 && manager != this) {
            // Repeated each frame while the manager is not ready; AppendWaiting refuses
            // duplicates, so the component is queued once.
            AppendWaiting(this);
        } else if (counterOf(manager) > 0) {
            ProcessInitialize();
        } else {
            // Reached when this component is itself the manager and not yet initialised: Start
            // does that.
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

void BehaviourSync::Start() {
    BehaviourSync* manager = _waitingInitializingManager.get();
    if (manager && manager->_countMethodInitializeCalled <= 0 && manager != this)
        AppendWaiting(this);
    else
        ProcessInitialize();
    _syncHandlerManager->setThreadId(SyncHandlerManager::CurrentThreadId());
}

void BehaviourSync::Update() {
    _syncHandlerManager->onUpdate();
}

// ---- the waiting queue ----------------------------------------------------

BehaviourSync* BehaviourSync::FindWaiting(int baseIndex) {
    if (baseIndex <= 0) return nullptr;
    std::lock_guard<std::mutex> lock(_waitingLock);
    for (auto& r : _waitingInitializingList)
        if (BehaviourSync* b = r.get(); b && b->_baseIndex == baseIndex) return b;
    return nullptr;
}

bool BehaviourSync::AppendWaiting(BehaviourSync* component) {
    if (!component || component->_baseIndex <= 0) return false;
    std::lock_guard<std::mutex> lock(_waitingLock);
    // Duplicates are found by pointer, not by index, because a detached copy shares its original's
    // index. References to destroyed components are dropped before the new one goes in.
    for (auto& r : _waitingInitializingList)
        if (r.get() == component) return false;
    std::erase_if(_waitingInitializingList, [](const engine::Ref<BehaviourSync>& r) { return !r.get(); });
    _waitingInitializingList.emplace_back(component);
    return true;
}

bool BehaviourSync::RemoveWaiting(BehaviourSync* component) {
    std::lock_guard<std::mutex> lock(_waitingLock);
    // The null check keeps a null argument from matching the reference of a destroyed component.
    for (auto it = _waitingInitializingList.begin(); it != _waitingInitializingList.end(); ++it)
        if (component && it->get() == component) {
            _waitingInitializingList.erase(it);
            return true;
        }
    return false;
}

BehaviourSync* BehaviourSync::TakeNextWaiting() {
    std::lock_guard<std::mutex> lock(_waitingLock);
    // The lowest level wins: of levels 5, 2, 2 the first 2 is taken. A level of 9999 or more is
    // never picked and stays queued.
    int best = 9999;
    auto candidate = _waitingInitializingList.end();
    for (auto it = _waitingInitializingList.begin(); it != _waitingInitializingList.end(); ++it) {
        BehaviourSync* b = it->get();
        if (!b || b->_baseIndex <= 0) continue;
        // Strictly below: ties go to the component queued first.
        if (b->_waitingLevel < best) {
            best = b->_waitingLevel;
            candidate = it;
        }
    }
    if (candidate == _waitingInitializingList.end()) return nullptr;
    BehaviourSync* next = candidate->get();
    _waitingInitializingList.erase(candidate);
    return next;
}

// TakeNextWaiting releases the lock before ProcessInitialize runs, and must: that call locks the
// same non-recursive mutex in RemoveWaiting. Each round searches afresh, so components queued
// meanwhile are taken too.
void BehaviourSync::initializeWaitingQueue() {
    if (_countMethodInitializeCalled <= 0 || _baseIndex <= 0) return;
    while (BehaviourSync* next = TakeNextWaiting()) next->ProcessInitialize();
}

// ---- queued calls by name -------------------------------------------------

void BehaviourSync::RegisterStaticMethod(const std::string& typeName, const std::string& methodName,
                                         std::function<void()> fn) {
    // Registering the same pair again replaces the earlier function.
    staticMethods()[{typeName, methodName}] = std::move(fn);
}

bool BehaviourSync::InvokeMethodSync(engine::Behaviour* object, const std::string& methodName) {
    engine::Ref<engine::Behaviour> target(object);
    // The handler below reads the target back from Data and the method name from ParamB, so the
    // order of the arguments matters. A null object gives an empty type name and a handler that
    // does nothing.
    SyncEventArgs args({}, target, object ? std::string(typeid(*object).name()) : std::string(), methodName);
    auto entry = std::make_shared<SyncHandler>(
        [](const std::any&, const SyncEventArgs& a) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing. The
            // types must match exactly, so the target is stored as a Ref to Behaviour, not to
            // BehaviourSync.
            const auto* ref = std::any_cast<engine::Ref<engine::Behaviour>>(&a.Data);
            const auto* method = std::any_cast<std::string>(&a.ParamB);
            if (!ref || !method) return;
            // A target destroyed meanwhile, or one without the method: nothing happens.
            if (engine::Behaviour* b = ref->get(); b && b->HasMethod(*method)) b->CallMethod(*method);
        },
        std::move(args), 0, "InvokeMethod");
    return _syncHandlerManager->SyncCallHandler(std::move(entry));
}

bool BehaviourSync::InvokeMethodSync(const std::string& typeName, const std::string& methodName) {
    SyncEventArgs args({}, {}, typeName, methodName);
    auto entry = std::make_shared<SyncHandler>(
        [](const std::any&, const SyncEventArgs& a) {
            const auto* type = std::any_cast<std::string>(&a.ParamA);
            const auto* method = std::any_cast<std::string>(&a.ParamB);
            if (!type || !method) return;
            auto& methods = staticMethods();
            // Looked up when the handler runs, so a function registered after this call was made
            // is still found; an unknown pair does nothing.
            auto it = methods.find({*type, *method});
            if (it != methods.end() && it->second) it->second();
        },
        std::move(args), 0, "InvokeStaticMethod");
    return _syncHandlerManager->SyncCallHandler(std::move(entry));
}
