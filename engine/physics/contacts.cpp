// Contact events: after each step the dispatcher's manifolds are read into
// pairs of colliders, compared with the pairs of the step before, and the
// differences delivered as enter, stay and exit calls.
#include <algorithm>
#include <numeric>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

// Logs what a callback throws and goes on, so one failing behaviour does not cost the others their
// calls.
template <class F>
void guardedCall(const Behaviour* b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::error(std::string("exception in ") + hook + " of '" + b->name() + "': " + e.what());
    } catch (...) {
        log::error(std::string("unknown exception in ") + hook + " of '" + b->name() + "'");
    }
}

}  // namespace

// Works in three passes: gather the touching points by pair, put pairs and points in id order,
// then merge the pairs with touching_. That list was filled in the same order by the step before,
// so a single walk over both finds the differences.
void PhysicsSystem::collectContacts() {
    touches_.clear();
    touchIndex_.clear();
    rawPoints_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const Group* g0 = groupOf(m->getBody0());
        const Group* g1 = groupOf(m->getBody1());
        if (!g0 || !g1) continue;
        const bool trigger = g0->kind == GroupKind::Trigger || g1->kind == GroupKind::Trigger;
        // Outside triggers, a pair counts only if at least one side is dynamic.
        if (!trigger && !g0->dynamic() && !g1->dynamic()) continue;
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            // Bullet also keeps points whose surfaces are slightly apart; those beyond the slop do
            // not count as touching.
            if (pt.getDistance() > kContactSlop) continue;
            // Looked up for each point, not once per manifold: a group can hold several colliders,
            // so one manifold may feed several pairs.
            ColliderState* s0 = stateAt(*g0, pt.m_index0);
            ColliderState* s1 = stateAt(*g1, pt.m_index1);
            if (!s0 || !s1 || s0 == s1) continue;
            // The smaller id goes first, so a pair has one key whichever body Bullet lists first:
            // 9 and 4 become (4, 9), as do 4 and 9.
            const bool swap = s1->id < s0->id;
            ColliderState* a = swap ? s1 : s0;
            ColliderState* b = swap ? s0 : s1;
            // The size before the push is the new pair's index. Further points of a known pair,
            // even from another manifold, get the existing index.
            auto [it, added] = touchIndex_.try_emplace({a->id, b->id}, static_cast<int>(touches_.size()));
            if (added) touches_.push_back({a->id, b->id, a, b, trigger, 0, 0});
            // Bullet's normal points from body 1 to body 0; ours towards `a`.
            Vector3 normal = toVec(pt.m_normalWorldOnB);
            if (swap) normal = -normal;
            Vector3 point = (toVec(pt.getPositionWorldOnA()) + toVec(pt.getPositionWorldOnB())) * 0.5f;
            rawPoints_.push_back({it->second, {point, normal, pt.getDistance()}});
        }
    }

    // Cleared before the early return; otherwise a step without contacts would leave the last
    // step's events to be delivered again.
    events_.clear();
    if (touches_.empty() && touching_.empty()) return;

    // Stable order: by the two colliders' ids, points in manifold order.
    order_.resize(touches_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::sort(order_.begin(), order_.end(), [this](int x, int y) {
        const Touch& a = touches_[static_cast<size_t>(x)];
        const Touch& b = touches_[static_cast<size_t>(y)];
        return a.ida != b.ida ? a.ida < b.ida : a.idb < b.idb;
    });
    rank_.resize(touches_.size());
    // rank_ is the inverse of order_, from old index to sorted place: order_ {2, 0, 1} gives rank_
    // {1, 2, 0}. The raw points need it because they still carry old indices.
    for (size_t r = 0; r < order_.size(); ++r) rank_[static_cast<size_t>(order_[r])] = static_cast<int>(r);
    std::stable_sort(rawPoints_.begin(), rawPoints_.end(), [this](const RawPoint& x, const RawPoint& y) {
        return rank_[static_cast<size_t>(x.touch)] < rank_[static_cast<size_t>(y.touch)];
    });
    sorted_.clear();
    for (int t : order_) sorted_.push_back(touches_[static_cast<size_t>(t)]);
    points_.clear();
    for (const RawPoint& p : rawPoints_) {
        // The points now lie grouped by pair, so a start and a count describe each run: three
        // points for the first pair and two for the second give 0 and 3, then 3 and 2.
        Touch& t = sorted_[static_cast<size_t>(rank_[static_cast<size_t>(p.touch)])];
        if (t.pointCount == 0) t.firstPoint = static_cast<int>(points_.size());
        ++t.pointCount;
        points_.push_back(p.record);
    }
    // From here on touches_ is in id order, while touchIndex_ and rawPoints_ still refer to the
    // old one and must not be used with it.
    touches_.swap(sorted_);

    // Compare with the pairs of the step before.
    std::vector<Touching>& now = now_;
    now.clear();
    auto bodyOf = [](const ColliderState* s) { return s->group ? s->group->rigidbody : nullptr; };
    auto velocityOf = [](const Rigidbody* rb) { return rb ? rb->stepStartVelocity_ : Vector3(0, 0, 0); };
    auto emit = [&](EventKind kind, const Touch& t) {
        Rigidbody* ra = bodyOf(t.a);
        Rigidbody* rb = bodyOf(t.b);
        events_.push_back({kind, t.trigger, t.a->collider, t.b->collider, ra, rb, velocityOf(ra),
                           velocityOf(rb), t.firstPoint, t.pointCount});
    };
    auto before = [](uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) {
        return a1 != a2 ? a1 < a2 : b1 < b2;
    };
    size_t i = 0, j = 0;
    // The smaller pair is handled first. Old (1,2), (1,5) against new (1,2), (2,3) gives Stay for
    // (1,2), Exit for (1,5), as it sorts before (2,3), then Enter for (2,3).
    while (i < touching_.size() || j < touches_.size()) {
        const bool oldLeft = i < touching_.size();
        const bool newLeft = j < touches_.size();
        if (oldLeft && newLeft && touching_[i].ida == touches_[j].ida &&
            touching_[i].idb == touches_[j].idb) {
            const Touch& t = touches_[j];
            // Triggers get no Stay event, but the pair is still recorded below; without that the
            // next step would report it as entering again.
            if (!t.trigger) emit(EventKind::Stay, t);
            now.push_back({t.ida, t.idb, t.a->collider, t.b->collider, t.trigger});
            ++i;
            ++j;
        } else if (oldLeft && (!newLeft || before(touching_[i].ida, touching_[i].idb, touches_[j].ida,
                                                  touches_[j].idb))) {
            const Touching& old = touching_[i];
            Collider* a = old.a.get();
            Collider* b = old.b.get();
            // The old pair is held by reference, not by ColliderState, which may be gone by now.
            // If either collider was destroyed since, the pair ends without an Exit event.
            if (a && b) {
                Rigidbody* ra = a->state_ && a->state_->group ? a->state_->group->rigidbody : nullptr;
                Rigidbody* rb = b->state_ && b->state_->group ? b->state_->group->rigidbody : nullptr;
                events_.push_back(
                    {EventKind::Exit, old.trigger, a, b, ra, rb, velocityOf(ra), velocityOf(rb), 0, 0});
            }
            ++i;
        } else {
            const Touch& t = touches_[j];
            emit(EventKind::Enter, t);
            now.push_back({t.ida, t.idb, t.a->collider, t.b->collider, t.trigger});
            ++j;
        }
    }
    touching_.swap(now_);
}

void PhysicsSystem::deliverEvents() {
    // Callbacks may take colliders out of the world or destroy objects;
    // every call first checks that both sides are still there.
    // Nothing a callback can reach changes the event list or its points.
    for (const Event& e : events_) {
        deliver(e, true);
        deliver(e, false);
    }
}

// Sends an event to one side: first the behaviours on the collider's own object, then those on its
// body's object.
void PhysicsSystem::deliver(const Event& e, bool sideA) {
    const Ref<Collider>& selfRef = sideA ? e.a : e.b;
    const Ref<Collider>& otherRef = sideA ? e.b : e.a;
    Collider* self = selfRef.get();
    Collider* other = otherRef.get();
    if (!self || !other || !self->state_ || !other->state_) return;

    // Listed before the first call, because a callback may add or destroy behaviours. One added
    // meanwhile misses this event; one destroyed is skipped below.
    std::vector<Ref<Behaviour>> targets;
    for (Behaviour* b : self->gameObject()->GetComponents<Behaviour>()) targets.emplace_back(b);
    Rigidbody* body = (sideA ? e.bodyA : e.bodyB).get();
    // When the body sits on the collider's own object its behaviours are already listed, and
    // adding them again would call each twice.
    if (body && body->gameObject() != self->gameObject())
        for (Behaviour* b : body->gameObject()->GetComponents<Behaviour>()) targets.emplace_back(b);

    Collision collision;
    if (!e.trigger) {
        collision.collider = other;
        collision.rigidbody = sideA ? e.bodyB : e.bodyA;
        // Other side minus own side: with A at 3 and B at 1 along an axis, A is told -2 and B is
        // told 2.
        collision.relativeVelocity = sideA ? e.velocityB - e.velocityA : e.velocityA - e.velocityB;
        collision.contacts.reserve(static_cast<size_t>(e.pointCount));
        for (int k = 0; k < e.pointCount; ++k) {
            const PointRecord& p = points_[static_cast<size_t>(e.firstPoint + k)];
            // Stored normals point towards A, so side B gets them reversed and each receiver sees
            // a normal pointing at itself.
            collision.contacts.push_back({p.point, sideA ? p.normal : -p.normal, p.separation, self, other});
        }
    }
    for (const Ref<Behaviour>& ref : targets) {
        // Looked up again for each target, since the previous callback may have removed either
        // collider; the rest of this side then hears nothing.
        self = selfRef.get();
        other = otherRef.get();
        if (!self || !other || !self->state_ || !other->state_) return;
        Behaviour* b = ref.get();
        if (!b) continue;
        switch (e.kind) {
            case EventKind::Enter:
                if (e.trigger)
                    guardedCall(b, "OnTriggerEnter", [&] { b->OnTriggerEnter(other); });
                else
                    guardedCall(b, "OnCollisionEnter", [&] { b->OnCollisionEnter(collision); });
                break;
            // Needs no trigger branch, because collectContacts() emits Stay only for pairs that
            // are not triggers.
            case EventKind::Stay:
                guardedCall(b, "OnCollisionStay", [&] { b->OnCollisionStay(collision); });
                break;
            case EventKind::Exit:
                if (e.trigger)
                    guardedCall(b, "OnTriggerExit", [&] { b->OnTriggerExit(other); });
                else
                    guardedCall(b, "OnCollisionExit", [&] { b->OnCollisionExit(collision); });
                break;
        }
    }
}

}  // namespace engine::physics_detail
