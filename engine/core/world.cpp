/*
 * Owns the object and script lists and drives everything that happens to them: waking, starting,
 * frame callbacks, delayed calls, scene switches and destruction. A new component is woken at once
 * or, during a build, collected and woken as a batch; going live queues its Start, and only
 * started, live scripts get frame callbacks. Scripts may create or destroy things from inside any
 * callback, so lists are walked by index or from snapshots, dead slots are nulled, and
 * compactLists closes the gaps later. RunFrameDelta fixes the order of all the steps in a frame.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>

#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/time_internal.h"

namespace engine {
namespace {

Behaviour* behaviourOf(Component* c) {
    return c ? c->asBehaviour() : nullptr;
}
// Runs one callback and logs whatever it throws, so a failing script can't stop the rest of the
// frame. The caller carries on as if the callback had returned, with its work left half done.
template <class F>
void guarded(const Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::error(std::string("exception in ") + hook + " of '" + (c ? c->name() : std::string("?")) +
                   "': " + e.what());
    } catch (...) {
        log::error(std::string("unknown exception in ") + hook + " of '" +
                   (c ? c->name() : std::string("?")) + "'");
    }
}

// Compares the exact dynamic type, so a subclass doesn't inherit its base's rank. Unlisted types
// rank 0: negative ranks run before them and positive ones after.
int rankOf(const std::vector<std::pair<std::type_index, int>>& order, const Component* c) {
    std::type_index t(typeid(*c));
    for (auto& [type, rank] : order)
        if (type == t) return rank;
    return 0;
}
}  // namespace

World& World::Get() {
    // Never destroyed: objects may outlive static teardown order.
    static World* w = [] {
        auto* made = new World();
        // A launch has registered no scene or template yet.
        launch::OnRestore([made] {
            made->scenes_.clear();
            made->prefabs_.clear();
        });
        return made;
    }();
    return *w;
}

// ---- hooks ----------------------------------------------------------------

int World::AddHook(Phase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void World::RemoveHook(int id) {
    // The entry stays with an empty function, since erasing it would shift the indices of a
    // runHooks loop in progress.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void World::runHooks(Phase phase) {
    // The size is read again each time, so a hook added for this phase by another hook still runs
    // in this pass.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        // Runs a copy, because the hook may remove itself or add others, which can reallocate the
        // vector.
        auto fn = hooks_[i].fn;
        guarded(nullptr, "engine hook", fn);
    }
}

// ---- objects and components -----------------------------------------------

void World::addObject(GameObject* go) {
    go->worldIndex_ = objects_.size();
    go->sceneSerial_ = sceneSerial_;
    objects_.push_back(go);
}

size_t World::objectCount() const {
    size_t n = 0;
    // Destroyed objects leave null slots until compactLists runs, so the vector's size would count
    // too many.
    for (GameObject* go : objects_) n += go != nullptr;
    return n;
}

void World::attachComponent(GameObject* go, Component* c) {
    if (auto* b = behaviourOf(c); b && b->script_) {
        b->scriptIndex_ = scripts_.size();
        scripts_.push_back(b);
    }
    // While a scene or template is being built, waking waits until the whole tree stands.
    if (wakeCollector_) {
        wakeCollector_->emplace_back(c);
        return;
    }
    if (go->activeInHierarchy_ && !go->dying_) wakeComponent(c);
}

void World::wakeComponent(Component* c) {
    if (c->awoken_ || c->removing_) return;
    // Set before the call, so Awake can't be entered twice if it sets off another wake of the same
    // component.
    c->awoken_ = true;
    if (auto* b = behaviourOf(c); b && b->script_) guarded(b, "Awake", [b] { b->Awake(); });
    if (!c->destroyed()) refreshLiveness(c);
}

// Wakes a collected batch in two passes. Components on inactive objects are passed over and wake
// when hierarchyActiveChanged first turns their object on. A component may be listed twice;
// wakeComponent ignores the second entry.
void World::wakeBatch(std::vector<Ref<Component>>& batch, const SceneDesc* order) {
    // Engine components first, so colliders and renderers exist when scripts wake.
    for (auto& r : batch) {
        Component* c = r.get();
        if (!c) continue;
        auto* b = behaviourOf(c);
        if (b && b->script_) continue;
        if (c->gameObject_->activeInHierarchy_) wakeComponent(c);
    }
    std::vector<Ref<Component>> scripts;
    for (auto& r : batch)
        if (auto* b = behaviourOf(r.get()); b && b->script_) scripts.push_back(r);
    if (order && !order->wakeOrder.empty())
        std::stable_sort(scripts.begin(), scripts.end(),
                         [&](const Ref<Component>& a, const Ref<Component>& b) {
                             return rankOf(order->wakeOrder, a.get()) < rankOf(order->wakeOrder, b.get());
                         });
    for (auto& r : scripts) {
        Component* c = r.get();
        // Checked again here because the Awake of an earlier script may have switched off or
        // destroyed this one's object.
        if (c && c->gameObject_->activeInHierarchy_ && !c->gameObject_->dying_) wakeComponent(c);
    }
}

// The one place that decides whether a component is live. It acts only on a change, so calling it
// again without one does nothing and OnEnable isn't repeated.
void World::refreshLiveness(Component* c) {
    GameObject* go = c->gameObject_;
    bool shouldLive =
        c->awoken_ && !c->removing_ && !go->dying_ && go->activeInHierarchy_ && c->componentEnabled();
    if (shouldLive != c->live_) setLive(c, shouldLive);
}

void World::setLive(Component* c, bool live) {
    // Set before any callback, so a nested refreshLiveness compares against the new state. The
    // engine's own reaction then runs ahead of the script's OnEnable or OnDisable.
    c->live_ = live;
    guarded(c, "enable", [c, live] { c->onLiveChanged(live); });
    auto* b = behaviourOf(c);
    if (!b || !b->script_ || c->destroyed()) return;
    if (live) {
        guarded(b, "OnEnable", [b] { b->OnEnable(); });
        // Start runs once in a script's life, so enabling it again later doesn't queue it.
        if (!b->started_) queueStart(b);
    } else {
        guarded(b, "OnDisable", [b] { b->OnDisable(); });
    }
}

void World::queueStart(Behaviour* b) {
    if (b->startQueued_ || b->started_) return;
    b->startQueued_ = true;
    pendingStarts_.emplace_back(b);
}

void World::runStarts() {
    // Scripts started here may create more scripts; those start in the next pass. The limit keeps
    // an endless chain from hanging the frame, and what is left waits for the next call.
    for (int pass = 0; pass < 64 && !pendingStarts_.empty(); ++pass) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStarts_);
        if (startOrderScene_ && !startOrderScene_->startOrder.empty())
            std::stable_sort(batch.begin(), batch.end(),
                             [&](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
                                 int ra = a ? rankOf(startOrderScene_->startOrder, a.get()) : 0;
                                 int rb = b ? rankOf(startOrderScene_->startOrder, b.get()) : 0;
                                 return ra < rb;
                             });
        // The scene's start order serves only the first batch after the scene was built.
        startOrderScene_ = nullptr;
        for (auto& r : batch) {
            Behaviour* b = r.get();
            if (!b) continue;
            // Cleared before the live check, so a script skipped because it's disabled can be
            // queued again by setLive.
            b->startQueued_ = false;
            if (b->started_) continue;
            if (!b->live_) continue;  // queued again when it goes live
            b->started_ = true;
            guarded(b, "Start", [b] { b->Start(); });
        }
    }
}

// Recomputes whether an object is active from its own flag and its parent's state, then passes a
// change on to its components and children. An unchanged result ends the walk, since nothing below
// depends on anything else above.
void World::hierarchyActiveChanged(GameObject* go) {
    if (go->dying_) return;
    Transform* parent = go->transform_->parent();
    bool active = go->activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
    if (active == go->activeInHierarchy_) return;
    go->activeInHierarchy_ = active;
    if (!active) stopRoutinesBelow(go);
    // Snapshot: hooks may add components.
    std::vector<Ref<Component>> comps;
    comps.reserve(go->components_.size());
    for (auto& c : go->components_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        Component* c = r.get();
        // If a callback switches the object back, the nested call has already dealt with the
        // components, so the rest of this outdated pass is skipped.
        if (!c || go->activeInHierarchy_ != active) continue;
        if (active && !c->awoken_) {
            if (wakeCollector_)
                wakeCollector_->push_back(r);
            else
                wakeComponent(c);
        } else {
            refreshLiveness(c);
        }
    }
    // The same check guards the children: they must not be given a state that no longer holds.
    if (go->destroyed() || go->activeInHierarchy_ != active) return;
    std::vector<Ref<GameObject>> kids;
    for (Transform* t : go->transform_->children()) kids.emplace_back(t->gameObject());
    for (auto& k : kids)
        if (GameObject* child = k.get()) hierarchyActiveChanged(child);
}

// ---- destruction ----------------------------------------------------------

void World::Destroy(Object* target, float delay) {
    if (!target || target->destroyed()) return;
    if (dynamic_cast<Transform*>(target)) {
        log::error("a Transform can't be destroyed on its own; destroy its object");
        return;
    }
    if (delay > 0) {
        // Due in scaled game time, so a time scale of 0 holds the countdown. The life token lets
        // flushDestroys tell that the target has already gone.
        delayedDestroys_.push_back({target->lifeToken(), Time::timeAsDouble() + delay});
        // Keeps the earliest due time, so most frames can skip the list after one comparison.
        delayedDue_ = std::min(delayedDue_, delayedDestroys_.back().at);
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    }
    // Nothing is destroyed yet: the target stays usable until flushDestroys, which the frame runs
    // after LateUpdate.
    destroyQueue_.push_back(target->lifeToken());
}

// Destroys before returning, so the caller's pointer is dead afterwards. Destroy is the one to use
// for an object whose own code is still running.
void World::DestroyImmediate(Object* target) {
    if (!target || target->destroyed()) return;
    if (auto* go = dynamic_cast<GameObject*>(target))
        destroyObjectNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
        destroyComponentNow(c);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform_->parent())
        log::warning("DontDestroyOnLoad only keeps root objects; '" + go->name_ +
                     "' is kept only while its root is");
    go->dontDestroy_ = true;
}

namespace {
void collectSubtree(GameObject* go, std::vector<GameObject*>& out) {
    // Parents come before their children; destroyObjectNow walks the list backwards to delete
    // children first.
    out.push_back(go);
    for (Transform* t : go->transform()->children()) collectSubtree(t->gameObject(), out);
}
}  // namespace

void World::destroyObjectNow(GameObject* go) {
    if (go->dying_ || go->destroyed()) return;
    std::vector<GameObject*> subtree;
    collectSubtree(go, subtree);
    // The whole subtree is marked before any callback runs, so nothing in it can be woken or
    // enabled again while it's being taken down.
    for (GameObject* g : subtree) g->dying_ = true;
    stopRoutinesBelow(go);
    // OnDisable everywhere, then OnDestroy: the order the game's engine keeps.
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (Component* c = g->components_[i].get(); c->live_) setLive(c, false);
    // Only scripts that had their Awake get OnDestroy. The component count is read again each time
    // because these callbacks may add components.
    for (GameObject* g : subtree)
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (auto* b = behaviourOf(c); b && b->script_ && b->awoken_)
                guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        }
    // Hooks may have moved things; detach the root from whatever holds it now.
    if (Transform* p = go->transform_->parent()) {
        auto& s = p->children_;
        s.erase(std::remove(s.begin(), s.end(), go->transform_), s.end());
        go->transform_->parent_ = nullptr;
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* g = *it;
        for (auto& c : g->components_)
            if (auto* b = behaviourOf(c.get()); b && b->script_) {
                stopRoutinesOf(b);
                if (b->scriptIndex_ < scripts_.size() && scripts_[b->scriptIndex_] == b)
                    scripts_[b->scriptIndex_] = nullptr;
            }
        // The slot is nulled and not erased, so indices stored in other objects and loops in
        // progress still fit.
        if (g->worldIndex_ < objects_.size() && objects_[g->worldIndex_] == g)
            objects_[g->worldIndex_] = nullptr;
        // The children have already been deleted, so these pointers are dead and must be gone
        // before g itself is torn down.
        g->transform_->children_.clear();
        g->transform_->parent_ = nullptr;
        listsDirty_ = true;
        delete g;
    }
}

void World::destroyComponentNow(Component* c) {
    if (c->removing_ || c->destroyed()) return;
    GameObject* go = c->gameObject_;
    // Blocks a second removal from inside OnDisable or OnDestroy, and keeps refreshLiveness from
    // turning the component on again.
    c->removing_ = true;
    if (c->live_) setLive(c, false);
    auto* b = behaviourOf(c);
    if (b && b->script_) {
        if (b->awoken_) guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
        stopRoutinesOf(b);
        if (b->scriptIndex_ < scripts_.size() && scripts_[b->scriptIndex_] == b)
            scripts_[b->scriptIndex_] = nullptr;
        listsDirty_ = true;
    }
    auto& comps = go->components_;
    for (auto it = comps.begin(); it != comps.end(); ++it)
        if (it->get() == c) {
            // Ownership moves out of the list first, so the destructor runs at the end of this
            // block, when the object no longer lists the component.
            std::unique_ptr<Component> dying = std::move(*it);
            comps.erase(it);
            break;
        }
}

void World::flushDestroys() {
    double now = Time::timeAsDouble();
    // The small tolerance absorbs rounding in summed frame times, so an entry due exactly now
    // isn't put off by a frame.
    if (!delayedDestroys_.empty() && delayedDue_ <= now + 1e-6) {
        // Kept in place, in the order they were asked for.
        size_t kept = 0;
        delayedDue_ = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < delayedDestroys_.size(); ++i) {
            DelayedDestroy& d = delayedDestroys_[i];
            if (!d.target->object) continue;
            if (d.at <= now + 1e-6) {
                // Due entries join the ordinary queue and are destroyed by the loop below in this
                // same call.
                destroyQueue_.push_back(std::move(d.target));
                continue;
            }
            delayedDue_ = std::min(delayedDue_, d.at);
            // Moves survivors down over the gaps and avoids moving an entry onto itself. If only
            // the second of three is due, the third moves from slot 2 to slot 1.
            if (kept++ != i) delayedDestroys_[kept - 1] = std::move(d);
        }
        delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<std::ptrdiff_t>(kept),
                               delayedDestroys_.end());
    }
    for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
        std::vector<std::shared_ptr<detail::Life>> batch;
        // Swapped out because OnDestroy may queue more; those go in the next pass, or in the next
        // flush once 64 passes are used up.
        batch.swap(destroyQueue_);
        for (auto& life : batch) {
            Object* o = life->object;
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyObjectNow(go);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyComponentNow(c);
        }
    }
}

// Closes the null slots and rewrites each stored index: A, null, B becomes A, B, and B's index
// goes from 2 to 1. Any index held across this call is out of date.
void World::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    size_t n = 0;
    for (GameObject* go : objects_)
        if (go) {
            go->worldIndex_ = n;
            objects_[n++] = go;
        }
    objects_.resize(n);
    n = 0;
    for (Behaviour* b : scripts_)
        if (b) {
            b->scriptIndex_ = n;
            scripts_[n++] = b;
        }
    scripts_.resize(n);
}

// ---- scenes and prefabs ---------------------------------------------------

void World::RegisterScene(SceneDesc desc) {
    std::string name = desc.name;
    scenes_[name] = std::move(desc);
}

bool World::HasScene(const std::string& name) const {
    return scenes_.count(name) != 0;
}

void World::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log::error("LoadScene: no scene named '" + name + "'");
        return;
    }
    // Only noted here; the switch comes at the end of the frame, and a later request in the same
    // frame replaces this one.
    pendingScene_ = name;
}

void World::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log::error("LoadScene: no scene named '" + name + "'");
        return;
    }
    // Drops a scene still waiting from LoadScene, which would otherwise replace this one at the
    // end of the next frame.
    pendingScene_.reset();
    teardownScene();
    buildScene(it->second);
}

void World::teardownScene() {
    // Collected as Refs first, since destroying one root may run code that destroys another or
    // changes the object list.
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : objects_)
        if (go && !go->transform_->parent() && !go->dontDestroy_) roots.emplace_back(go);
    for (auto& r : roots)
        if (GameObject* go = r.get()) destroyObjectNow(go);
    destroyQueue_.clear();
    compactLists();
    runHooks(Phase::SceneUnloaded);
}

void World::buildScene(const SceneDesc& desc) {
    // Raised before the builder runs, so addObject stamps the new objects with the new scene's
    // number.
    ++sceneSerial_;
    activeScene_ = desc.name;
    std::vector<Ref<Component>> batch;
    // Saved and put back afterwards, because one build can take place inside another.
    auto* outer = wakeCollector_;
    wakeCollector_ = &batch;
    ++buildDepth_;
    guarded(nullptr, "scene builder", [&] { desc.build(); });
    --buildDepth_;
    wakeCollector_ = outer;
    // Waking waits for the full build, so an Awake can find any object of the scene. SceneLoaded
    // hooks follow, before any queued Start has been run by the next runStarts.
    wakeBatch(batch, &desc);
    startOrderScene_ = &desc;
    runHooks(Phase::SceneLoaded);
}

void World::RegisterPrefab(const std::string& name, PrefabBuilder builder) {
    prefabs_[name] = std::move(builder);
}

bool World::HasPrefab(const std::string& name) const {
    return prefabs_.count(name) != 0;
}

GameObject* World::Instantiate(const std::string& prefab, Transform* parent) {
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        log::error("Instantiate: no template named '" + prefab + "'");
        return nullptr;
    }
    std::vector<Ref<Component>> batch;
    auto* outer = wakeCollector_;
    wakeCollector_ = &batch;
    ++buildDepth_;
    GameObject* root = nullptr;
    // Copied because the builder may register templates itself, even under its own name, which
    // would replace the function while it runs.
    auto builder = it->second;
    guarded(nullptr, "template builder", [&] { root = builder(); });
    --buildDepth_;
    wakeCollector_ = outer;
    // Keeps the template's local values, so its position is read relative to the parent.
    if (root && parent) root->transform()->SetParent(parent, false);
    // Inside another build the batch is handed up and wakes together with the outer one; otherwise
    // it wakes now.
    if (outer)
        outer->insert(outer->end(), batch.begin(), batch.end());
    else
        wakeBatch(batch, nullptr);
    return root && !root->destroyed() ? root : nullptr;
}

GameObject* World::Instantiate(const std::string& prefab, const Vector3& position, const Quaternion& rotation,
                               Transform* parent) {
    // Place before waking: Awake sees the final pose.
    auto it = prefabs_.find(prefab);
    if (it == prefabs_.end()) {
        log::error("Instantiate: no template named '" + prefab + "'");
        return nullptr;
    }
    std::vector<Ref<Component>> batch;
    auto* outer = wakeCollector_;
    wakeCollector_ = &batch;
    ++buildDepth_;
    GameObject* root = nullptr;
    auto builder = it->second;
    guarded(nullptr, "template builder", [&] { root = builder(); });
    --buildDepth_;
    wakeCollector_ = outer;
    if (root) {
        // Parent first, then place: position and rotation are world values. With a plain parent at
        // (10,0,0), a position of (12,0,0) is stored as local (2,0,0); parenting afterwards would
        // put it at (22,0,0).
        if (parent) root->transform()->SetParent(parent, false);
        root->transform()->setPosition(position);
        root->transform()->setRotation(rotation);
    }
    if (outer)
        outer->insert(outer->end(), batch.begin(), batch.end());
    else
        wakeBatch(batch, nullptr);
    return root && !root->destroyed() ? root : nullptr;
}

// ---- the frame ------------------------------------------------------------

template <class F>
void World::forScripts(F&& f) {
    // The count is fixed at the start, so scripts added during the pass wait for the next one.
    // Slots are read by index because adding may reallocate the vector.
    size_t n = scripts_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = scripts_[i];
        if (b && b->live_ && b->started_) f(b);
    }
}

void World::RunFrame() {
    double now = clock().monotonicSeconds();
    // The first frame has nothing to measure from and gets 0; a clock that went backwards also
    // counts as 0.
    double dt = lastFrameClock_ < 0 ? 0.0 : now - lastFrameClock_;
    lastFrameClock_ = now;
    RunFrameDelta(dt < 0 ? 0 : dt);
}

void World::Step(int frames, double dt) {
    auto* manual = dynamic_cast<ManualClock*>(&clock());
    for (int i = 0; i < frames; ++i) {
        if (manual) {
            // Keeps the frame mark level with the manual clock, so a later RunFrame measures only
            // the time since the last step.
            if (lastFrameClock_ < 0) lastFrameClock_ = manual->monotonicSeconds();
            manual->advance(dt);
            lastFrameClock_ = manual->monotonicSeconds();
        }
        RunFrameDelta(dt);
    }
}

void World::RunFrameDelta(double unscaledDt) {
    auto& ts = detail::timeState();
    // Set back by this frame's length, so realtime already includes the first frame.
    if (ts.startupMono < 0) ts.startupMono = clock().monotonicSeconds() - unscaledDt;
    inFrame_ = true;
    ts.frameCount++;
    ts.unscaledDeltaTime = unscaledDt;
    ts.unscaledTime += unscaledDt;
    // The cap comes before the scale: a 2 s stall at scale 0.5 moves game time by about 0.167 s
    // with the default cap of 1/3 s, while unscaledTime gets the full 2 s.
    double scaled = std::min<double>(unscaledDt, ts.maximumDeltaTime) * ts.timeScale;
    ts.deltaTime = scaled;
    ts.time += scaled;

    runStarts();
    runHooks(Phase::Input);

    accumulator_ += scaled;
    const double fixed = ts.fixedDeltaTime;
    int steps = 0;
    // Runs as many fixed steps as fit and carries the rest over: 0.05 s at a step of 0.02 gives
    // two steps and leaves 0.01. The tolerance keeps rounding from costing a step.
    while (accumulator_ + 1e-9 >= fixed && steps < 16) {
        accumulator_ -= fixed;
        ++steps;
        ts.inFixedStep = true;
        ts.fixedTime += fixed;
        forScripts([](Behaviour* b) { guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); }); });
        runHooks(Phase::PhysicsStep);
        ts.inFixedStep = false;
    }
    // At the limit the remainder is dropped, so a slow frame doesn't pass its debt to the next. By
    // default a capped 1/3 s frame runs 16 steps and loses about 0.013 s.
    if (steps == 16) accumulator_ = 0;

    // A second round, so scripts that went live during input or the fixed steps get Start before
    // their first Update.
    runStarts();
    forScripts([](Behaviour* b) { guarded(b, "Update", [b] { b->Update(); }); });
    resumeRoutines(false);
    runInvokes();
    runHooks(Phase::Animate);
    forScripts([](Behaviour* b) { guarded(b, "LateUpdate", [b] { b->LateUpdate(); }); });
    // After the last script callback and before layout and drawing, so objects destroyed this
    // frame are no longer there to be laid out or drawn.
    flushDestroys();
    compactLists();
    runHooks(Phase::Layout);
    runHooks(Phase::Render);
    resumeRoutines(true);
    runHooks(Phase::EndOfFrame);
    if (pendingScene_) {
        std::string name = *pendingScene_;
        // Cleared before the switch, so a LoadScene called while the new scene wakes is kept for
        // the next frame.
        pendingScene_.reset();
        auto it = scenes_.find(name);
        if (it != scenes_.end()) {
            teardownScene();
            buildScene(it->second);
        }
    }
    inFrame_ = false;
}

void World::SendApplicationPause(bool paused) {
    forScripts(
        [paused](Behaviour* b) { guarded(b, "OnApplicationPause", [=] { b->OnApplicationPause(paused); }); });
}

void World::SendApplicationFocus(bool focused) {
    forScripts([focused](Behaviour* b) {
        guarded(b, "OnApplicationFocus", [=] { b->OnApplicationFocus(focused); });
    });
}

// Unlike teardownScene, this also takes the roots marked to survive loading. Time and the World's
// run state return to their defaults, while hooks, scenes and templates stay registered for
// another run.
void World::Shutdown() {
    std::vector<Ref<GameObject>> roots;
    for (GameObject* go : objects_)
        if (go && !go->transform_->parent()) roots.emplace_back(go);
    for (auto& r : roots)
        if (GameObject* go = r.get()) destroyObjectNow(go);
    for (auto h : routines_) h.destroy();
    routines_.clear();
    objects_.clear();
    scripts_.clear();
    pendingStarts_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    delayedDue_ = std::numeric_limits<double>::infinity();
    invokes_.clear();
    pendingScene_.reset();
    activeScene_.clear();
    startOrderScene_ = nullptr;
    accumulator_ = 0;
    lastFrameClock_ = -1;
    listsDirty_ = false;
    auto& ts = detail::timeState();
    float scale = 1;
    ts = detail::TimeState{};
    ts.timeScale = scale;
    runHooks(Phase::Shutdown);
}

// ---- invokes --------------------------------------------------------------

void World::addInvoke(Behaviour* b, const std::string& method, float delay) {
    invokes_.push_back({b->lifeToken(), b, method, Time::timeAsDouble() + std::max(0.f, delay)});
}

void World::cancelInvokes(Behaviour* b, const std::string* method) {
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        // The address alone isn't enough: a new behaviour may sit where a dead one was, so the
        // entry's token must still be alive. A null method matches every name.
        return e.behaviour == b && e.target->object && (!method || e.method == *method);
    });
}

bool World::isInvoking(const Behaviour* b, const std::string& method) const {
    for (auto& e : invokes_)
        if (e.behaviour == b && e.target->object && e.method == method) return true;
    return false;
}

void World::runInvokes() {
    if (invokes_.empty()) return;
    double now = Time::timeAsDouble();
    // Due calls are taken out before any of them runs, since a called method may add or cancel
    // invokes. They run in the order they were added, not by due time.
    std::vector<InvokeEntry> due;
    std::erase_if(invokes_, [&](const InvokeEntry& e) {
        if (!e.target->object) return true;
        if (e.at > now + 1e-6) return false;
        due.push_back(e);
        return true;
    });
    for (auto& e : due) {
        // An earlier call in this batch may have destroyed the target.
        if (!e.target->object) continue;
        Behaviour* b = e.behaviour;
        guarded(b, "Invoke", [&] {
            if (!b->CallMethod(e.method))
                log::error("Invoke: '" + b->name() + "' has no method named " + e.method);
        });
    }
}

}  // namespace engine
