/*
 * Builds the workshop scene from code, with no scene asset: BuildWorkshopScene creates each
 * object, sets its numbers and links the components by pointer. The build controller is the centre
 * of it, taking the saber, the tray spawners, the cage, the fader and the two buttons, and it is
 * switched on last. The saber comes from a template and may be missing; the pieces that need it
 * are then left out or unlinked, and the rest of the scene is still built.
 */
#include <array>
#include <string>

#include "assets/scenes/MenuWidgets.h"
#include "assets/scenes/Scenes.h"
#include "assets/templates/SaberTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/content/PartType.h"
#include "game/content/PartsLibrary.h"
#include "game/menus/FullScreenFade.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberParts.h"
#include "game/workshop/BuildGameController.h"
#include "game/workshop/BuildInputController.h"
#include "game/workshop/CrystalCage.h"
#include "game/workshop/PartPreviewer.h"
#include "game/workshop/SaberPartSpawner.h"
#include "game/workshop/SaberStand.h"
#include "game/workshop/WorkshopConveyor.h"

namespace Scenes {
namespace {

using engine::GameObject;
using engine::Vector3;
using Orvo::Game::Saber::PartType;
namespace Workshop = Orvo::Game::Saber;

// The layer index turned into a one-bit mask. The catcher, the stand and the input controller
// share it, so a change of the saber layer reaches all three together.
constexpr int kPartMask = 1 << SaberTemplates::kSaberLayer;

engine::BoxCollider& Box(GameObject& go, Vector3 size, bool trigger) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return box;
}

// A cylinder of cage bars whose shape 0 widens it and shape 1 stretches it to twice its height.
std::shared_ptr<engine::Mesh> CageMesh() {
    // The profile is a straight wall at radius 0.05 from height -0.05 to 0.05, centred on the
    // origin so that both shapes grow evenly about the middle.
    auto mesh = engine::MeshShapes::Lathe("CrystalCage", {{0.05f, -0.05f}, {0.05f, 0.05f}}, 8);
    // Each shape has a single frame at weight 100, the full weight BuildCage uses. The delta lists
    // start empty and are filled below.
    engine::BlendShape expand{"Expand", {{100, {}, {}}}};
    engine::BlendShape stretch{"Stretch", {{100, {}, {}}}};
    // One delta per vertex, in vertex order. Each delta equals the vertex's own offset, so full
    // weight doubles it: radius 0.05 becomes 0.1, and height 0.05 becomes 0.1.
    for (const Vector3& v : mesh->vertices) {
        expand.frames[0].deltaVertices.push_back({v.x, 0, v.z});
        stretch.frames[0].deltaVertices.push_back({0, v.y, 0});
    }
    // The order matters: the weight pairs in BuildCage count on widening being shape 0 and
    // stretching shape 1.
    mesh->blendShapes = {expand, stretch};
    mesh->RecalculateBounds();
    return mesh;
}

// The cage is returned inactive, and the caller hands it to the build controller. It takes the
// saber by reference, so it can only be built once a saber exists.
Workshop::CrystalCage& BuildCage(Workshop::Saber& saber, Workshop::PartPreviewer& previewer) {
    GameObject& go = GameObject::Create("CrystalCage");
    auto& mesh = go.AddComponent<engine::SkinnedMeshRenderer>();
    mesh.SetSharedMesh(CageMesh());
    auto& cage = go.AddComponent<Workshop::CrystalCage>();
    cage.saber = &saber;
    cage.skinnedMeshRenderer = &mesh;
    cage.partPreviewer = &previewer;
    // Weights in the mesh's shape order: closed is the plain cylinder, open is widened only, and
    // expanded is both widened and stretched.
    cage.closedValue = {0, 0};
    cage.openValue = {100, 0};
    cage.expandValue = {100, 100};
    // Each step passes a null on: without a content manager, a parts library or the named crystal,
    // the cage is still built, just with no default part.
    Orvo::Game::ContentManager* content = Orvo::Game::ContentManager::Instance();
    Orvo::Libraries::PartsLibrary* parts = content ? content->PartsLibrary() : nullptr;
    Orvo::Libraries::PartData* data = parts ? parts->FindPart(kDefaultCrystal) : nullptr;
    if (Workshop::SaberPart* crystal =
            data ? Workshop::SaberParts::Create(*data, &go.transform()) : nullptr) {
        // The crystal is a child of the cage, so it moves with it, and it has its own inactive
        // state: activating the cage alone does not show it.
        cage.defaultPart = crystal;
        crystal->gameObject().SetActive(false);
    }
    go.SetActive(false);
    return cage;
}

// A canvas under the menus' with a clear overlay that darkens the workshop behind a screen,
// and the Next and battle buttons beside the stand.
struct WorkshopCanvas {
    Orvo::UI::FullScreenFade* fader = nullptr;
    engine::Button* next = nullptr;
    engine::Button* battle = nullptr;
};

// The returned pointers refer to components held by scene objects, so they stay good after the
// struct itself is gone.
WorkshopCanvas BuildWorkshopCanvas() {
    GameObject& canvas = GameObject::CreateWith<engine::RectTransform>("WorkshopCanvas");
    canvas.AddComponent<engine::Canvas>().sortingOrder = -1;
    WorkshopCanvas built;
    // Both buttons take the same size and position, so they overlap whenever both are active. Move
    // them together.
    built.next = &Widgets::ImageButton("NextButton", canvas.transform(), {260, 140}, {330, -200});
    built.battle =
        &Widgets::ImageButton("BattleButton", canvas.transform(), {260, 140}, {330, -200});
    GameObject& fade = Widgets::FullScreenChild("WorkshopFade", canvas.transform());
    auto& image = fade.AddComponent<engine::Image>();
    image.SetColor({0, 0, 0, 0});
    // The overlay covers the whole screen even while clear; as a raycast target it could take the
    // presses meant for the buttons.
    image.raycastTarget = false;
    built.fader = &fade.AddComponent<Orvo::UI::FullScreenFade>();
    return built;
}

// The workshop: a camera over the table, the saber on its stand, one tray per part type on
// the conveyor, the catcher below the table, the previewer, the cage, the two world-space
// buttons and the build controller. The trays are filled when the controller is enabled.
void BuildWorkshopScene() {
    GameObject& cameraObject = GameObject::Create("WorkshopCamera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetPosition(kWorkshopCamera);
    // The position has to be set first, since the view direction is worked out from it. From
    // height 2.2 down to 0.6 over a distance of 3.2, the camera looks down at about 27 degrees.
    cameraObject.transform().LookAt(Vector3{0, 0.6f, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // The scene's own cameras: they go with the scene, so the next scene's cameras take over.
    auto& cameras = cameraObject.AddComponent<Orvo::Cameras::CameraManager>();
    cameras.dontDestroyOnLoad = false;
    cameras.mainCamera = &camera;

    GameObject& table = GameObject::Create("Table");
    // Half of the 0.2 thickness below zero, which puts the table top at height 0.
    table.transform().SetPosition({0, -0.1f, 0});
    Box(table, {6, 0.2f, 6}, false);

    GameObject& catcher = GameObject::Create("PartCatcher");
    // The volume spans heights -3.5 to -2.5, clear of the table's underside at -0.2. It is 40 wide
    // against the table's 6, so a part that rolls off an edge still falls into it, and as a
    // trigger it lets the part enter instead of landing on top.
    catcher.transform().SetPosition({0, -3, 0});
    Box(catcher, {40, 1, 40}, true);
    catcher.AddComponent<Workshop::SaberPartSaver>().collisionMask = kPartMask;

    // Either the instance or its Saber component may be null. The pointer is tested before each
    // later use that reads through it; the controller receives it as it is.
    GameObject* saberObject =
        engine::Instantiate(SaberTemplates::kSaber, kStandPosition, engine::Quaternion::identity());
    auto* saber = saberObject ? saberObject->GetComponent<Workshop::Saber>() : nullptr;

    GameObject& stand = GameObject::Create("SaberStand");
    stand.transform().SetPosition(kStandPosition);
    auto& standComponent = stand.AddComponent<Workshop::SaberStand>();
    // Centred on the saber's own position, the trigger reaches from height 0.3 to 1.5.
    standComponent.trigger = &Box(stand, {0.5f, 1.2f, 0.5f}, true);
    standComponent.targetMask = kPartMask;

    auto& previewer = GameObject::Create("PartPreviewer").AddComponent<Workshop::PartPreviewer>();
    if (saber) previewer.saber = saber->PartController();

    // Enabled once every reference is set, after the workshop's other components.
    GameObject& game = GameObject::Create("BuildGameController");
    game.SetActive(false);
    auto& controller = game.AddComponent<Workshop::BuildGameController>();
    controller.saber = saber;

    GameObject& conveyor = GameObject::Create("WorkshopConveyor");
    auto& belt = conveyor.AddComponent<Workshop::WorkshopConveyor>();
    // Exactly one tray spacing to the left, so a shift by this distance puts a tray where its
    // neighbour stood: the one at x 0.5 arrives at 0. Keep it tied to kTraySpacing.
    belt.distance = {-kTraySpacing, 0, 0};
    belt.duration = 0.5f;
    // The index picks the name, the place and the part type together, so partSpawners ends up in
    // the order of kTrayTypes. The trays are children of the conveyor and move with it.
    for (size_t i = 0; i < kTrayTypes.size(); ++i) {
        GameObject& tray = GameObject::Create(
            std::string("Tray_") +
                std::string(Orvo::Game::Saber::kPartTypeNames[static_cast<int>(kTrayTypes[i])]),
            &conveyor.transform());
        tray.transform().SetPosition(TrayPosition(static_cast<int>(i)));
        // As wide as the spacing, so neighbouring trays meet without a gap or an overlap: the
        // middle one covers x -0.25 to 0.25 and the next starts at 0.25.
        Box(tray, {kTraySpacing, 0.4f, 0.6f}, true);
        tray.AddComponent<Workshop::WorkshopTray>();
        auto& spawner = tray.AddComponent<Workshop::SaberPartSpawner>();
        spawner.partTypes = {kTrayTypes[i]};
        // Smaller than the tray, 0.3 against 0.5 in width and 0.3 against 0.6 in depth, which
        // keeps new parts away from the neighbouring trays.
        spawner.spawnVolume = {kTraySpacing * 0.6f, 0.05f, 0.3f};
        controller.partSpawners.emplace_back(&spawner);
    }

    if (saber) controller.crystalCage = &BuildCage(*saber, previewer);
    WorkshopCanvas canvas = BuildWorkshopCanvas();
    controller.workshopFader = canvas.fader;
    canvas.next->onClick.Bind(controller, &Workshop::BuildGameController::OnNextPressed);
    canvas.battle->onClick.Bind(controller, &Workshop::BuildGameController::OnDonePressed);
    controller.nextButton = &canvas.next->gameObject();
    controller.battleButton = &canvas.battle->gameObject();

    auto& input = GameObject::Create("BuildInputController")
                      .AddComponent<Orvo::Input::BuildInputController>();
    if (saber) input.saber = saber->PartController();
    input.targetLayerMask = kPartMask;
    // The same height as the saber on its stand, 0.9, so both follow kStandPosition.
    input.inputHeight = kStandPosition.y;
    // Keep this last: enabling the controller fills the trays through partSpawners, so a spawner
    // added afterwards would miss it.
    game.SetActive(true);
}

}  // namespace

// The 2 is the middle index of the five trays, so the row is centred on x 0: index 0 gives -1,
// index 2 gives 0 and index 4 gives 1. A different number of tray types needs a different middle.
// The index is not checked against the range.
Vector3 TrayPosition(int index) {
    return {(static_cast<float>(index) - 2) * kTraySpacing, 0.1f, -0.9f};
}

void RegisterWorkshopScene() {
    engine::SceneManager::Register(kWorkshopScene, BuildWorkshopScene);
}

}  // namespace Scenes
