#pragma once

// Level objects for the slice-game tests: a target made from its template (so that its cut
// halves carry its components), the saber's knife on a kinematic body, and an enemy with
// limbs.

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "game/saber/SliceKnife.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/damage/SliceableObject.h"
#include "game/slice/enemies/EnemyBase.h"
#include "game/slice/enemies/EnemyLimb.h"

namespace slicetest {

inline constexpr float kFixedStep = 0.02f;

// A square column about one unit across and one high, standing on its pivot.
inline std::shared_ptr<engine::Mesh> Crate() {
    static std::shared_ptr<engine::Mesh> mesh =
        engine::MeshShapes::Lathe("Crate", {{0.7f, 0}, {0.7f, 1}}, 4);
    return mesh;
}

// Registers the template "SliceTestTarget<health>": a crate with a trigger box, a sliceable
// object and a target of that health.
inline std::string TargetTemplate(int health) {
    std::string name = "SliceTestTarget" + std::to_string(health);
    engine::Templates::Register(name, [health](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>().SetSharedMesh(Crate());
        root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(
            std::make_shared<engine::Material>("Standard", "Crate"));
        auto& box = root.AddComponent<engine::BoxCollider>();
        box.SetCenter({0, 0.5f, 0});
        box.SetIsTrigger(true);
        root.AddComponent<Orvo::Game::SliceableObject>();
        root.AddComponent<Orvo::Game::DamageableSliceable>().damageable.maxHealth = health;
    });
    return name;
}

inline Orvo::Game::DamageableSliceable& MakeTarget(engine::Vector3 position, int health = 1) {
    engine::GameObject& go = *engine::Instantiate(TargetTemplate(health));
    go.transform().SetPosition(position);
    return *go.GetComponent<Orvo::Game::DamageableSliceable>();
}

// A player of `health`, made inactive so that it wakes with that maximum.
inline Orvo::Game::Saber::Player& MakePlayer(int health, const std::string& name = "Player") {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.SetActive(false);
    auto& player = go.AddComponent<Orvo::Game::Saber::Player>();
    player.damageable.maxHealth = health;
    go.SetActive(true);
    return player;
}

// The saber's knife: a thin upright box on a kinematic body, its blade along +y.
inline Orvo::Game::Saber::SliceKnife& MakeKnife(engine::Vector3 position) {
    engine::GameObject& go = engine::GameObject::Create("Knife");
    go.transform().SetPosition(position);
    go.AddComponent<engine::BoxCollider>().SetSize({0.1f, 2, 0.1f});
    go.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    return go.AddComponent<Orvo::Game::Saber::SliceKnife>();
}

// An enemy with a body collider and `limbs` limb colliders around it.
inline Orvo::Game::EnemyBase& MakeEnemy(const std::string& name, engine::Vector3 position,
                                        int limbs = 0) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(position);
    go.AddComponent<engine::SphereCollider>();
    auto& enemy = go.AddComponent<Orvo::Game::EnemyBase>();
    for (int i = 0; i < limbs; ++i) {
        engine::GameObject& limb = engine::GameObject::Create("Limb", &go.transform());
        limb.transform().SetLocalPosition({0.3f * static_cast<float>(i + 1), 0, 0});
        limb.AddComponent<engine::SphereCollider>();
        limb.AddComponent<Orvo::Game::EnemyLimb>().enemy = &enemy;
    }
    return enemy;
}

}  // namespace slicetest
