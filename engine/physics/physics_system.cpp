#include "engine/physics/physics_system.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/launch_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

PhysicsSystem* gSystem = nullptr;
const PhysicMaterial kDefaultSurface;

float combine(float a, float b, PhysicMaterialCombine mode) {
    switch (mode) {
        case PhysicMaterialCombine::Minimum:
            return std::min(a, b);
        case PhysicMaterialCombine::Multiply:
            return a * b;
        case PhysicMaterialCombine::Maximum:
            return std::max(a, b);
        case PhysicMaterialCombine::Average:
            break;
    }
    return (a + b) * 0.5f;
}

const PhysicMaterial& surfaceOf(const Collider* c) {
    return c && c->sharedMaterial() ? *c->sharedMaterial() : kDefaultSurface;
}

// Bullet asks this for every contact point it adds or refreshes. Looking the
// pieces up by child index gives each piece of a compound its own surface,
// and reading the material here lets a bounciness set every frame count.
bool contactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                  const btCollisionObjectWrapper* w1, int, int index1) {
    if (!gSystem) return false;
    const PhysicMaterial& m0 = surfaceOf(gSystem->colliderOf(w0->getCollisionObject(), index0));
    const PhysicMaterial& m1 = surfaceOf(gSystem->colliderOf(w1->getCollisionObject(), index1));
    cp.m_combinedRestitution =
        combine(m0.bounciness, m1.bounciness, std::max(m0.bounceCombine, m1.bounceCombine));
    cp.m_combinedFriction =
        combine(m0.friction, m1.friction, std::max(m0.frictionCombine, m1.frictionCombine));
    return true;
}

// Which groups meet at all: solids when one is a moving body; triggers when
// either side has a body; never a body with itself.
bool pairWanted(const Group& a, const Group& b) {
    if (a.owners.empty() || b.owners.empty()) return false;
    if (a.rigidbody && a.rigidbody == b.rigidbody) return false;
    if (a.kind == GroupKind::Trigger || b.kind == GroupKind::Trigger) return a.rigidbody || b.rigidbody;
    return a.dynamic() || b.dynamic();
}

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Group* a = groupOf(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Group* b = groupOf(static_cast<btCollisionObject*>(p1->m_clientObject));
        return a && b && pairWanted(*a, *b);
    }
};

// Speculative contacts stop a fast ball short of the surface and carry no
// bounce, so neither the rebound nor the contact event would follow. Without
// them the swept sphere still clamps the motion at the surface (no
// tunnelling) and the next step meets a real contact.
class Dynamics : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }
};

class RayCallback : public btCollisionWorld::ClosestRayResultCallback {
public:
    RayCallback(const btVector3& from, const btVector3& to, bool triggers)
        : ClosestRayResultCallback(from, to), triggers_(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        const Group* g = groupOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return g && !g->owners.empty() && (triggers_ || g->kind != GroupKind::Trigger);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    int child = -1;

private:
    bool triggers_;
};

// Four floats in one register: Bullet's vectors (x, y, z and a spare) are
// combined whole where the sync turns every layer of a tower each step.
static_assert(sizeof(btScalar) == sizeof(float) && sizeof(btVector3) == 4 * sizeof(float));
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));

Lanes lanes(const btVector3& v) {
    Lanes l;
    std::memcpy(&l, v.m_floats, sizeof l);
    return l;
}

btVector3 fromLanes(Lanes l) {
    btVector3 v;
    std::memcpy(v.m_floats, &l, sizeof l);
    return v;
}

Lanes absolute(Lanes l) {
    return std::bit_cast<Lanes>(std::bit_cast<LaneMask>(l) & 0x7fffffff);
}

// A transform's world pose and scale from the local values up its chain:
// what its world matrix holds, without building the matrices, which a
// turning tower would otherwise recompute for every layer each step.
void chainPose(const Transform* t, Vector3& pos, Quaternion& rot, Vector3& scale) {
    pos = t->localPosition();
    rot = t->localRotation();
    scale = t->localScale();
    for (const Transform* n = t->parent(); n; n = n->parent()) {
        pos = n->localPosition() + n->localRotation() * (n->localScale() * pos);
        rot = n->localRotation() * rot;
        scale *= n->localScale();
    }
}

btTransform poseOf(const Transform* t) {
    if (!t) return btTransform::getIdentity();
    Vector3 pos, scale;
    Quaternion rot;
    chainPose(t, pos, rot, scale);
    return btTransform(toBt(rot), toBt(pos));
}

// The first member from `m` on whose transform changed on its own or has a
// new parent: kept apart as the tight loop a turning tower runs.
Group::Member* nextChanged(Group::Member* m, Group::Member* end, uint64_t anchorVersion) {
    for (; m != end; ++m)
        if (m->transform->version() - anchorVersion != m->lag || m->transform->parent() != m->parent) break;
    return m;
}

bool isIdentity(const Vector3& p, const Quaternion& q, const btVector3& offset) {
    return p == Vector3(0, 0, 0) && q == Quaternion(1, 0, 0, 0) && offset.fuzzyZero();
}

}  // namespace

Vector3& gravitySetting() {
    static Vector3 gravity = Physics::kDefaultGravity;
    [[maybe_unused]] static const bool kept = launch::Keep(gravity);
    return gravity;
}

ColliderState::ColliderState(Collider* c) : collider(c), id(c->instanceId()), transform(c->transform()) {}

bool Group::dynamic() const {
    return kind == GroupKind::Body && rigidbody && !rigidbody->isKinematic();
}

// ---- life of the system -----------------------------------------------------

PhysicsSystem& PhysicsSystem::get() {
    if (!gSystem) gSystem = new PhysicsSystem();
    return *gSystem;
}

PhysicsSystem* PhysicsSystem::existing() {
    return gSystem;
}

PhysicsSystem::PhysicsSystem() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<Dynamics>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    // Gravity and drag are applied here, in the game engine's order.
    world_->setGravity(btVector3(0, 0, 0));
    // Static groups are updated when they move, not every step.
    world_->setForceUpdateAllAabbs(false);
    filter_ = std::make_unique<PairFilter>();
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
    gContactAddedCallback = &contactAdded;

    World& w = World::Get();
    hooks_.push_back(w.AddHook(Phase::PhysicsStep, [] {
        if (gSystem) gSystem->step(Time::fixedDeltaTime());
    }));
    hooks_.push_back(w.AddHook(Phase::SceneUnloaded, [] {
        if (gSystem) gSystem->sceneUnloaded();
    }));
    hooks_.push_back(w.AddHook(Phase::Shutdown, [] { onShutdown(); }));
}

PhysicsSystem::~PhysicsSystem() {
    for (ColliderState* s : pending_)
        if (!s->group) {
            s->collider->state_ = nullptr;
            delete s;
        }
    pending_.clear();
    for (auto& g : groups_) {
        removeFromWorld(g.get());
        for (Group::Member& m : g->members) {
            m.state->collider->state_ = nullptr;
            delete m.state;
        }
        if (g->kind == GroupKind::Body) g->rigidbody->group_ = nullptr;
    }
    groups_.clear();
    gContactAddedCallback = nullptr;
    world_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
    filter_.reset();
}

void PhysicsSystem::onShutdown() {
    if (gSystem) {
        for (int id : gSystem->hooks_) World::Get().RemoveHook(id);
        delete gSystem;
        gSystem = nullptr;
    }
    gravitySetting() = Physics::kDefaultGravity;
}

void PhysicsSystem::sceneUnloaded() {
    // Teardown took every collider of the old scene out already; forget any
    // contact that still names a dead one.
    std::erase_if(touching_, [](const Touching& t) { return !t.a.get() || !t.b.get(); });
}

// ---- components joining and leaving ----------------------------------------

void PhysicsSystem::colliderLive(Collider* c, bool live) {
    if (live) {
        if (!c->state_) c->state_ = new ColliderState(c);
        queue(*c->state_);
        return;
    }
    ColliderState* s = c->state_;
    if (!s) return;
    unqueue(*s);
    detach(*s);
    dropTouching(s->id);
    c->state_ = nullptr;
    delete s;
}

void PhysicsSystem::colliderShapeChanged(Collider* c) {
    ColliderState* s = c->state_;
    if (!s) return;
    s->piecesDirty = true;
    if (s->group) {
        s->group->members[static_cast<size_t>(s->member)].stale = true;
        s->group->anyStale = true;
    }
}

void PhysicsSystem::colliderKindChanged(Collider* c) {
    if (!c->state_) return;
    dropTouching(c->state_->id);
    queue(*c->state_);
}

void PhysicsSystem::bodyLive(Rigidbody* rb, bool live) {
    if (live) {
        if (rb->group_) return;
        auto owned = std::make_unique<Group>();
        Group* g = owned.get();
        g->kind = GroupKind::Body;
        g->anchor = rb->transform();
        g->anchorRef = g->anchor;
        g->rigidbody = rb;
        btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &emptyShape_, btVector3(1, 1, 1));
        auto body = std::make_unique<btRigidBody>(info);
        body->setUserPointer(g);
        body->setActivationState(DISABLE_DEACTIVATION);
        body->setDamping(0, 0);
        body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        btTransform pose = poseOf(g->anchor);
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        g->writtenPos = toVec(pose.getOrigin());
        g->writtenRot = g->anchor->rotation();
        g->anchorVersion = g->anchor->version();
        g->anchorScale = g->anchor->lossyScale();
        g->object = std::move(body);
        rb->group_ = g;
        groups_.push_back(std::move(owned));
        bodies_.push_back(g);
        applyMass(*g);
        if (!rb->kinematic_) {
            g->body()->setLinearVelocity(toBt(rb->velocity_) * g->body()->getLinearFactor());
            g->body()->setAngularVelocity(toBt(rb->angularVelocity_) * g->body()->getAngularFactor());
        }
        addToWorld(g);
        queueCollidersBelow(rb);
        return;
    }
    Group* g = rb->group_;
    if (!g) return;
    if (!rb->kinematic_) {
        rb->velocity_ = toVec(g->body()->getLinearVelocity());
        rb->angularVelocity_ = toVec(g->body()->getAngularVelocity());
    }
    // Its colliders (and the triggers riding on it) look for a new group at
    // the next sync; until then they are in no Bullet object.
    std::vector<Group*> riding;
    for (auto& h : groups_)
        if (h->rigidbody == rb) riding.push_back(h.get());
    for (Group* h : riding) {
        for (Group::Member& m : h->members) {
            ColliderState* s = m.state;
            s->group = nullptr;
            s->member = -1;
            s->children.clear();
            queue(*s);
        }
        h->members.clear();
        h->owners.clear();
        if (h == g) rb->group_ = nullptr;
        destroyGroup(h);
    }
}

void PhysicsSystem::bodyKinematicChanged(Rigidbody* rb) {
    Group* g = rb->group_;
    if (!g) return;
    // Re-adding lets the pair filter see the new kind of body.
    removeFromWorld(g);
    applyMass(*g);
    addToWorld(g);
}

void PhysicsSystem::bodyMassChanged(Rigidbody* rb) {
    if (rb->group_) applyMass(*rb->group_);
}

void PhysicsSystem::bodyPoseSet(Rigidbody* rb, const Vector3& position, const Quaternion& rotation) {
    Transform* t = rb->transform();
    Group* g = rb->group_;
    // Other changes to the transform since the last sync (a new scale) must
    // still be seen there.
    const bool untouched = g && t->version() == g->anchorVersion;
    t->setPositionAndRotation(position, rotation);
    if (!g) return;
    btTransform pose(toBt(t->rotation()), toBt(position));
    g->body()->setWorldTransform(pose);
    g->body()->setInterpolationWorldTransform(pose);
    g->writtenPos = position;
    g->writtenRot = t->rotation();
    if (untouched) g->anchorVersion = t->version();
    if (g->inWorld) world_->updateSingleAabb(g->body());
}

void PhysicsSystem::queue(ColliderState& s) {
    if (s.queued) return;
    s.queued = true;
    pending_.push_back(&s);
}

void PhysicsSystem::unqueue(ColliderState& s) {
    if (!s.queued) return;
    s.queued = false;
    std::erase(pending_, &s);
}

void PhysicsSystem::queueCollidersBelow(Rigidbody* rb) {
    for (Collider* c : rb->gameObject()->GetComponentsInChildren<Collider>())
        if (c->state_) queue(*c->state_);
}

void PhysicsSystem::dropTouching(uint64_t id) {
    std::erase_if(touching_, [id](const Touching& t) { return t.ida == id || t.idb == id; });
}

// ---- groups -----------------------------------------------------------------

Group* PhysicsSystem::groupFor(ColliderState& s) {
    Transform* t = s.transform;
    Rigidbody* rb = nullptr;
    for (Transform* n = t; n && !rb; n = n->parent()) {
        Rigidbody* r = n->gameObject()->GetComponent<Rigidbody>();
        if (r && r->group_) rb = r;
    }
    bool trigger = s.collider->isTrigger();
    if (rb && !trigger) return rb->group_;
    GroupKind kind = trigger ? GroupKind::Trigger : GroupKind::Static;
    Transform* anchor = rb ? rb->transform() : t->parent();
    auto it = groupIndex_.find({anchor, kind, rb != nullptr});
    if (it != groupIndex_.end() && !it->second->anchorRef.isDead()) return it->second;
    return makeGroup(kind, anchor, rb);
}

Group* PhysicsSystem::makeGroup(GroupKind kind, Transform* anchor, Rigidbody* rb) {
    auto owned = std::make_unique<Group>();
    Group* g = owned.get();
    g->kind = kind;
    g->anchor = anchor;
    g->anchorRef = anchor;
    g->rigidbody = rb;
    g->compound = std::make_unique<btCompoundShape>(true, 0);
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(g->compound.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kind == GroupKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    // Bullet skips a pair when neither side is awake; a trigger riding on a
    // body must meet static triggers and solids, so it stays awake.
    object->setActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    object->setUserPointer(g);
    object->setWorldTransform(poseOf(anchor));
    if (anchor) {
        g->anchorVersion = anchor->version();
        g->anchorScale = anchor->lossyScale();
    }
    g->object = std::move(object);
    groupIndex_[{anchor, kind, rb != nullptr}] = g;
    groups_.push_back(std::move(owned));
    return g;
}

void PhysicsSystem::destroyGroup(Group* g) {
    removeFromWorld(g);
    auto key = std::make_tuple(static_cast<const Transform*>(g->anchor), g->kind, g->rigidbody != nullptr);
    if (g->kind != GroupKind::Body) {
        auto it = groupIndex_.find(key);
        if (it != groupIndex_.end() && it->second == g) groupIndex_.erase(it);
    } else {
        std::erase(bodies_, g);
    }
    std::erase_if(groups_, [g](const std::unique_ptr<Group>& p) { return p.get() == g; });
}

void PhysicsSystem::addToWorld(Group* g) {
    if (g->inWorld) return;
    if (g->kind == GroupKind::Body)
        world_->addRigidBody(g->body(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    else
        world_->addCollisionObject(g->object.get(), btBroadphaseProxy::DefaultFilter,
                                   btBroadphaseProxy::AllFilter);
    g->inWorld = true;
    g->boxKnown = false;  // Bullet sized it
}

void PhysicsSystem::removeFromWorld(Group* g) {
    if (!g->inWorld) return;
    if (g->kind == GroupKind::Body)
        world_->removeRigidBody(g->body());
    else
        world_->removeCollisionObject(g->object.get());
    g->inWorld = false;
    g->boxKnown = false;
}

// A static or trigger group is in the world while it has pieces.
void PhysicsSystem::refreshPresence(Group& g) {
    g.localBoxKnown = false;  // its compound changed
    if (g.owners.empty())
        removeFromWorld(&g);
    else if (!g.inWorld)
        addToWorld(&g);
    else
        placeBox(g);
}

// Bullet updates the box of an awake object every step; an asleep one (a
// static or trigger group not riding on a body) keeps the one set here. A
// turning layer's box swings with the turn, so it gets the box of its recent
// poses, up to half as large again on each axis: once that holds every turn
// the broadphase is left alone. What meets it is decided on the real shapes.
void PhysicsSystem::placeBox(Group& g) {
    btCollisionObject* o = g.object.get();
    if (o->isActive()) {
        world_->updateSingleAabb(o);
        return;
    }
    if (!g.localBoxKnown) {
        g.localBoxKnown = true;
        btVector3 lo, hi;
        g.compound->getAabb(btTransform::getIdentity(), lo, hi);
        g.localCenter = (lo + hi) * 0.5f;
        // With the reach Bullet gives every box, for contacts about to start.
        g.localExtent = (hi - lo) * 0.5f + btVector3(gContactBreakingThreshold, gContactBreakingThreshold,
                                                     gContactBreakingThreshold);
    }
    // The local box turned, its extent along each axis: Bullet's own box, or
    // a hair larger for the reach turned with it.
    const btTransform& pose = o->getWorldTransform();
    const btMatrix3x3& b = pose.getBasis();
    const Lanes c0 = {b[0].x(), b[1].x(), b[2].x(), 0};
    const Lanes c1 = {b[0].y(), b[1].y(), b[2].y(), 0};
    const Lanes c2 = {b[0].z(), b[1].z(), b[2].z(), 0};
    const btVector3& lc = g.localCenter;
    const btVector3& le = g.localExtent;
    const Lanes center = lanes(pose.getOrigin()) + c0 * lc.x() + c1 * lc.y() + c2 * lc.z();
    const Lanes extent = absolute(c0) * le.x() + absolute(c1) * le.y() + absolute(c2) * le.z();
    if (g.boxKnown) {
        const Lanes held = lanes(g.boxMax) - lanes(g.boxMin);
        const LaneMask holds = (center - extent >= lanes(g.boxMin)) & (center + extent <= lanes(g.boxMax)) &
                               (held <= extent * 3.f);
        if (holds[0] & holds[1] & holds[2]) return;
    }
    btVector3 lo = fromLanes(center - extent);
    btVector3 hi = fromLanes(center + extent);
    if (g.boxKnown) {
        btVector3 unionLo = g.boxMin;
        btVector3 unionHi = g.boxMax;
        unionLo.setMin(lo);
        unionHi.setMax(hi);
        const btVector3 size = hi - lo;
        const btVector3 grown = unionHi - unionLo;
        if (grown.x() <= 1.5f * size.x() && grown.y() <= 1.5f * size.y() && grown.z() <= 1.5f * size.z()) {
            lo = unionLo;
            hi = unionHi;
        }
    }
    g.boxMin = lo;
    g.boxMax = hi;
    g.boxKnown = true;
    broadphase_->setAabb(o->getBroadphaseHandle(), lo, hi, dispatcher_.get());
}

void PhysicsSystem::attach(ColliderState& s, Group* g) {
    Transform* t = s.transform;
    s.group = g;
    s.member = static_cast<int>(g->members.size());
    g->members.push_back({&s, t, t->parent(), t->version() - (g->anchor ? g->anchor->version() : 0), false});
    Vector3 scale;
    measure(s, *g, s.relPos, s.relRot, scale);
    if (s.piecesDirty || scale != s.builtScale) {
        // Not in any Bullet object yet: no shape to swap out.
        s.pieces.clear();
        s.collider->buildPieces(scale, s.pieces);
        s.builtScale = scale;
        s.piecesDirty = false;
    }
    if (g->kind == GroupKind::Body) {
        rebuildBody(*g);
        return;
    }
    for (size_t p = 0; p < s.pieces.size(); ++p) {
        s.children.push_back(g->compound->getNumChildShapes());
        g->compound->addChildShape(childTransform(*g, s, static_cast<int>(p)), s.pieces[p].shape.get());
        g->owners.push_back({&s, static_cast<int>(p)});
    }
    refreshPresence(*g);
}

void PhysicsSystem::detach(ColliderState& s) {
    Group* g = s.group;
    if (!g) return;
    Group::Member last = g->members.back();
    g->members[static_cast<size_t>(s.member)] = last;
    last.state->member = s.member;
    g->members.pop_back();
    if (g->kind == GroupKind::Body) {
        s.group = nullptr;
        s.member = -1;
        s.children.clear();
        // At once: the body must not keep a shape this collider owns.
        rebuildBody(*g);
        return;
    }
    for (size_t p = 0; p < s.children.size(); ++p) removeChild(g, s.children[p]);
    s.children.clear();
    s.group = nullptr;
    s.member = -1;
    if (g->members.empty()) {
        destroyGroup(g);
        return;
    }
    g->compound->recalculateLocalAabb();
    refreshPresence(*g);
}

void PhysicsSystem::removeChild(Group* g, int index) {
    // Bullet fills the gap with its last child; follow it.
    int last = static_cast<int>(g->owners.size()) - 1;
    g->compound->removeChildShapeByIndex(index);
    if (index != last) {
        Group::Owner moved = g->owners[static_cast<size_t>(last)];
        g->owners[static_cast<size_t>(index)] = moved;
        moved.state->children[static_cast<size_t>(moved.piece)] = index;
    }
    g->owners.pop_back();
}

// The collider's pose in its group's frame and its world scale, composed
// from the local values between it and the anchor.
void PhysicsSystem::measure(const ColliderState& s, const Group& g, Vector3& pos, Quaternion& rot,
                            Vector3& scale) const {
    Transform* t = s.transform;
    if (t == g.anchor) {
        pos = Vector3(0, 0, 0);
        rot = Quaternion(1, 0, 0, 0);
        scale = g.anchorScale;
        return;
    }
    pos = t->localPosition();
    rot = t->localRotation();
    scale = t->localScale();
    for (Transform* n = t->parent(); n && n != g.anchor; n = n->parent()) {
        pos = n->localPosition() + n->localRotation() * (n->localScale() * pos);
        rot = n->localRotation() * rot;
        scale *= n->localScale();
    }
    scale *= g.anchorScale;
}

btTransform PhysicsSystem::childTransform(const Group& g, const ColliderState& s, int piece) const {
    Vector3 origin = g.anchorScale * s.relPos + s.relRot * toVec(s.pieces[static_cast<size_t>(piece)].offset);
    return btTransform(toBt(s.relRot), toBt(origin));
}

void PhysicsSystem::rebuildPieces(ColliderState& s, const Vector3& scale) {
    std::vector<Piece> fresh;
    s.collider->buildPieces(scale, fresh);
    s.builtScale = scale;
    s.piecesDirty = false;
    Group* g = s.group;
    if (g && g->kind == GroupKind::Body) {
        // The body may hold the old shape itself: keep it alive until the
        // body has its new one.
        std::vector<Piece> old = std::move(s.pieces);
        s.pieces = std::move(fresh);
        rebuildBody(*g);
        return;
    }
    if (!g || (s.children.empty() && fresh.empty())) {
        s.pieces = std::move(fresh);
        return;
    }
    if (fresh.size() == s.pieces.size()) {
        // Same count: swap the shapes in place, keeping child indices (and so
        // Bullet's cached pairs) as they are.
        btCompoundShapeChild* list = g->compound->getChildList();
        for (size_t p = 0; p < fresh.size(); ++p) {
            btCompoundShapeChild& child = list[s.children[p]];
            child.m_childShape = fresh[p].shape.get();
            child.m_childShapeType = fresh[p].shape->getShapeType();
            child.m_childMargin = fresh[p].shape->getMargin();
        }
        s.pieces = std::move(fresh);
        for (size_t p = 0; p < s.pieces.size(); ++p)
            g->compound->updateChildTransform(s.children[p], childTransform(*g, s, static_cast<int>(p)),
                                              false);
        return;
    }
    for (size_t p = 0; p < s.children.size(); ++p) removeChild(g, s.children[p]);
    s.children.clear();
    s.pieces = std::move(fresh);
    for (size_t p = 0; p < s.pieces.size(); ++p) {
        s.children.push_back(g->compound->getNumChildShapes());
        g->compound->addChildShape(childTransform(*g, s, static_cast<int>(p)), s.pieces[p].shape.get());
        g->owners.push_back({&s, static_cast<int>(p)});
    }
}

void PhysicsSystem::rebuildBody(Group& g) {
    g.dirty = false;
    btRigidBody* body = g.body();
    removeFromWorld(&g);
    g.owners.clear();
    for (Group::Member& m : g.members) m.state->children.clear();
    size_t pieces = 0;
    for (Group::Member& m : g.members) pieces += m.state->pieces.size();

    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape* shape = &emptyShape_;
    g.direct = false;
    if (pieces == 1) {
        for (Group::Member& member : g.members) {
            ColliderState* m = member.state;
            if (m->pieces.size() == 1 && isIdentity(m->relPos, m->relRot, m->pieces[0].offset)) {
                shape = m->pieces[0].shape.get();
                m->children.push_back(0);
                g.owners.push_back({m, 0});
                g.direct = true;
            }
        }
    }
    if (!g.direct && pieces > 0) {
        compound = std::make_unique<btCompoundShape>(true, static_cast<int>(pieces));
        for (Group::Member& member : g.members) {
            ColliderState* m = member.state;
            for (size_t p = 0; p < m->pieces.size(); ++p) {
                m->children.push_back(compound->getNumChildShapes());
                compound->addChildShape(childTransform(g, *m, static_cast<int>(p)), m->pieces[p].shape.get());
                g.owners.push_back({m, static_cast<int>(p)});
            }
        }
        shape = compound.get();
    }
    body->setCollisionShape(shape);
    g.compound = std::move(compound);
    applyMass(g);
    applyCcd(g);
    addToWorld(&g);
}

void PhysicsSystem::applyMass(Group& g) {
    Rigidbody* rb = g.rigidbody;
    btRigidBody* body = g.body();
    int flags = body->getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb->kinematic_) {
        body->setMassProps(0, btVector3(0, 0, 0));
        // Bullet marks a massless body static; a kinematic one must not be.
        body->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body->setLinearVelocity(btVector3(0, 0, 0));
        body->setAngularVelocity(btVector3(0, 0, 0));
    } else {
        btScalar mass = std::max(rb->mass_, 1e-7f);
        btVector3 inertia(0, 0, 0);
        if (g.owners.empty())
            btSphereShape(0.5f).calculateLocalInertia(mass, inertia);
        else
            body->getCollisionShape()->calculateLocalInertia(mass, inertia);
        body->setMassProps(mass, inertia);
        body->setCollisionFlags(flags);
    }
    body->updateInertiaTensor();
    auto axis = [&](RigidbodyConstraints c) { return HasConstraint(rb->constraints_, c) ? 0.f : 1.f; };
    body->setLinearFactor(btVector3(axis(RigidbodyConstraints::FreezePositionX),
                                    axis(RigidbodyConstraints::FreezePositionY),
                                    axis(RigidbodyConstraints::FreezePositionZ)));
    body->setAngularFactor(btVector3(axis(RigidbodyConstraints::FreezeRotationX),
                                     axis(RigidbodyConstraints::FreezeRotationY),
                                     axis(RigidbodyConstraints::FreezeRotationZ)));
}

void PhysicsSystem::applyCcd(Group& g) {
    btRigidBody* body = g.body();
    btCollisionShape* shape = body->getCollisionShape();
    // Bullet sweeps only a convex body shape, as a sphere inside it: a body
    // moving more than half that sphere's radius in a step is swept.
    if (g.direct && shape->isConvex()) {
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 half = (hi - lo) * 0.5f;
        btScalar inner = std::min(half.x(), std::min(half.y(), half.z()));
        body->setCcdSweptSphereRadius(0.9f * inner);
        body->setCcdMotionThreshold(0.45f * inner);
    } else {
        body->setCcdMotionThreshold(0);
    }
}

// ---- bringing Bullet up to date ---------------------------------------------

void PhysicsSystem::processPending() {
    while (!pending_.empty()) {
        std::vector<ColliderState*> list;
        list.swap(pending_);
        for (ColliderState* s : list) {
            s->queued = false;
            Group* target = groupFor(*s);
            if (target == s->group) {
                // It stays; its group measures it afresh.
                Group::Member& m = target->members[static_cast<size_t>(s->member)];
                m.parent = s->transform->parent();
                m.stale = true;
                target->anyStale = true;
                continue;
            }
            detach(*s);
            attach(*s, target);
        }
    }
}

void PhysicsSystem::sync() {
    // Pieces found under a new parent change group, and the groups are then
    // looked at again; that settles in one more pass.
    std::vector<ColliderState*> regroup;
    for (int pass = 0; pass < 3; ++pass) {
        processPending();
        regroup.clear();
        parentPose_.transform = nullptr;
        for (size_t i = 0; i < groups_.size(); ++i) syncGroup(*groups_[i], regroup);
        if (regroup.empty()) break;
        for (ColliderState* s : regroup) queue(*s);
    }
    processPending();
    for (Group* b : bodies_)
        if (b->dirty) rebuildBody(*b);
}

// The layers of a tower share their parent: its pose is composed once a
// sync, not once a layer.
void PhysicsSystem::poseParent(const Transform* p) {
    if (parentPose_.transform == p) return;
    parentPose_.transform = p;
    chainPose(p, parentPose_.pos, parentPose_.rot, parentPose_.scale);
    parentPose_.basis.setRotation(toBt(parentPose_.rot));
    const btMatrix3x3& b = parentPose_.basis;
    for (int k = 0; k < 3; ++k) parentPose_.columns[k] = btVector3(b[0][k], b[1][k], b[2][k]);
    parentPose_.origin = toBt(parentPose_.pos);
}

void PhysicsSystem::anchorPose(const Transform* a, Vector3& pos, Quaternion& rot, Vector3& scale) {
    const Transform* p = a->parent();
    if (!p) {
        pos = a->localPosition();
        rot = a->localRotation();
        scale = a->localScale();
        return;
    }
    poseParent(p);
    pos = parentPose_.pos + parentPose_.rot * (parentPose_.scale * a->localPosition());
    // Not normalised: Bullet's basis from a quaternion divides by its length.
    rot = parentPose_.rot * a->localRotation();
    scale = parentPose_.scale * a->localScale();
}

// The same for a static or trigger group, as the Bullet pose: each layer of
// a turning tower costs one product of bases.
void PhysicsSystem::anchorTransform(Group& g, btTransform& pose, Vector3& scale) {
    const Transform* a = g.anchor;
    const Quaternion rot = a->localRotation();
    if (!g.localKnown || rot != g.localRot) {
        g.localKnown = true;
        g.localRot = rot;
        g.localBasis.setRotation(toBt(rot));
    }
    const Transform* p = a->parent();
    if (!p) {
        pose.setBasis(g.localBasis);
        pose.setOrigin(toBt(a->localPosition()));
        scale = a->localScale();
        return;
    }
    poseParent(p);
    // Row by row: the parent's basis times the local one.
    const btMatrix3x3& pb = parentPose_.basis;
    const Lanes l0 = lanes(g.localBasis[0]), l1 = lanes(g.localBasis[1]), l2 = lanes(g.localBasis[2]);
    btMatrix3x3& basis = pose.getBasis();
    for (int i = 0; i < 3; ++i) basis[i] = fromLanes(l0 * pb[i].x() + l1 * pb[i].y() + l2 * pb[i].z());
    const Vector3 offset = parentPose_.scale * a->localPosition();
    pose.setOrigin(fromLanes(lanes(parentPose_.origin) + lanes(parentPose_.columns[0]) * offset.x +
                             lanes(parentPose_.columns[1]) * offset.y +
                             lanes(parentPose_.columns[2]) * offset.z));
    scale = parentPose_.scale * a->localScale();
}

void PhysicsSystem::syncGroup(Group& g, std::vector<ColliderState*>& regroup) {
    Transform* a = g.anchor;
    // A body outlives its groups. For the others a member still under the
    // anchor proves it alive (an object is destroyed with its children);
    // only a group whose pieces moved away has to ask the anchor's handle.
    if (!g.rigidbody && a && (g.members.empty() || g.members[0].transform->parent() != a) &&
        g.anchorRef.isDead()) {
        for (Group::Member& m : g.members) regroup.push_back(m.state);
        return;
    }
    const uint64_t anchorNow = a ? a->version() : 0;
    bool moved = false;
    bool rescaled = false;
    if (a && anchorNow != g.anchorVersion) {
        g.anchorVersion = anchorNow;
        Vector3 scale;
        if (g.kind == GroupKind::Body) {
            Vector3 pos;
            Quaternion rot;
            anchorPose(a, pos, rot, scale);
            // Moved by someone else since the last write-back: a teleport.
            btTransform pose(toBt(rot), toBt(pos));
            g.body()->setWorldTransform(pose);
            g.body()->setInterpolationWorldTransform(pose);
            g.writtenPos = pos;
            g.writtenRot = rot;
        } else {
            btTransform pose;
            anchorTransform(g, pose, scale);
            g.object->setWorldTransform(pose);
        }
        if (scale != g.anchorScale) {
            g.anchorScale = scale;
            rescaled = true;
        }
        moved = true;
    }
    // A member whose lag behind the anchor stands saw only the anchor's
    // changes, so its place in the group stands: a turning tower costs one
    // compare per piece. Any other change is measured.
    const bool recheck = rescaled || g.anyStale;
    g.anyStale = false;
    bool childrenMoved = false;
    Group::Member* const end = g.members.data() + g.members.size();
    for (Group::Member* next = g.members.data(); next != end; ++next) {
        if (!recheck) next = nextChanged(next, end, anchorNow);
        if (next == end) break;
        Group::Member& m = *next;
        Transform* t = m.transform;
        const uint64_t lag = t->version() - anchorNow;
        // (The anchor itself may have a new parent; it stays in its group.)
        const bool placed = t == a || t->parent() == m.parent;
        if (lag == m.lag && placed && !rescaled && !m.stale) continue;
        ColliderState* s = m.state;
        if (!placed) {
            regroup.push_back(s);
            continue;
        }
        m.lag = lag;
        m.stale = false;
        Vector3 pos, scale;
        Quaternion rot;
        measure(*s, g, pos, rot, scale);
        bool reshape = s->piecesDirty || scale != s->builtScale;
        if (!reshape && !rescaled && pos == s->relPos && rot == s->relRot) continue;
        s->relPos = pos;
        s->relRot = rot;
        if (reshape) rebuildPieces(*s, scale);
        if (g.kind == GroupKind::Body) {
            g.dirty = !reshape;  // a reshape rebuilt the body already
            continue;
        }
        for (size_t p = 0; p < s->children.size(); ++p)
            g.compound->updateChildTransform(s->children[p], childTransform(g, *s, static_cast<int>(p)),
                                             false);
        childrenMoved = true;
    }
    if (g.kind == GroupKind::Body && g.dirty) {
        rebuildBody(g);
    } else if (g.kind != GroupKind::Body && childrenMoved) {
        g.compound->recalculateLocalAabb();
        refreshPresence(g);
    } else if (moved && g.inWorld) {
        if (g.kind == GroupKind::Body)
            world_->updateSingleAabb(g.object.get());
        else
            placeBox(g);
    }
}

Collider* PhysicsSystem::colliderOf(const btCollisionObject* object, int child) const {
    const Group* g = groupOf(object);
    ColliderState* s = g ? stateAt(*g, child) : nullptr;
    return s ? s->collider : nullptr;
}

// ---- the step ---------------------------------------------------------------

void PhysicsSystem::step(float dt) {
    if (!(dt > 0)) return;
    sync();
    integrate(dt);
    world_->stepSimulation(dt, 0, dt);
    writeBack();
    collectContacts();
    deliverEvents();
}

void PhysicsSystem::integrate(float dt) {
    const btVector3 gravity = toBt(gravitySetting());
    for (Group* g : bodies_) {
        Rigidbody* rb = g->rigidbody;
        btRigidBody* body = g->body();
        if (rb->kinematic_) {
            rb->stepStartVelocity_ = Vector3(0, 0, 0);
            rb->pendingAcceleration_ = Vector3(0, 0, 0);
            continue;
        }
        btVector3 v = body->getLinearVelocity();
        rb->stepStartVelocity_ = toVec(v);
        btVector3 acceleration = toBt(rb->pendingAcceleration_);
        if (rb->useGravity_) acceleration += gravity;
        v = (v + acceleration * dt) * (1.f / (1.f + std::max(rb->drag_, 0.f) * dt));
        btVector3 w = body->getAngularVelocity() * (1.f / (1.f + std::max(rb->angularDrag_, 0.f) * dt));
        body->setLinearVelocity(v * body->getLinearFactor());
        body->setAngularVelocity(w * body->getAngularFactor());
        rb->pendingAcceleration_ = Vector3(0, 0, 0);
    }
}

void PhysicsSystem::writeBack() {
    for (Group* g : bodies_) {
        if (g->rigidbody->kinematic_) continue;
        const btTransform& pose = g->body()->getWorldTransform();
        Vector3 p = toVec(pose.getOrigin());
        Quaternion q = toQuat(pose.getRotation());
        if (p == g->writtenPos && q == g->writtenRot) continue;
        g->anchor->setPositionAndRotation(p, q);
        g->writtenPos = p;
        g->writtenRot = q;
        g->anchorVersion = g->anchor->version();
    }
}

bool PhysicsSystem::raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                            bool hitTriggers, RaycastHit& hit) {
    sync();
    Vector3 d = Normalized(direction);
    if (d == Vector3(0, 0, 0) || !(maxDistance > 0)) return false;
    // Bullet works in floats: keep the far end within reach of its precision.
    float length = std::min(maxDistance, 1e5f);
    btVector3 from = toBt(origin);
    btVector3 to = toBt(origin + d * length);
    RayCallback cb(from, to, hitTriggers);
    world_->rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    Collider* c = colliderOf(cb.m_collisionObject, cb.child);
    if (!c) return false;
    hit.collider = c;
    hit.point = toVec(cb.m_hitPointWorld);
    hit.normal = Normalized(toVec(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * length;
    return true;
}

}  // namespace engine::physics_detail
