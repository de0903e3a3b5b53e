// The scripted player's steps on the level-select screen and in the armoury.

#include <cmath>
#include <memory>

#include "app/Autoplay.h"
#include "app/AutoplayReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/ui/ScreenManager.h"
#include "game/flow/GameManager.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/LevelSelectScreen.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"

namespace {

using AutoplayReading::Centre;
using AutoplayReading::TopView;
using Orvo::UI::ArmouryScreen;
using Orvo::UI::LevelSelectScreen;
using Orvo::UI::PlanetGUI;
using Orvo::UI::UIManager;

constexpr int kSettleFrames = 15;    // a button that has not moved for this long is in place
constexpr int kResponseFrames = 30;  // what a press opens shows within this many frames

// Null while there is no manager or its screen is of another type, so conditions can poll this
// from the first frame on.
LevelSelectScreen* LevelSelect() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<LevelSelectScreen*>(ui->LevelSelectScreen()) : nullptr;
}

ArmouryScreen* Armoury() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<ArmouryScreen*>(ui->ArmouryScreen()) : nullptr;
}

// The first active planet entry that is (or is not) the current planet.
PlanetGUI* Entry(bool current) {
    // Takes the first match in pool order and skips inactive entries, which the pool may keep.
    // Null means that no such planet is shown.
    LevelSelectScreen* screen = LevelSelect();
    if (!screen) return nullptr;
    for (const auto& entry : screen->PlanetGUIPool())
        if (entry && entry->gameObject().activeInHierarchy() && entry->IsCurrentPlanet() == current)
            return entry.Get();
    return nullptr;
}

std::string Name(const PlanetGUI* entry) {
    return entry && entry->PlanetData() ? entry->PlanetData()->Name() : std::string("none");
}

std::string Point(engine::Vector2 p) {
    // Rounds to whole units for the trace: (540.6, 959.5) prints as "(541, 960)".
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

}  // namespace

void Autoplay::AddLevelSelectSteps() {
    // What the condition remembers from one poll to the next. It is held by a shared pointer
    // because a std::function may be copied, and all copies must go on with the same count.
    struct Settle {
        engine::Vector2 last;
        int still = 0;
    };
    auto settle = std::make_shared<Settle>();
    road.push_back(
        {"the current planet's button to come to rest",
         [settle] {
             PlanetGUI* current = Entry(true);
             if (!current || !current->ButtonRect()) return false;
             engine::Vector2 at = Centre(current->ButtonRect());
             // The exact comparison is meant: the smallest move puts the count back to 0, so only
             // 15 unchanged polls in a row pass. A tap at a button still in motion could miss it.
             settle->still =
                 (at.x == settle->last.x && at.y == settle->last.y) ? settle->still + 1 : 0;
             settle->last = at;
             return settle->still >= kSettleFrames;
         },
         [] {
             PlanetGUI* current = Entry(true);
             return "current planet " + Name(current) + ", its button at " +
                    Point(Centre(current->ButtonRect()));
         },
         [this] {
             // With no other planet shown nothing is tapped, and the next step's window then
             // counts from the initial tappedAtFrame of 0.
             if (PlanetGUI* other = Entry(false)) {
                 Trace("tapping the button of planet " + Name(other) + " (not the current one)");
                 Tap(Centre(other->ButtonRect()));
             }
         }});
    road.push_back(
        {"another planet's button to stay silent",
         [this] { return engine::Time::frameCount() - tappedAtFrame >= kResponseFrames; },
         [this] {
             UIView* top = TopView();
             // Any view but the level select on top, or none at all, means that the press did
             // something, and the run ends before the current planet is tapped.
             if (!top || top != LevelSelect())
                 return Unexpected("a press on another planet opened " +
                                   (top ? top->Name() : std::string("nothing")));
             return std::string("no response; the level-select screen stays on top");
         },
         [this] {
             PlanetGUI* current = Entry(true);
             Trace("tapping the button of the current planet " + Name(current));
             Tap(Centre(current->ButtonRect()));
         }});
}

void Autoplay::AddArmourySteps() {
    road.push_back(
        {"the armoury",
         [] { return ScreenIsOpen("ArmouryScreen"); },
         [this] {
             ArmouryScreen& armoury = *Armoury();
             engine::Button& battle = *armoury.battleButton;
             float alpha = armoury.battleButtonCanvasGroup->alpha();
             engine::Transform* hand = armoury.TutorialTarget();
             std::string handOn = hand ? hand->gameObject().name : std::string("nothing");
             std::string state =
                 std::string("battle ") +
                 (battle.gameObject().activeInHierarchy() ? "shown" : "hidden") + ", alpha " +
                 std::to_string(alpha).substr(0, 3) + ", " +
                 (battle.IsInteractable() ? "interactable" : "not interactable") + "; build " +
                 (armoury.buildButton->IsInteractable() ? "interactable" : "not interactable") +
                 "; the tutorial hand on " + handOn;
             Orvo::Data::UserData* record = AutoplayReading::Record();
             // Decided once, here: this step's action and the needed test of the next step both
             // follow it. Without a record nothing is built.
             building = record && !record->HasSabers();
             // Without a saber the player can only build: battle must refuse input and be dimmed
             // to exactly 0.4, the tutorial hand must point at Build, and the build button must
             // answer. One mismatch ends the run with the whole state in its message.
             if (building && (battle.IsInteractable() || alpha != 0.4f || handOn != "Build" ||
                              !armoury.buildButton->IsInteractable()))
                 return Unexpected(state);
             if (!building)
                 return state + "; " + std::to_string(record ? record->SaberInventoryCount() : 0) +
                        " saved sabers, so no build";
             return state;
         },
         [this] {
             // With a saber already saved the armoury is left as it is, and the road goes on to
             // the battle button.
             if (!building) return;
             Trace("tapping build");
             Tap(Centre(&Armoury()->buildButton->transform()));
         },
         {},
         // A pick that answered a pending offer leaves the level select on top: pick again.
         [this] {
             // Runs before each frame of the wait but acts only with the level select open and 30
             // frames gone since the last tap. Each tap renews tappedAtFrame, so repeated picks
             // stay at least that far apart.
             if (!ScreenIsOpen("LevelSelectScreen") ||
                 engine::Time::frameCount() - tappedAtFrame < kResponseFrames)
                 return;
             PlanetGUI* current = Entry(true);
             if (!current) return;
             Trace("the level select is still on top; tapping the current planet " + Name(current) +
                   " again");
             Tap(Centre(current->ButtonRect()));
         }});
    road.push_back({"the build press to be taken",
                    [] {
                        ArmouryScreen* armoury = Armoury();
                        UIManager* ui = UIManager::Instance();
                        // Both signs are required: an armoury that refuses input without a fade,
                        // or a fade with the armoury still answering, keeps the step waiting.
                        return armoury && !armoury->canvasGroup->interactable() &&
                               ui->ScreenFade() && ui->ScreenFade()->IsFading();
                    },
                    [] {
                        return std::string(
                            "build taken: the armoury stops answering and the game fades out "
                            "towards the workshop scene");
                    },
                    {},
                    {},
                    {},
                    [this] { return building; }});
}
