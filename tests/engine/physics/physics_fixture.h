#pragma once
// Shared pieces of the physics tests: a ball, ring layers of twelve hull
// sectors around a pillar (the tower's shape), and a recorder of events.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "tests/support/test_world.h"

namespace physics_test {

using namespace engine;

inline constexpr float kDt = 0.02f;
inline constexpr float kInner = 1.f;
inline constexpr float kOuter = 3.f;
inline constexpr float kThickness = 0.5f;
inline constexpr float kTop = kThickness / 2;

// A point at `angle` degrees round the pillar: (r cos a, y, r sin a).
inline Vector3 onRing(float angle, float radius, float y) {
    float a = angle * Mathf::Deg2Rad;
    return {radius * std::cos(a), y, radius * std::sin(a)};
}

// A ring sector from a0 to a1 degrees, centred on y = 0, the way a mesh
// gives it: the arcs subdivided, every corner repeated for its faces.
inline std::vector<Vector3> sectorPoints(float a0, float a1, float thickness = kThickness) {
    std::vector<Vector3> pts;
    const int steps = 6;
    for (int face = 0; face < 2; ++face)
        for (int k = 0; k <= steps; ++k) {
            float a = a0 + (a1 - a0) * static_cast<float>(k) / steps;
            for (float r : {kInner, kOuter})
                for (float y : {-thickness / 2, thickness / 2}) pts.push_back(onRing(a, r, y));
        }
    return pts;
}

struct Event {
    std::string kind;   // "enter", "stay", "exit", "trigger-enter", "trigger-exit"
    std::string other;  // the other collider's object name
    std::string otherTag;
    Vector3 normal{0, 0, 0};
    Vector3 relativeVelocity{0, 0, 0};
    int contacts = 0;
    int frame = 0;
};

class Recorder : public Behaviour {
public:
    std::vector<Event> events;
    std::function<void(const Collision&)> onEnter;
    std::function<void(Collider*)> onTrigger;
    std::function<void()> onLateUpdate;
    std::function<void()> onUpdate;

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    int count(const std::string& kind, const std::string& other) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind && e.other == other;
        return n;
    }
    const Event* first(const std::string& kind) const {
        for (auto& e : events)
            if (e.kind == kind) return &e;
        return nullptr;
    }

    void OnCollisionEnter(const Collision& c) override {
        add("enter", c);
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay(const Collision& c) override { add("stay", c); }
    void OnCollisionExit(const Collision& c) override { add("exit", c); }
    void OnTriggerEnter(Collider* other) override {
        events.push_back(
            {"trigger-enter", other->gameObject()->name(), other->tag(), {}, {}, 0, Time::frameCount()});
        if (onTrigger) onTrigger(other);
    }
    void OnTriggerExit(Collider* other) override {
        events.push_back(
            {"trigger-exit", other->gameObject()->name(), other->tag(), {}, {}, 0, Time::frameCount()});
    }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }

private:
    void add(const char* kind, const Collision& c) {
        Event e{kind,
                c.gameObject() ? c.gameObject()->name() : "",
                c.collider ? c.collider->tag() : "",
                {},
                c.relativeVelocity,
                c.contactCount(),
                Time::frameCount()};
        if (c.contactCount() > 0) e.normal = c.GetContact(0).normal;
        events.push_back(e);
    }
};

// Turns its object about the vertical axis every frame.
class Turner : public Behaviour {
public:
    float degreesPerSecond = 0;
    void Update() override { transform()->Rotate(Vector3(0, degreesPerSecond * Time::deltaTime(), 0)); }
};

struct Ball {
    GameObject* go;
    Rigidbody* rb;
    SphereCollider* collider;
    Recorder* recorder;
    std::shared_ptr<PhysicMaterial> material;
};

class PhysicsTest : public testsupport::WorldTest {
protected:
    // Exactly one fixed step per frame.
    void stepFixed(int frames = 1) { World::Get().Step(frames, kDt); }

    Ball makeBall(const Vector3& position, float radius = 0.5f, float bounciness = 0.f) {
        Ball b;
        b.go = GameObject::Create("Ball");
        b.go->setTag("mc");
        b.go->transform()->setPosition(position);
        b.collider = b.go->AddComponent<SphereCollider>();
        b.collider->setRadius(radius);
        b.material = std::make_shared<PhysicMaterial>("ball");
        b.material->bounciness = bounciness;
        b.collider->setSharedMaterial(b.material);
        b.rb = b.go->AddComponent<Rigidbody>();
        b.rb->setConstraints(RigidbodyConstraints::FreezeRotation);
        b.recorder = b.go->AddComponent<Recorder>();
        return b;
    }

    // A ring layer at height y; `missing` sectors are left out (gaps). Sector
    // i spans 30 i to 30 i + 30 degrees and is named "Sector i".
    GameObject* makeLayer(float y, std::vector<int> missing = {}, Transform* parent = nullptr,
                          const std::string& name = "Layer") {
        GameObject* layer = GameObject::Create(name, parent);
        layer->transform()->setLocalPosition(Vector3(0, y, 0));
        for (int i = 0; i < 12; ++i) {
            if (std::find(missing.begin(), missing.end(), i) != missing.end()) continue;
            GameObject* piece = GameObject::Create("Sector " + std::to_string(i), layer->transform());
            piece->AddComponent<MeshCollider>()->setPoints(sectorPoints(30.f * i, 30.f * i + 30.f));
        }
        return layer;
    }

    static Collider* sector(GameObject* layer, int i) {
        Transform* t = layer->transform()->Find("Sector " + std::to_string(i));
        return t ? t->gameObject()->GetComponent<Collider>() : nullptr;
    }
};

}  // namespace physics_test
