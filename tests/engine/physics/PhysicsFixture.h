#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

// One fixed step of the engine's default 0.02 s.
inline constexpr float kFixedStep = 0.02f;

// Records every contact callback as "<object>.<Hook>(<other object>)".
struct ContactLog {
    std::vector<std::string> entries;
    std::vector<engine::Collision> collisions;  // of enter and stay, in order

    // Entries whose hook is not a stay.
    std::vector<std::string> Changes() const {
        std::vector<std::string> out;
        for (auto& e : entries)
            if (e.find("Stay(") == std::string::npos) out.push_back(e);
        return out;
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (auto& e : entries)
            n += e == entry;
        return n;
    }
};

class ContactProbe : public engine::Behaviour {
public:
    ContactLog* log = nullptr;
    // Runs after an enter is recorded (trigger or collision), with the other object.
    std::function<void(engine::GameObject& other)> onEnter;

    void OnTriggerEnter(engine::Collider& other) override {
        Add("TriggerEnter", other.gameObject());
        if (onEnter) onEnter(other.gameObject());
    }
    void OnTriggerStay(engine::Collider& other) override { Add("TriggerStay", other.gameObject()); }
    void OnTriggerExit(engine::Collider& other) override { Add("TriggerExit", other.gameObject()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", c.collider->gameObject());
        log->collisions.push_back(c);
        if (onEnter) onEnter(c.collider->gameObject());
    }
    void OnCollisionStay(const engine::Collision& c) override {
        Add("CollisionStay", c.collider->gameObject());
        log->collisions.push_back(c);
    }
    void OnCollisionExit(const engine::Collision& c) override {
        Add("CollisionExit", c.collider->gameObject());
    }

private:
    void Add(const char* hook, const engine::GameObject& other) {
        log->entries.push_back(gameObject().name + "." + hook + "(" + other.name + ")");
    }
};

inline ContactProbe& AddProbe(engine::GameObject& go, ContactLog& log) {
    auto& probe = go.AddComponent<ContactProbe>();
    probe.log = &log;
    return probe;
}

inline engine::GameObject& MakeObject(const std::string& name, engine::Vector3 position,
                                      engine::Transform* parent = nullptr) {
    engine::GameObject& go = engine::GameObject::Create(name, parent);
    go.transform().SetPosition(position);
    return go;
}

inline engine::BoxCollider& AddBox(engine::GameObject& go, engine::Vector3 size = {1, 1, 1},
                                   bool trigger = false) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

inline engine::SphereCollider& AddSphere(engine::GameObject& go, float radius = 0.5f,
                                         bool trigger = false) {
    auto& sphere = go.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    sphere.SetIsTrigger(trigger);
    return sphere;
}

inline engine::Rigidbody& AddBody(engine::GameObject& go, bool kinematic = false,
                                  bool gravity = true) {
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.SetIsKinematic(kinematic);
    rb.SetUseGravity(gravity);
    return rb;
}

// A unit cube as a mesh: 8 corners, 12 outward-facing triangles.
inline std::shared_ptr<const engine::Mesh> CubeMesh(float half = 0.5f) {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < 8; ++i)
        mesh->vertices.push_back(
            {(i & 1) ? half : -half, (i & 2) ? half : -half, (i & 4) ? half : -half});
    mesh->SetTriangles({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                        2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5},
                       0);
    return mesh;
}

// A square floor of side 2 at y = 0 whose front faces look up.
inline std::shared_ptr<const engine::Mesh> FloorMesh() {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

// A flat floor at y = 0 made of `cells` x `cells` squares of side 1 (two triangles each),
// centred on the origin, front faces up: its inner edges run along whole and half units.
inline std::shared_ptr<const engine::Mesh> GridFloorMesh(int cells = 8) {
    auto mesh = std::make_shared<engine::Mesh>();
    float start = -cells / 2.0f;
    for (int i = 0; i <= cells; ++i)
        for (int j = 0; j <= cells; ++j)
            mesh->vertices.push_back({start + i, 0, start + j});
    std::vector<int> triangles;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            int a = i * (cells + 1) + j, b = a + 1, c = a + cells + 2, d = a + cells + 1;
            triangles.insert(triangles.end(), {a, b, c, a, c, d});
        }
    }
    mesh->SetTriangles(std::move(triangles), 0);
    return mesh;
}
