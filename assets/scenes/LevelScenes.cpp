/*
 * Builds the playable levels in code and registers each under its scene name, so that loading a
 * scene runs BuildLevel with that scene's layout. BuildLevel lays the rail first, because the
 * crates and the level end are placed by distance along it. The cart carries the proximity volume,
 * the camera, the player and, through the camera, the saber. The SliceGameController is then given
 * pointers to these parts and the list of crates, and healthbars are built once that list is
 * filled. CheckContentScenes stands apart and compares the scene names used by the loaded content
 * with the registered ones.
 */
#include <string_view>
#include <vector>

#include "assets/scenes/LevelScene.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/SaberTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/DollyCart.h"
#include "engine/rig/SmoothPathComponent.h"
#include "engine/rig/VirtualCamera.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/PlanetLibrary.h"
#include "game/saber/Saber.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/damage/SliceableObject.h"
#include "game/slice/input/SaberInputController.h"
#include "game/slice/level/LevelCompleteTrigger.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/level/TriggerEvents.h"
#include "game/slice/rails/DollyController.h"
#include "game/slice/rails/ProximityDollyController.h"
#include "game/slice/rails/ProximityLookAtController.h"
#include "game/slice/rails/ProximityTarget.h"
#include "game/slice/rails/TargetProximityController.h"
#include "game/slice/time/ProximityTimeController.h"

namespace Scenes {
namespace {

using engine::GameObject;
using engine::Vector3;
using namespace Orvo::Game;

struct LevelScene {
    std::string_view name;
    LevelLayout layout;
};

// The level scenes of the built-in content (its planets' levels and the orders' bonus levels).
constexpr LevelScene kLevelScenes[] = {
    {"Level_Verdis_1", {3, 6}},     {"Level_Verdis_2", {4, 8}},
    {"Level_Verdis_3", {4, 9}},     {"Level_Verdis_4", {5, 10}},
    {"Level_Verdis_5", {5, 12}},    {"Level_Pyrrhos_1", {4, 10}},
    {"Level_Pyrrhos_2", {5, 11}},   {"Level_Pyrrhos_3", {5, 12}},
    {"Level_Pyrrhos_4", {6, 13}},   {"Level_Pyrrhos_5", {6, 14}},
    {"Level_Frostmere_1", {5, 12}}, {"Level_Frostmere_2", {6, 13}},
    {"Level_Frostmere_3", {6, 14}}, {"Level_Frostmere_4", {7, 15}},
    {"Level_Frostmere_5", {7, 16}}, {"Level_Test_Targets", {3, 20}},
    {"Level_Test_Enemies", {3, 6}}, {"Level_Test_Projectiles", {3, 6}},
    {"Bonus_Scout", {3, 6}},        {"Bonus_Duelist", {3, 6}},
    {"Bonus_Smuggler", {3, 6}},     {"Bonus_Archivist", {3, 6}},
};

constexpr float kLeg = 12;           // length of each straight run of the rail
constexpr float kTargetSide = 0.7f;  // crates stand this far beside the rail, within a sweep
constexpr float kEyeHeight = 1.6f;
// The rail runs straight for this far before a target, so the target comes into view ahead of
// the cart and within a sweep's reach rather than beside a turn.
constexpr float kSightLine = 3.5f;
// 0.99 is the cosine of about 8 degrees, so two sampled directions that differ by more than that
// fail the test in StraightBefore.
constexpr float kStraight = 0.99f;  // cosine of the largest turn that still counts as straight

// Registers the crate's builder once; later level loads find it and return early. The lambda
// captures the mesh and the material, so crates made from the template share them, and changing
// that material in place would change it for all of them.
void RegisterTargetTemplate() {
    if (engine::Templates::IsRegistered(kLevelTarget)) return;
    auto mesh = engine::MeshShapes::Lathe("Crate", {{0.35f, 0}, {0.35f, 0.7f}}, 4);
    auto material = std::make_shared<engine::Material>("Standard", "Crate");
    engine::Templates::Register(std::string(kLevelTarget), [mesh, material](GameObject& root) {
        root.layer = kTargetLayer;
        root.AddComponent<engine::MeshFilter>().SetSharedMesh(mesh);
        root.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
        auto& box = root.AddComponent<engine::BoxCollider>();
        // The mesh rises from the object's origin to 0.7, so the box is centred at half that
        // height to cover the same span.
        box.SetCenter({0, 0.35f, 0});
        box.SetSize({0.7f, 0.7f, 0.7f});
        box.SetIsTrigger(true);
        root.AddComponent<SliceableObject>();
        root.AddComponent<DamageableSliceable>();
        root.AddComponent<ProximityTarget>();
    });
}

// Straight runs joined by turns of 45 degrees, alternately right and left.
std::vector<engine::PathWaypoint> RailWaypoints(int corners) {
    // Starts at the origin and adds corners + 1 points, which leaves as many bends as corners
    // between the two ends. With corners = 3 the points in x and z are (0, 0), (0, 12), (8.4, 24),
    // (0, 36) and (8.4, 48): each left run undoes the right run before it, so the rail does not
    // drift sideways.
    std::vector<engine::PathWaypoint> points{{{0, 0, 0}}};
    Vector3 at{0, 0, 0};
    for (int i = 0; i <= corners; ++i) {
        const float side = i == 0 ? 0.0f : (i % 2 ? 1.0f : -1.0f);
        at = at + Vector3{side * kLeg * 0.7f, 0, kLeg};
        points.push_back({at});
    }
    return points;
}

// Puts the finish at the end of the rail. The box reaches 2 units from that point along each axis,
// so the cart meets it shortly before the rail runs out. The mask holds only the cart layer's bit,
// which keeps other layers from finishing the level.
void BuildLevelComplete(Vector3 end) {
    GameObject& levelEnd = GameObject::Create("LevelComplete");
    levelEnd.transform().SetPosition(end);
    auto& box = levelEnd.AddComponent<engine::BoxCollider>();
    box.SetSize({4, 4, 4});
    box.SetIsTrigger(true);
    auto& trigger = levelEnd.AddComponent<Saber::LevelCompleteTrigger>();
    auto& relay = levelEnd.AddComponent<Orvo::Behaviours::TriggerEvents>();
    relay.triggerMask = 1 << kCartLayer;
    relay.triggerEnterEvent.Bind(trigger, [](Saber::LevelCompleteTrigger& t, engine::Collider&) {
        t.TriggerLevelComplete();
    });
}

// The one-finger control's anchor: the finger's screen fractions span about 1.4 by 2.4 units
// at 1.2 to 1.6 units in front of the camera; the idle pose rests low and right.
Orvo::Input::SaberInputController& BuildSaberControl(engine::Transform& camera) {
    GameObject& anchor = GameObject::Create("SaberAnchor");
    // The anchor has no parent, so the camera-relative point is turned into a world position once,
    // here. BuildLevel hangs the saber under the camera at the same offset, so the two start
    // together.
    anchor.transform().SetPosition(camera.TransformPoint({0.3f, -0.4f, 0.8f}));
    auto& body = anchor.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& input = anchor.AddComponent<Orvo::Input::SaberInputController>();
    input.handleOffset = {0, -0.4f, 0};
    // A finger at the middle of the screen, fractions 0.5 and 0.5, gives x = 0 and y = -0.2; at 1
    // and 1 the offsets are 0.7 and 1.
    input.offsetXCurve = engine::AnimationCurve::Linear(0, -0.7f, 1, 0.7f);
    input.offsetYCurve = engine::AnimationCurve::Linear(0, -1.4f, 1, 1);
    input.offsetZCurve = engine::AnimationCurve::Linear(0, 1.6f, 2, 1.2f);
    input.lookAtTargetOffset = 4;
    input.idleTransformOffsets = {{{0.75f, 0.2f, 1}, {-20, 0, -15}}};
    return input;
}

// Time runs at a third of its speed for a slow-motion source at the player, and normally
// from 6 units away.
void BuildTimeControl(engine::Transform& cart) {
    GameObject& time = GameObject::Create("ProximityTime", &cart);
    auto& proximity = time.AddComponent<Orvo::Game::GameTime::ProximityTimeController>();
    proximity.timeCurve = engine::AnimationCurve::EaseInOut(0, 0.33f, 6, 1);
    proximity.centerOffset = {0, kEyeHeight, 0};
}

// The nearest distance at or before `along` (and past the rail's first units) from which the
// rail runs straight back for kSightLine; `along` itself when there is none.
float StraightBefore(const engine::SmoothPathComponent& path, float along) {
    auto tangent = [&path](float at) {
        return path.EvaluateTangent(at, engine::PositionUnits::Distance).Normalized();
    };
    // Steps back half a unit at a time and compares only the directions at the two ends of the
    // sight line. For along = 6 it tests 6 against 2.5, then 5.5 against 2, and so on down to 3.5
    // against 0, so it never samples before the rail's start.
    for (float at = along; at - kSightLine >= 0; at -= 0.5f)
        if (Vector3::Dot(tangent(at), tangent(at - kSightLine)) > kStraight) return at;
    // Reached when no tested stretch was straight, or when along is under 3.5 and the loop never
    // ran.
    return along;
}

// The level camera shows a virtual camera that rides with the cart at eye height and aims at
// the look-at point. The point is held 5 units ahead of the cart (not behind it), near enough
// that the turn toward a crate beside the rail keeps it in view while the saber reaches it.
engine::Transform& BuildLevelCamera(engine::DollyCart& cart) {
    engine::Transform& rig = cart.transform();
    GameObject& camera = GameObject::Create("LevelCamera", &rig);
    camera.transform().SetLocalPosition({0, kEyeHeight, 0});
    auto& cameras = camera.AddComponent<Orvo::Cameras::CameraManager>();
    cameras.mainCamera = &camera.AddComponent<engine::Camera>();
    cameras.cameraBrain = &camera.AddComponent<engine::CameraBrain>();

    GameObject& point = GameObject::Create("LookAtPoint");
    auto& lookAt = GameObject::Create("CameraLookAt").AddComponent<ProximityLookAtController>();
    lookAt.cart = &cart;
    lookAt.targetLookAt = &point.transform();
    lookAt.lookAtTargetZOffset = 5;

    GameObject& virtualObject = GameObject::Create("LevelVirtualCamera", &rig);
    // The same offset as the real camera's. Change the two together: the saber hangs from the real
    // camera, while the aim is worked out from this one.
    virtualObject.transform().SetLocalPosition({0, kEyeHeight, 0});
    auto& view = virtualObject.AddComponent<engine::VirtualCamera>();
    view.lookAt = &point.transform();
    view.aim = engine::VirtualCamera::Aim::LookAt;
    return camera.transform();
}

}  // namespace

// The order of the steps matters: the crate template must be registered before crates are
// instantiated, the waypoints set before the path is measured, and the camera built before the
// saber and its control, which are placed relative to it.
void BuildLevel(const LevelLayout& layout) {
    RegisterTargetTemplate();
    GameObject& rail = GameObject::Create("Rail");
    auto& path = rail.AddComponent<engine::SmoothPathComponent>();
    path.SetWaypoints(RailWaypoints(layout.corners));

    GameObject& cartObject = GameObject::Create("DollyCart", &rail.transform());
    cartObject.layer = kCartLayer;
    auto& cart = cartObject.AddComponent<engine::DollyCart>();
    cart.path = &path;
    // Cart positions are distances along the path, the same unit that places the crates and the
    // level end.
    cart.positionUnits = engine::PositionUnits::Distance;
    cartObject.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    cartObject.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& dolly = rail.AddComponent<DollyController>();
    dolly.cornerMultipler = engine::AnimationCurve::Linear(0, 1, 1, 0.6f);
    rail.AddComponent<ProximityDollyController>();

    GameObject& volumeObject = GameObject::Create("ProximityVolume", &cartObject.transform());
    volumeObject.layer = kProximityLayer;
    auto& sphere = volumeObject.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(4);
    sphere.SetIsTrigger(true);
    auto& volume = volumeObject.AddComponent<TargetProximityController>();
    auto& relay = volumeObject.AddComponent<Orvo::Behaviours::TriggerEvents>();
    relay.triggerMask = 1 << kTargetLayer;
    relay.triggerEnterEvent.Bind(volume, &TargetProximityController::OnTargetTriggerEnter);
    relay.triggerExitEvent.Bind(volume, &TargetProximityController::OnTargetTriggerExit);

    engine::Transform& camera = BuildLevelCamera(cart);
    BuildTimeControl(cartObject.transform());
    GameObject& playerObject = GameObject::Create("Player", &cartObject.transform());
    playerObject.tag = "Player";
    auto& player = playerObject.AddComponent<Saber::Player>();
    player.damageable.maxHealth = 3;
    GameObject* saberObject = engine::Instantiate(SaberTemplates::kSaber, &camera);
    // The null checks let the level be built without a saber; controller.saber then keeps its
    // default.
    if (saberObject) saberObject->transform().SetLocalPosition({0.3f, -0.4f, 0.8f});

    auto& controller =
        GameObject::Create("SliceGameController").AddComponent<Saber::SliceGameController>();
    controller.player = &player;
    controller.dollyController = &dolly;
    if (saberObject) controller.saber = saberObject->GetComponent<Saber::Saber>();
    controller.saberInputController = &BuildSaberControl(camera);

    const float length = path.PathLength();
    // The planned distances run from 6 to just under length - 4, and StraightBefore only ever
    // moves them back. With a length of 60 and 5 targets they are 6, 16, 26, 36 and 46, which
    // keeps the crates clear of the level end.
    for (int i = 0; i < layout.targets; ++i) {
        // Spread over the rail between its first few units and the level end.
        const float along = StraightBefore(
            path, 6 + (length - 10) * static_cast<float>(i) / std::max(1, layout.targets));
        const Vector3 point = path.EvaluatePosition(along, engine::PositionUnits::Distance);
        const Vector3 forward =
            path.EvaluateTangent(along, engine::PositionUnits::Distance).Normalized();
        // Up crossed with forward points right: for a rail along z it gives x. Even crates stand
        // on the right and odd ones on the left, whichever way the rail is heading.
        const Vector3 right = Vector3::Cross(Vector3::up(), forward).Normalized();
        const float side = i % 2 ? -kTargetSide : kTargetSide;
        GameObject* target = engine::Instantiate(kLevelTarget);
        if (!target) continue;
        // The crate's origin is its base, so it spans 0.8 to 1.5 above the rail, just under the
        // eye height of 1.6.
        target->transform().SetPosition(point + right * side + Vector3{0, 0.8f, 0});
        controller.LevelData()->sliceTargets.emplace_back(
            target->GetComponent<DamageableSliceable>());
    }
    BuildLevelComplete(path.EvaluatePosition(length, engine::PositionUnits::Distance));
    BuildTargetHealthbars(controller);
}

// Only records builders; no level is built until its scene is loaded. It has to run before
// CheckContentScenes, which would otherwise report the content's level scenes as missing.
void RegisterLevelScenes() {
    engine::SceneManager::Register(kFallbackScene, [] { GameObject::Create("Fallback"); });
    for (const LevelScene& scene : kLevelScenes) {
        const LevelLayout layout = scene.layout;
        engine::SceneManager::Register(std::string(scene.name), [layout] { BuildLevel(layout); });
    }
}

// Returns how many content entries name an unregistered scene and logs each one, so a missing name
// used by two levels counts twice. Without a content manager it returns 0, and an absent library
// is skipped, so 0 can also mean that nothing was checked.
int CheckContentScenes() {
    auto* content = ContentManager::Instance();
    if (!content) return 0;
    int missing = 0;
    auto check = [&](const std::string& scene, const std::string& owner) {
        if (engine::SceneManager::IsRegistered(scene)) return;
        engine::Debug::LogError("Content: " + owner + " names the scene '" + scene +
                                "', which is not registered");
        ++missing;
    };
    if (auto* planets = content->PlanetLibrary())
        for (const auto& planet : planets->Content())
            for (const auto& level : planet->LevelData())
                check(level->SceneName(), "level '" + level->Id() + "'");
    if (auto* orders = content->CustomerLibrary())
        for (const auto& order : orders->Content())
            check(order->BonusLevelName(), "customer order '" + order->Id() + "'");
    if (auto* settings = content->GameSettingsLibrary())
        check(settings->Constants().FallbackScene(), "the game settings' fallbackScene");
    return missing;
}

}  // namespace Scenes
