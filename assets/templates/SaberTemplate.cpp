/*
 * Builds the saber as a small tree: the root holds the control components, its BladeEmitter child
 * holds the blade's controllers, and below that sit the blade with its trail and the sparks. The
 * blade is built before the controllers because they are handed pointers to its components, and
 * the Saber component comes last because it collects those on the root. Ignition, extinguishing
 * and contact reach the sound manager through bound events. No parts are attached here.
 */
#include <memory>

#include "assets/templates/SaberTemplates.h"
#include "assets/templates/TemplateRegistration.h"
#include "engine/anim/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/audio/SoundManager.h"
#include "game/saber/BladeController.h"
#include "game/saber/BladeEmitter.h"
#include "game/saber/BladeMaterialController.h"
#include "game/saber/BladeSFX.h"
#include "game/saber/BladeTrailController.h"
#include "game/saber/ProjectileReflector.h"
#include "game/saber/RotateAroundAxis.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberCollisionFX.h"
#include "game/saber/SaberMovement.h"
#include "game/saber/SaberPartController.h"
#include "game/saber/SliceKnife.h"

namespace SaberTemplates::detail {
namespace {

using namespace Orvo::Game::Saber;

// A mask with one bit per layer: bit 0 is set, while the saber's own layer 8 would be bit 8, so
// the blade does not spark on its own parts.
constexpr int kSceneryLayers = 1 << 0;  // the blade's sparks show on the default layer

// Plays a sound group through the sound manager, when there is one.
void PlayThroughFacade(const char* group) {
    // The manager is looked up on each call and not kept, so one created after the saber is still
    // found.
    if (auto* sound = Brightforge::Audio::SoundManager::Instance()) sound->PlaySound(group);
}

engine::GameObject& Child(const char* name, engine::Transform& parent) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    go.layer = kSaberLayer;
    return go;
}

// The blade mesh runs from the emitter's point (y 0) to y 1; its y scale is its length.
// Starts dark: scale zero and inactive. It carries the knife, its trigger, the hum and, at
// its tip, the trail.
engine::GameObject& BuildBlade(engine::Transform& emitter) {
    engine::GameObject& blade = Child("Blade", emitter);
    blade.transform().SetLocalScale({});
    // The outline keeps its width up to 0.97 and then closes to a point. As the y scale is the
    // length, a blade scaled to 0.8 has a tip of 0.03 * 0.8 = 0.024.
    blade.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::MeshShapes::Lathe("Blade", {{0.018f, 0}, {0.018f, 0.97f}, {0, 1}}, 12));
    // No material is set here; BuildSaber gives this renderer to the BladeMaterialController.
    blade.AddComponent<engine::MeshRenderer>();
    auto& knife = blade.AddComponent<SliceKnife>();
    auto& trigger = blade.AddComponent<engine::CapsuleCollider>();
    trigger.SetIsTrigger(true);
    trigger.SetDirection(1);
    // Centre 0.5 and height 1 match the mesh's run from 0 to 1. The radius of 0.03 is wider than
    // the drawn 0.018, so the trigger reaches slightly beyond the visible blade.
    trigger.SetCenter({0, 0.5f, 0});
    trigger.SetHeight(1);
    trigger.SetRadius(0.03f);
    auto& hum = blade.AddComponent<Assets::App::Scripts::Behaviours::Saber::Blade::BladeSFX>();
    hum.idleSoundName = "Saber_Idle";
    hum.knife = &knife;
    // The pitch rises from 1 at input 0 to 1.3 at input 1.
    hum.pitchRange = engine::AnimationCurve{{0, 1}, {1, 1.3f}};
    engine::GameObject& tip = Child("Trail", blade.transform());
    // In the blade's own space the tip is at y 1, so the trail follows it as the blade's scale
    // changes.
    tip.transform().SetLocalPosition({0, 1, 0});
    auto& trail = tip.AddComponent<engine::TrailRenderer>();
    trail.time = 0.2f;
    trail.emitting = false;
    blade.SetActive(false);
    return blade;
}

void BuildSaber(engine::GameObject& root) {
    root.layer = kSaberLayer;
    auto& chain = root.AddComponent<SaberPartController>();
    auto& rotator = root.AddComponent<Orvo::Game::RotateAroundAxis>();
    rotator.rotationVector = {0, 45, 0};
    auto& reflector = root.AddComponent<ProjectileReflector>();
    // Starts switched off; the Saber component receives a pointer to it below.
    reflector.SetEnabled(false);
    auto& movement = root.AddComponent<Orvo::Input::SaberMovement>();

    engine::GameObject& emitterObject = Child("BladeEmitter", root.transform());
    engine::GameObject& blade = BuildBlade(emitterObject.transform());
    auto& trail = emitterObject.AddComponent<BladeTrailController>();
    // The blade is already inactive here and the trail sits on its child, so this lookup has to
    // search downwards and include inactive objects.
    trail.bladeTrail = blade.GetComponentInChildren<engine::TrailRenderer>(true);
    auto& emitter = emitterObject.AddComponent<BladeEmitter>();
    emitter.trailController = &trail;
    emitter.bladeTransform = &blade.transform();
    // The handlers capture nothing, so they hold no reference that could outlive its object.
    emitter.OnIgnitionEvent.Bind([] { PlayThroughFacade("Saber_TurnOn"); });
    emitter.OnExtinguishEvent.Bind([] { PlayThroughFacade("Saber_TurnOff"); });
    auto& bladeController = emitterObject.AddComponent<BladeController>();
    bladeController.trailController = &trail;
    bladeController.knife = blade.GetComponent<SliceKnife>();
    bladeController.bladeCollider = blade.GetComponent<engine::CapsuleCollider>();
    bladeController.meshFilter = blade.GetComponent<engine::MeshFilter>();
    // The list has one entry, the mesh the filter already shows.
    bladeController.bladeMeshes = {bladeController.meshFilter->sharedMesh()};
    auto& material = emitterObject.AddComponent<BladeMaterialController>();
    material.meshRenderer = blade.GetComponent<engine::MeshRenderer>();

    auto& contact = emitterObject.AddComponent<SaberCollisionFX>();
    contact.saberBlade = &emitter;
    contact.collisionLayerMask = kSceneryLayers;
    contact.updateSpeed = 0.05f;
    engine::GameObject& sparksObject = Child("Sparks", emitterObject.transform());
    auto& sparks = sparksObject.AddComponent<engine::ParticleSystem>();
    // Without this the sparks would start with the saber and not wait for a contact.
    sparks.main.playOnAwake = false;
    sparks.main.startLifetime = 0.2f;
    sparks.main.maxParticles = 64;
    // At 60 a second living 0.2 seconds, about 12 sparks exist at once, under the limit of 64.
    sparks.emission.rateOverTime = 60;
    contact.collisionParticleSystem = &sparks;
    contact.onCollisionEnter.Bind([] { PlayThroughFacade("MetalCollision"); });

    // These pointers refer to components on the same root, so they share its lifetime.
    auto& saber = root.AddComponent<Saber>();
    saber.partController = &chain;
    saber.rotator = &rotator;
    saber.movement = &movement;
    saber.projectileReflector = &reflector;
}

}  // namespace

void RegisterSaberTemplate() {
    // kSaber is a string_view, which does not convert to a string implicitly.
    engine::Templates::Register(std::string(kSaber), BuildSaber);
}

}  // namespace SaberTemplates::detail
