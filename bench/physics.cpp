// The tower the game turns: a ball bouncing on top of 60 layers of 12 hull
// sectors, the whole tower turning a little every step. Our physics layer
// (transform sync, the Bullet step, contact events to a script) against the
// same world written directly on Bullet, in one run. The goal: ours within
// 1.3 times bare Bullet and 15 us a step or less.
#include "engine/physics/physics.h"

#include <LinearMath/btConvexHullComputer.h>
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace {

using namespace engine;

constexpr int kLayers = 60;
constexpr int kSectors = 12;
constexpr float kSpacing = 4.f;
constexpr float kDt = 0.02f;
constexpr float kTurn = 1.5f;  // degrees a step
// Upward speed the ball gets at each landing. In Bouncer it is also the limit below which an enter
// counts as a landing.
constexpr float kKick = 8.f;
constexpr float kHullMargin = 0.02f;

// The angle is in degrees and runs from +x towards +z: onRing(105, 2, 2) is about (-0.52, 2,
// 1.93).
Vector3 onRing(float angle, float radius, float y) {
    float a = angle * Mathf::Deg2Rad;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A ring sector as a mesh gives it: arcs subdivided, corners repeated.
std::vector<Vector3> sectorPoints(float a0, float a1) {
    // Seven arc positions, two radii and two heights give 28 distinct corners. The face loop adds
    // them twice, so the hull builder gets 56 points and has to merge the duplicates. Both end
    // angles are included, so neighbouring sectors share an edge.
    std::vector<Vector3> pts;
    for (int face = 0; face < 2; ++face)
        for (int k = 0; k <= 6; ++k) {
            float a = a0 + (a1 - a0) * static_cast<float>(k) / 6;
            for (float r : {1.f, 3.f})
                for (float y : {-0.25f, 0.25f}) pts.push_back(onRing(a, r, y));
        }
    return pts;
}

class Bouncer : public Behaviour {
public:
    Rigidbody* rb = nullptr;
    int bounces = 0;
    void OnCollisionEnter(const Collision&) override {
        // Landing across a sector edge gives two enters; count the landing once.
        if (rb->velocity().y < kKick) ++bounces;
        // The speed is replaced, not added to, so every bounce starts alike whatever the fall was.
        // It also makes the count above work: the second enter of one landing finds y at kKick,
        // which is not below it.
        rb->setVelocity(Vector3(0, kKick, 0));
    }
};

// The pointers are borrowed: the objects belong to the World, and its Shutdown in the destructor
// ends them. The constructor shuts the World down first, so nothing from an earlier benchmark is
// simulated too.
struct OurTower {
    GameObject* tower;
    Bouncer* bouncer;
    OurTower() {
        log::setQuiet(true);
        World::Get().Shutdown();
        tower = GameObject::Create("Tower");
        for (int l = 0; l < kLayers; ++l) {
            GameObject* layer = GameObject::Create("Layer", tower->transform());
            // Layer 0 is at the top, at y = 0, and the others hang below it, so the ball meets
            // only the first layer while the broadphase still carries all 60.
            layer->transform()->setLocalPosition(Vector3(0, -kSpacing * l, 0));
            layer->transform()->setLocalEulerAngles(Vector3(0, 17.f * l, 0));
            for (int s = 0; s < kSectors; ++s) {
                GameObject* piece = GameObject::Create("Sector", layer->transform());
                // Twelve spans of 30 degrees close the ring: the last runs from 330 to 360.
                piece->AddComponent<MeshCollider>()->setPoints(sectorPoints(30.f * s, 30.f * s + 30.f));
            }
        }
        GameObject* ball = GameObject::Create("Ball");
        // The middle of sector 3 (90 to 120 degrees), halfway between the radii 1 and 3. The
        // ball's underside starts at 1.5 and the layer's top is at 0.25, so it falls 1.25 before
        // the first contact.
        ball->transform()->setPosition(onRing(105, 2, 2));
        ball->AddComponent<SphereCollider>()->setRadius(0.5f);
        auto* rb = ball->AddComponent<Rigidbody>();
        rb->setConstraints(RigidbodyConstraints::FreezeRotation);
        bouncer = ball->AddComponent<Bouncer>();
        // OnCollisionEnter uses rb without a check, so it must be set before the first step.
        bouncer->rb = rb;
    }
    ~OurTower() { World::Get().Shutdown(); }
    void step() {
        // Only the root is turned; the 720 colliders follow through the hierarchy. The physics
        // system is then stepped directly, without World::Step, so the rest of a frame is not in
        // the measured time.
        tower->transform()->Rotate(Vector3(0, kTurn, 0));
        physics_detail::PhysicsSystem::get().step(kDt);
    }
};

// The same world by hand: one static compound per layer moved with its
// AABB updated, the ball swept, and its bounce set on a new contact.
struct BareTower {
    // The order of these members matters: the world keeps pointers to the four before it, and
    // members are destroyed in reverse order, so the world goes before them.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // Bullet does not own shapes or objects. These vectors keep them alive for as long as the
    // compounds and the world point at them.
    std::vector<std::unique_ptr<btConvexHullShape>> hulls;
    std::vector<std::unique_ptr<btCompoundShape>> compounds;
    std::vector<std::unique_ptr<btCollisionObject>> layers;
    btSphereShape sphere{0.5f};
    std::unique_ptr<btRigidBody> ball;
    float angle = 0;
    bool touching = false;
    int bounces = 0;

    BareTower() {
        world.setGravity(btVector3(0, -9.81f, 0));
        // Bullet now refreshes the AABBs of active objects only. The layers are marked as
        // sleeping, so step() has to update theirs itself.
        world.setForceUpdateAllAabbs(false);
        for (int l = 0; l < kLayers; ++l) {
            auto compound = std::make_unique<btCompoundShape>(true, kSectors);
            for (int s = 0; s < kSectors; ++s) {
                std::vector<Vector3> pts = sectorPoints(30.f * s, 30.f * s + 30.f);
                btConvexHullComputer hc;
                // The hull is shrunk by up to the margin, and the call returns the shrink it
                // really applied. Setting that value as the shape's margin below brings the outer
                // surface back to the original size. The stride lets Bullet read x, y and z
                // straight out of the Vector3 array.
                btScalar applied = hc.compute(&pts[0].x, static_cast<int>(sizeof(Vector3)),
                                              static_cast<int>(pts.size()), kHullMargin, 0.25f);
                auto hull = std::make_unique<btConvexHullShape>();
                // With false, addPoint skips the bounds update for each point; recalcLocalAabb
                // below does it once for all.
                for (int i = 0; i < hc.vertices.size(); ++i) hull->addPoint(hc.vertices[i], false);
                hull->setMargin(applied);
                hull->recalcLocalAabb();
                compound->addChildShape(btTransform::getIdentity(), hull.get());
                hulls.push_back(std::move(hull));
            }
            auto object = std::make_unique<btCollisionObject>();
            object->setCollisionShape(compound.get());
            object->setWorldTransform(pose(l));
            object->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(object.get());
            compounds.push_back(std::move(compound));
            layers.push_back(std::move(object));
        }
        btVector3 inertia;
        sphere.calculateLocalInertia(1, inertia);
        // Mass 1 and no motion state, so the start pose is set on the body itself, before it joins
        // the world.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &sphere, inertia);
        ball = std::make_unique<btRigidBody>(info);
        Vector3 p = onRing(105, 2, 2);
        ball->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        // No turning, as FreezeRotation does in OurTower.
        ball->setAngularFactor(0);
        ball->setActivationState(DISABLE_DEACTIVATION);
        ball->setCcdSweptSphereRadius(0.45f);
        // The sweep starts only when one step moves the ball more than 0.225, which at 0.02 s a
        // step means faster than 11.25 units a second.
        ball->setCcdMotionThreshold(0.225f);
        world.addRigidBody(ball.get());
    }
    ~BareTower() {
        // The objects are declared after the world and so die before it. They must be taken out
        // here, or the world's own destructor would walk dangling pointers.
        world.removeRigidBody(ball.get());
        for (auto& o : layers) world.removeCollisionObject(o.get());
    }
    btTransform pose(int l) const {
        // The same pose as in OurTower: at angle 0, layer 2 is turned 34 degrees and lies at y =
        // -8.
        btQuaternion q(btVector3(0, 1, 0), (angle + 17.f * l) * Mathf::Deg2Rad);
        return btTransform(q, btVector3(0, -kSpacing * l, 0));
    }
    void step() {
        angle += kTurn;
        for (int l = 0; l < kLayers; ++l) {
            layers[l]->setWorldTransform(pose(l));
            world.updateSingleAabb(layers[l].get());
        }
        // With 0 substeps Bullet advances by exactly the time given, in one step, without
        // collecting or interpolating time.
        world.stepSimulation(kDt, 0, kDt);
        bool now = false;
        for (int i = 0; i < dispatcher.getNumManifolds() && !now; ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            if (m->getBody0() != ball.get() && m->getBody1() != ball.get()) continue;
            // A manifold can exist while the shapes are merely near each other, so a contact
            // counts only when the gap is at most 0.01.
            for (int j = 0; j < m->getNumContacts(); ++j)
                if (m->getContactPoint(j).getDistance() <= 0.01f) now = true;
        }
        // Only the change from apart to touching kicks the ball; contact lasting over several
        // steps is one bounce.
        if (now && !touching) {
            ball->setLinearVelocity(btVector3(0, kKick, 0));
            ++bounces;
        }
        touching = now;
    }
};

void BM_OurStep(benchmark::State& state) {
    OurTower t;
    // 100 steps are 2 s of simulated time, enough for the ball to land and start bouncing. The
    // bounces counted until then are subtracted below.
    for (int i = 0; i < 100; ++i) t.step();
    int before = t.bouncer->bounces;
    for (auto _ : state) t.step();
    // Bounces per simulated second, not per real second: 1000 iterations are 20 s. The figure
    // should be close to that of the bare world, or the two benchmarks are not doing the same
    // work.
    state.counters["bounces/s"] =
        benchmark::Counter(static_cast<double>(t.bouncer->bounces - before) / (state.iterations() * kDt));
}
BENCHMARK(BM_OurStep);

void BM_BareBulletStep(benchmark::State& state) {
    BareTower t;
    for (int i = 0; i < 100; ++i) t.step();
    int before = t.bounces;
    for (auto _ : state) t.step();
    state.counters["bounces/s"] =
        benchmark::Counter(static_cast<double>(t.bounces - before) / (state.iterations() * kDt));
}
BENCHMARK(BM_BareBulletStep);

// The shares of ours that are the engine core's transform work: turning
// the root marks 780 transforms; reading the 60 layers' world poses then
// recomputes their matrices (which a rendered frame needs anyway).
void BM_CoreRotateOnly(benchmark::State& state) {
    OurTower t;
    for (int i = 0; i < 100; ++i) t.step();
    // Nothing reads a pose inside the loop, so the cost of recomputing matrices shows only in the
    // next benchmark.
    for (auto _ : state) t.tower->transform()->Rotate(Vector3(0, kTurn, 0));
}
BENCHMARK(BM_CoreRotateOnly);

void BM_CoreRotateAndPoses(benchmark::State& state) {
    OurTower t;
    for (int i = 0; i < 100; ++i) t.step();
    for (auto _ : state) {
        t.tower->transform()->Rotate(Vector3(0, kTurn, 0));
        // The root's direct children are the 60 layers, so no sector's pose is asked for.
        // DoNotOptimize keeps the compiler from dropping the unused reads.
        for (Transform* layer : t.tower->transform()->children()) benchmark::DoNotOptimize(layer->position());
    }
}
BENCHMARK(BM_CoreRotateAndPoses);

}  // namespace
