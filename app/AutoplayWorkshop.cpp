// The scripted player's steps in the workshop: it drags every part onto the stand through the
// touch events, opens the cage, drops the crystal in, finishes and saves the saber, and comes
// back to the armoury.

#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayReading.h"
#include "assets/scenes/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "framework/cameras/CameraManager.h"
#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/workshop/BuildGameController.h"
#include "game/workshop/CrystalCage.h"
#include "game/workshop/PartPreviewer.h"
#include "game/workshop/SaberPartSpawner.h"
#include "game/workshop/ui/PostBuildScreen.h"

namespace {

using namespace Orvo::Game::Saber;

// Moves per drag, one a frame. With the frame after touch-down, the rest and the frame after
// touch-up, a whole drag takes 1 + 12 + 20 + 1 = 34 frames.
constexpr int kDragFrames = 12;
// Frames the finger rests on the stand before it lifts, so the held part has caught up with it.
constexpr int kRestFrames = 20;

// Null while a controller other than the workshop's runs, so the step conditions test it before
// reaching for a button or the cage.
BuildGameController* Workshop() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    return game ? dynamic_cast<BuildGameController*>(game->Controller()) : nullptr;
}

// Null until the workshop has a saber to build on.
SaberPartController* Stand() {
    BuildGameController* workshop = Workshop();
    return workshop && workshop->Saber() ? workshop->Saber()->PartController() : nullptr;
}

// Touches are given in screen pixels, so world positions pass through the main camera here and the
// depth is dropped. Without a camera the result is the origin.
engine::Vector2 ScreenPoint(engine::Vector3 world) {
    auto* cameras = Orvo::Cameras::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return {};
    engine::Vector3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

engine::Vector2 ButtonCentre(const engine::GameObject& button) {
    return AutoplayReading::Centre(&button.transform());
}

// Searches the scene's spawners on each call, so the count follows the trays as they fill and
// empty.
int TrayCount() {
    int count = 0;
    for (SaberPartSpawner* spawner : engine::FindObjectsOfType<SaberPartSpawner>())
        count += static_cast<int>(spawner->SpawnedParts().size());
    return count;
}

std::string TypeName(PartType type) {
    // The enum value is the index, so the name table must keep the order of PartType.
    return std::string(kPartTypeNames[static_cast<int>(type)]);
}

}  // namespace

// Down on the part, moves to the stand a frame each, up. Returns whether the ghost showed
// while the part was held.
bool Autoplay::DragToStand(SaberPart& part) {
    // Both ends are worked out before the finger goes down, so the path stays fixed even though
    // the held part moves along with it.
    engine::Vector2 from = ScreenPoint(part.transform().position());
    engine::Vector2 to = ScreenPoint(Scenes::kStandPosition);
    auto* previewer = engine::FindObjectOfType<PartPreviewer>();
    bool ghost = false;
    engine::InputDriver::TouchDown(0, from);
    Step1Frame();
    // Starts at 1 because the touch-down already put the finger at the start; i = 3 gives t = 0.25
    // and i = 12 gives t = 1, the stand.
    for (int i = 1; i <= kDragFrames; ++i) {
        float t = static_cast<float>(i) / kDragFrames;
        engine::InputDriver::TouchMove(0, from + (to - from) * t);
        Step1Frame();
        // Read after the frame has run, so the previewer has had a chance to react to the move. A
        // ghost of another part type does not count, and one sighting is enough for the whole
        // drag.
        SaberPart* preview = previewer ? previewer->Preview() : nullptr;
        ghost = ghost || (preview && preview->PartType() == part.PartType());
    }
    for (int i = 0; i < kRestFrames; ++i)
        Step1Frame();
    engine::InputDriver::TouchUp(0, to);
    // Gives the game a frame to handle the release before the caller asks the stand for its next
    // part.
    Step1Frame();
    return ghost;
}

void Autoplay::AddWorkshopSteps() {
    // Marks where this method's steps begin, for the loop at its end.
    const std::size_t first = road.size();
    road.push_back(
        {"the build screen with the trays filled",
         [] {
             auto* ui = Orvo::UI::UIManager::Instance();
             return ScreenIsOpen("BuildScreen") && Workshop() && TrayCount() > 0 &&
                    ui->ScreenFade() && !ui->ScreenFade()->IsActive();
         },
         [] {
             Orvo::Data::UserData* record = Orvo::Game::GameManager::Instance()->UserData();
             return "the workshop: " + std::to_string(TrayCount()) + " parts in the trays; " +
                    std::to_string(record->SaberInventoryCount()) + " saved sabers before it";
         },
         [this] { DragHilt(); }});
    // The button becoming active is the sign that the hilt dragged by the step before was
    // accepted.
    road.push_back({"the Next button",
                    [] { return Workshop() && Workshop()->nextButton->activeInHierarchy(); },
                    [] {
                        std::string ids;
                        for (const std::string& id : Workshop()->SaberRecord()->PartIDs())
                            ids += (ids.empty() ? "" : ", ") + id;
                        return "the hilt is on the stand: " + ids;
                    },
                    [this] {
                        Trace("tapping Next");
                        Tap(ButtonCentre(*Workshop()->nextButton));
                    }});
    road.push_back(
        {"the crystal cage to open",
         [] {
             // Waits for the fully OPENED state, so the crystal is not dragged while the cage is
             // still on its way there.
             return Workshop() && Workshop()->crystalCage &&
                    Workshop()->crystalCage->CageState() == CrystalCage::State::OPENED;
         },
         [] { return std::string("the cage is open around the default crystal's ghost"); },
         [this] {
             SaberPart* crystal = SaberPartSpawner::LoosePartOfType(PartType::CRYSTAL);
             // With no loose crystal nothing is dragged or traced, and the road is left to the
             // battle button's condition.
             if (!crystal) return;
             // Copied before the drag, so the trace afterwards does not need the part to be still
             // there.
             std::string id = crystal->Data()->Id();
             bool ghost = DragToStand(*crystal);
             Trace("dragged " + id + " into the cage (ghost " + (ghost ? "shown" : "missing") +
                   ")");
         }});
    // Waits for the button the workshop activates, not for the drag itself, so a crystal that did
    // not land is noticed here.
    road.push_back({"the battle button",
                    [] { return Workshop() && Workshop()->battleButton->activeInHierarchy(); },
                    [] { return std::string("the saber is complete"); },
                    [this] {
                        Trace("tapping battle (done)");
                        Tap(ButtonCentre(*Workshop()->battleButton));
                    }});
    road.push_back({"the post-build screen", [] { return ScreenIsOpen("PostBuildScreen"); },
                    [] { return std::string("PostBuildScreen is open"); },
                    [this] {
                        auto* post = dynamic_cast<Orvo::UI::PostBuildScreen*>(OpenScreen());
                        // The button is found by its object name among the default GUI's children.
                        // Renaming that object would leave this step without a tap, and the road
                        // would stay on the post-build screen.
                        for (auto* button :
                             post->defaultGUI->GetComponentsInChildren<engine::Button>())
                            if (button->gameObject().name == "SaveButton") {
                                Trace("tapping save");
                                Tap(ButtonCentre(button->gameObject()));
                            }
                    }});
    road.push_back({"the armoury after the interstitial gate",
                    [] { return ScreenIsOpen("ArmouryScreen"); },
                    [this] {
                        Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
                        auto equipped = game->UserData()->EquippedSaber();
                        std::string state =
                            "sabers " + std::to_string(game->UserData()->SaberInventoryCount()) +
                            ", equipped " + (equipped ? equipped->Guid().ToString() : "none");
                        // Coming back without an equipped saber is reported as unexpected, even if
                        // the inventory holds sabers.
                        if (!equipped) return Unexpected(state);
                        return state;
                    }});
    // Covers only the steps added above: if the road held 5 before, first is 5 and those five keep
    // their own setting. `building` is read when `needed` is called, not now.
    for (std::size_t i = first; i < road.size(); ++i)
        road[i].needed = [this] { return building; };
}

// Drags the parts in the order the stand asks for them and stops at the crystal, which goes in
// later through the opened cage.
void Autoplay::DragHilt() {
    // The fixed count bounds the loop: if a part does not stay on the stand, the same type may be
    // asked for again, and the method still ends after four drags.
    for (int i = 0; i < 4; ++i) {
        SaberPartController* stand = Stand();
        if (!stand) return;
        // Asked anew on each pass, because a part that has landed changes what the stand needs
        // next.
        PartType type = stand->NextRequiredType();
        SaberPart* part = SaberPartSpawner::LoosePartOfType(type);
        if (!part || type == PartType::CRYSTAL) return;
        std::string id = part->Data()->Id();
        bool ghost = DragToStand(*part);
        Trace("dragged " + id + " (" + TypeName(type) + ") onto the stand (ghost " +
              (ghost ? "shown" : "missing") + ")");
    }
}
