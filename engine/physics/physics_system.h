#pragma once
// Internal to the physics layer (its sources and its benchmark): the Bullet
// world behind the components.
//
// Colliders are gathered into groups, one Bullet object each:
//   - Body: a Rigidbody's btRigidBody, holding the body's solid colliders
//     (its one piece directly when it has one, so fast spheres get swept);
//   - Static: the solid colliders without a body that share a parent, as
//     one compound moved as a whole when the parent moves (a layer);
//   - Trigger: the same for trigger colliders, with no contact response,
//     per parent or per body.
// Each compound child maps back to its collider through `owners`, kept right
// when Bullet fills a removed child's slot with its last one.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"

namespace engine {

class Collider;
class Rigidbody;
struct RaycastHit;

namespace physics_detail {

Vector3& gravitySetting();

// Contacts at most this far apart count as touching: Bullet also keeps
// points a little beyond the surfaces, which must not start a collision.
inline constexpr float kContactSlop = 0.01f;

inline btVector3 toBt(const Vector3& v) {
    return btVector3(v.x, v.y, v.z);
}
inline Vector3 toVec(const btVector3& v) {
    return Vector3(v.x(), v.y(), v.z());
}
inline btQuaternion toBt(const Quaternion& q) {
    return btQuaternion(q.x, q.y, q.z, q.w);
}
inline Quaternion toQuat(const btQuaternion& q) {
    return Quaternion(q.w(), q.x(), q.y(), q.z());
}

// One convex part of a collider, sized at the collider's world scale and
// placed in its local axes.
struct Piece {
    std::unique_ptr<btConvexShape> shape;
    btVector3 offset{0, 0, 0};
};

struct Group;

struct ColliderState {
    explicit ColliderState(Collider* c);
    Collider* collider;
    uint64_t id;  // the collider's instance id: events are ordered by it
    Group* group = nullptr;
    int member = -1;            // index in group->members
    std::vector<int> children;  // the compound child of each piece
    std::vector<Piece> pieces;
    Transform* transform;
    // Pose in the group's frame (before the group's scale) and world scale.
    Vector3 relPos{0, 0, 0};
    Quaternion relRot{1, 0, 0, 0};
    Vector3 builtScale{0, 0, 0};
    bool piecesDirty = true;
    bool queued = false;
};

enum class GroupKind { Body, Static, Trigger };

struct Group {
    struct Owner {
        ColliderState* state;
        int piece;
    };
    // Kept in the group, not behind the state pointer: the sync walks every
    // member of every moving group each step.
    struct Member {
        ColliderState* state;
        Transform* transform;
        Transform* parent;  // its parent when it joined: a new one means a new group
        // Its version less the anchor's when last looked at. Every change
        // bumps the version of the transform changed and of all below it, so
        // this holds while only the anchor and those above it change.
        uint64_t lag;
        bool stale;  // to be measured at the next sync whatever the versions say
    };
    GroupKind kind = GroupKind::Static;
    Transform* anchor = nullptr;  // whose pose the group has; null: the scene root
    Ref<Transform> anchorRef;
    Rigidbody* rigidbody = nullptr;  // Body, or a trigger group riding on a body
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Member> members;
    std::vector<Owner> owners;   // per compound child (one for a direct body shape)
    uint64_t anchorVersion = 0;  // what the Bullet object's pose was taken from
    Vector3 anchorScale{1, 1, 1};
    bool inWorld = false;
    bool anyStale = false;  // some member is stale
    // The broadphase box of a group Bullet leaves asleep, when we set it,
    // and its compound's box in its own frame.
    bool boxKnown = false;
    bool localBoxKnown = false;
    btVector3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
    btVector3 localCenter{0, 0, 0}, localExtent{0, 0, 0};
    // A static or trigger anchor's local rotation as a basis, kept while the
    // rotation stands: a turning tower leaves its layers' own as they were.
    bool localKnown = false;
    Quaternion localRot{1, 0, 0, 0};
    btMatrix3x3 localBasis;
    bool direct = false;  // a body whose one piece is its collision shape
    bool dirty = false;   // a body to rebuild at the next sync
    Vector3 writtenPos{0, 0, 0};
    Quaternion writtenRot{1, 0, 0, 0};

    btRigidBody* body() const { return static_cast<btRigidBody*>(object.get()); }
    bool dynamic() const;
};

inline Group* groupOf(const btCollisionObject* object) {
    return object ? static_cast<Group*>(object->getUserPointer()) : nullptr;
}

// The collider of a compound child; -1 is what Bullet reports for a shape
// that is not a compound.
inline ColliderState* stateAt(const Group& g, int child) {
    if (child < 0) return g.owners.size() == 1 ? g.owners[0].state : nullptr;
    if (static_cast<size_t>(child) < g.owners.size()) return g.owners[static_cast<size_t>(child)].state;
    return nullptr;
}

class PhysicsSystem {
public:
    // The one system, made (and hooked into the frame) on first use.
    static PhysicsSystem& get();
    static PhysicsSystem* existing();

    void colliderLive(Collider* c, bool live);
    void colliderShapeChanged(Collider* c);
    // The trigger flag changed: a new group, and its contacts start afresh.
    void colliderKindChanged(Collider* c);
    void bodyLive(Rigidbody* rb, bool live);
    void bodyKinematicChanged(Rigidbody* rb);
    void bodyMassChanged(Rigidbody* rb);
    void bodyPoseSet(Rigidbody* rb, const Vector3& position, const Quaternion& rotation);

    // Brings Bullet up to date with every transform and component change.
    void sync();
    // One fixed step: sync, integrate, write poses back, deliver events.
    void step(float dt);
    bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, bool hitTriggers,
                 RaycastHit& hit);

    Collider* colliderOf(const btCollisionObject* object, int child) const;

    ~PhysicsSystem();

private:
    struct Touch {
        uint64_t ida, idb;  // ida < idb
        ColliderState* a;
        ColliderState* b;
        bool trigger;
        int firstPoint, pointCount;  // into points_, normals towards a
    };
    struct Touching {
        uint64_t ida, idb;
        Ref<Collider> a, b;
        bool trigger;
    };
    struct PointRecord {
        Vector3 point, normal;
        float separation;
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        bool trigger;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        Vector3 velocityA, velocityB;
        int firstPoint, pointCount;
    };
    struct RawPoint {
        int touch;
        PointRecord record;
    };

    PhysicsSystem();
    static void onShutdown();
    void sceneUnloaded();

    void processPending();
    Group* groupFor(ColliderState& s);
    Group* makeGroup(GroupKind kind, Transform* anchor, Rigidbody* rb);
    void destroyGroup(Group* g);
    void addToWorld(Group* g);
    void removeFromWorld(Group* g);
    void attach(ColliderState& s, Group* g);
    void detach(ColliderState& s);
    void removeChild(Group* g, int index);
    void refreshPresence(Group& g);
    void placeBox(Group& g);
    void queue(ColliderState& s);
    void unqueue(ColliderState& s);
    void queueCollidersBelow(Rigidbody* rb);
    void dropTouching(uint64_t colliderId);

    void measure(const ColliderState& s, const Group& g, Vector3& pos, Quaternion& rot, Vector3& scale) const;
    btTransform childTransform(const Group& g, const ColliderState& s, int piece) const;
    void rebuildPieces(ColliderState& s, const Vector3& scale);
    void anchorPose(const Transform* a, Vector3& pos, Quaternion& rot, Vector3& scale);
    void anchorTransform(Group& g, btTransform& pose, Vector3& scale);
    void poseParent(const Transform* p);
    void syncGroup(Group& g, std::vector<ColliderState*>& regroup);
    void rebuildBody(Group& g);
    void applyMass(Group& g);
    void applyCcd(Group& g);

    void integrate(float dt);
    void writeBack();
    void collectContacts();
    void deliverEvents();
    void deliver(const Event& e, bool sideA);

    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    btEmptyShape emptyShape_;

    std::vector<std::unique_ptr<Group>> groups_;  // creation order, which Bullet sees
    std::map<std::tuple<const Transform*, GroupKind, bool>, Group*> groupIndex_;
    std::vector<Group*> bodies_;  // Body groups in creation order
    std::vector<ColliderState*> pending_;

    struct PairHash {
        size_t operator()(const std::pair<uint64_t, uint64_t>& k) const {
            return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
        }
    };
    std::vector<Touch> touches_;  // this step's, sorted
    std::unordered_map<std::pair<uint64_t, uint64_t>, int, PairHash> touchIndex_;
    std::vector<PointRecord> points_;
    std::vector<RawPoint> rawPoints_;
    std::vector<Touching> touching_;  // the previous step's, sorted
    std::vector<Event> events_;
    // The last anchor parent's world pose, valid within one sync pass.
    struct {
        const Transform* transform = nullptr;
        Vector3 pos, scale;
        Quaternion rot;
        btMatrix3x3 basis;
        btVector3 columns[3];  // of the basis
        btVector3 origin;
    } parentPose_;
    // Scratch space of collectContacts, kept to spare allocations.
    std::vector<int> order_, rank_;
    std::vector<Touch> sorted_;
    std::vector<Touching> now_;
    std::vector<int> hooks_;
};

}  // namespace physics_detail
}  // namespace engine
