// The scripted player's steps into and through the level: it taps battle, waits through the
// fade and the countdown, taps the equipped power's button once, and rides the cart along the
// path, sweeping the saber through the targets on the win road and lifting no finger on the
// lose road. On the lose road it checks that the failed level was saved and reported, retries
// once, and fails again.

#include <algorithm>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayReading.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/cameras/CameraManager.h"
#include "framework/ui/UIView.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/Countdown.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/LevelFailedScreen.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/hud/ForcePowerButton.h"
#include "game/slice/hud/PowerWidgets.h"
#include "game/slice/hud/SliceScreen.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"

namespace {

using namespace AutoplayReading;
using Orvo::UI::UIManager;

// Shares of the path, on the same 0 to 1 scale that CartProgress is compared with.
constexpr float kProgressMarks[] = {0.25f, 0.5f, 0.75f};
// Indexed by the integer value of a view's state, so the order must match that enum.
constexpr const char* kViewStates[] = {"closed", "closing", "open", "opening"};
// What a tap on the power button sets off shows within this many frames.
constexpr int kPowerResponseFrames = 30;
// A target this close to the camera (in world units) is near the cart.
constexpr float kNearTarget = 4;

// Compares the whole text. A missing manager, countdown or label gives false, which keeps the step
// waiting instead of failing it.
bool CountdownShows(const char* text) {
    UIManager* ui = UIManager::Instance();
    Orvo::UI::Countdown* countdown = ui ? ui->Countdown() : nullptr;
    return countdown && countdown->textGUI && countdown->textGUI->text() == text;
}

// The in-level screen's power button; null without the screen or the button.
Orvo::UI::ForcePowerButton* PowerButton() {
    UIManager* ui = UIManager::Instance();
    auto* screen = ui ? dynamic_cast<Orvo::UI::SliceScreen*>(ui->SliceScreen()) : nullptr;
    return screen ? screen->powerButton.Get() : nullptr;
}

// Both the button's own object and its item parent must be active in the hierarchy; an unset item
// parent counts as hidden.
bool PowerButtonShown(const Orvo::UI::ForcePowerButton& button) {
    return button.gameObject().activeInHierarchy() && button.itemParent &&
           button.itemParent->gameObject().activeInHierarchy();
}

std::string LabelText(const engine::Ref<engine::Text>& label) {
    return label ? label->text() : std::string("?");
}

// Gives the count as text, since it is only printed and compared for change. A missing widget
// reads "?".
std::string PowerCharges(const Orvo::UI::ForcePowerButton& button) {
    Orvo::UI::PowerGUI* gui = button.powerGUI.Get();
    return gui && gui->chargesGUI ? LabelText(gui->chargesGUI->countLabel) : std::string("?");
}

// The power's name as its button shows it; empty when the button shows none.
std::string PowerName(const Orvo::UI::ForcePowerButton& button) {
    Orvo::UI::PowerGUI* gui = button.powerGUI.Get();
    Orvo::UI::PowerIconGUI* icon = gui ? gui->IconGUI() : nullptr;
    return icon && icon->powerName ? icon->powerName->text() : std::string();
}

// Whether a touch at `point` lands on the button (or a widget inside it).
bool TouchLandsOn(const engine::Component& button, engine::Vector2 point) {
    const engine::GameObject* hit = engine::EventSystem::current().RaycastTop(point);
    // The topmost hit may be a child such as an icon or a label, so the walk climbs the parents
    // until it meets the button or runs past the root.
    for (const engine::Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent())
        if (at == &button.transform()) return true;
    return false;
}

std::string TargetsCut() {
    Orvo::Game::Saber::SliceGameController* level = Level();
    // Lets the tally be put into a trace line even when no level is running.
    if (!level) return "no level";
    const auto& data = *level->LevelData();
    return std::to_string(data.NumDestroyedSliceables()) + " of " +
           std::to_string(data.TotalSliceables()) + " targets cut";
}

// Whether a standing target is within kNearTarget of the main camera.
bool TargetNear() {
    auto* cameras = Orvo::Cameras::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return false;
    // Looks through the targets until one is close enough. The limit is exclusive and measured
    // from the camera, not the cart: a target 3.9 units away counts, one at exactly 4 does not.
    for (auto* target : engine::FindObjectsOfType<Orvo::Game::DamageableSliceable>())
        if (!target->IsDead() &&
            (target->transform().position() - camera->transform().position()).Magnitude() <
                kNearTarget)
            return true;
    return false;
}

std::string Number(float value) {
    std::string text = std::to_string(value);
    // Cuts to two decimals without rounding: 2.349 prints as "2.349000", its point is at index 1,
    // and the first 4 characters give "2.34".
    return text.substr(0, text.find('.') + 3);
}

}  // namespace

void Autoplay::AddLevelSteps(bool restart) {
    // On a restart the retry tap, pushed just before this call, takes the place of the battle tap
    // and its fade.
    if (!restart) {
        road.push_back({"the battle button to answer",
                        [] {
                            auto* armoury = dynamic_cast<Orvo::UI::ArmouryScreen*>(
                                UIManager::Instance()->ArmouryScreen());
                            return armoury && armoury->battleButton->IsInteractable();
                        },
                        [] { return std::string("battle is interactable"); },
                        [this] {
                            // Noted before the tap so that the saved record can later be compared
                            // with it; without a record both counts start from 0. The restart does
                            // not note them again, so both failures are measured from here.
                            Orvo::Data::UserData* record = Record();
                            before.progress = record ? record->LevelProgress() : 0;
                            before.attempts = record ? record->TotalLevelAttempts() : 0;
                            auto* armoury = dynamic_cast<Orvo::UI::ArmouryScreen*>(
                                UIManager::Instance()->ArmouryScreen());
                            Trace("tapping battle");
                            Tap(Centre(&armoury->battleButton->transform()));
                        }});
        // Confirms that the tap was taken before the long wait for the scene begins, so a lost tap
        // stalls here under its own name.
        road.push_back({"the battle press to fade the game out",
                        [] {
                            UIManager* ui = UIManager::Instance();
                            return ui->ScreenFade() && ui->ScreenFade()->IsFading();
                        },
                        [] { return std::string("battle taken: the game fades out"); }});
    }
    // The level's controller that is running as the step comes up is the one left behind.
    auto left = std::make_shared<engine::Ref<Orvo::Game::Saber::SliceGameController>>();
    // After a retry the failed level's controller can still be running, and accepting it would let
    // this step pass at once. The step therefore wants a controller other than the one noted, and
    // one that already has its dolly. The shared pointer lets this condition read what the
    // previous step's action writes during the run.
    road.push_back({restart ? "the level scene to load again" : "the level scene",
                    [left] { return Level() && !(*left == Level()) && Level()->DollyController(); },
                    [] {
                        auto* level = Level()->CurrentLevel();
                        return "the level scene is loaded" +
                               (level ? " (level " + std::to_string(level->LevelIndex()) + ", " +
                                            level->Id() + ")"
                                      : std::string(" (no level record)"));
                    }});
    // The previous step's act runs as this step comes up; the level then running is noted
    // before it.
    Step& previous = road[road.size() - 2];
    // Wraps the action of the step before this one: the fade step, which has none, or the retry
    // step, whose tap is kept and called after the note. The old action is copied into the capture
    // before it is replaced. The reference into the road is used up here, as a later push_back may
    // move the steps.
    previous.act = [left, act = previous.act] {
        *left = Level();
        // The tap inside this action plays two frames, so the controller has to be noted first.
        if (act) act();
    };
    road.push_back({"\"READY?\" on the countdown", [] { return CountdownShows("READY?"); },
                    [] { return std::string("the countdown reads READY?"); }});
    road.push_back({"\"GO!\" on the countdown", [] { return CountdownShows("GO!"); },
                    [this] {
                        // Clears what an earlier failure left behind. On the second pass of the
                        // lose road a stale flag would end the ride at once, and a stale document
                        // would pass for the new save.
                        levelEnded = false;
                        savedAfterLevelEnd = nullptr;
                        return std::string("the countdown reads GO!");
                    }});
}

// The two steps share the charge text through a pointer: the first one's action writes it just
// before the tap, and the second one's answer compares with it. Both keep riding while they wait,
// and both use the cart's progress to hold off the stall.
void Autoplay::AddPowerSteps() {
    auto chargesBefore = std::make_shared<std::string>();
    road.push_back({"the power button to be ready or hidden",
                    [] {
                        Orvo::UI::ForcePowerButton* button = PowerButton();
                        // A missing or hidden button, or one without a cooldown widget, counts as
                        // ready, so a player with no power equipped goes on without stalling.
                        if (!button) return true;
                        if (!PowerButtonShown(*button)) return true;
                        Orvo::UI::PowerGUI* gui = button->powerGUI.Get();
                        return !gui || !gui->RegenGUI() || !gui->RegenGUI()->Cooling();
                    },
                    [] {
                        // The condition passes for several reasons, so the answer looks again to
                        // say which one held.
                        Orvo::UI::ForcePowerButton* button = PowerButton();
                        if (!button) return std::string("the in-level screen has no power button");
                        if (!PowerButtonShown(*button))
                            return std::string("no power equipped: the power button is hidden");
                        const std::string name = PowerName(*button);
                        return "the power button shows " + (name.empty() ? "" : name + " with ") +
                               PowerCharges(*button) + " charges, its cooldown over";
                    },
                    [this, chargesBefore] {
                        Orvo::UI::ForcePowerButton* button = PowerButton();
                        // With nothing to tap, tappedAtFrame keeps its old value; the next step is
                        // dropped by its own needed test if the button is still hidden.
                        if (!button || !PowerButtonShown(*button)) return;
                        *chargesBefore = PowerCharges(*button);
                        // The cutting finger comes up first, so the tap is not mixed with a stroke
                        // in progress.
                        sweep.Lift();
                        const engine::Vector2 centre = Centre(&button->transform());
                        // Only reports where the touch would land; the tap is made in either case,
                        // and the charges tell whether it worked.
                        Trace(std::string("tapping the power button (the touch lands ") +
                              (TouchLandsOn(*button, centre) ? "on it" : "elsewhere") + ")");
                        Tap(centre);
                    },
                    CartProgress, [this] { Ride(); }});
    road.push_back(
        {"the power's answer",
         [this] { return engine::Time::frameCount() - tappedAtFrame >= kPowerResponseFrames; },
         [chargesBefore] {
             Orvo::UI::ForcePowerButton* button = PowerButton();
             std::string now = button ? PowerCharges(*button) : std::string("?");
             // Compares texts, not numbers: "3" turning into "2" reads as a cast, "3" staying "3"
             // as none. Neither result fails the run, because a power may find nothing to act on.
             if (now != *chargesBefore)
                 return "the power was cast: its charges went from " + *chargesBefore + " to " +
                        now;
             return "nothing could be cast: the charges still read " + now +
                    " (the power found nothing to act on); the ride goes on";
         },
         {},
         CartProgress,
         [this] { Ride(); },
         [] {
             // Tested after the first step's action, so it sees the button as it stands after the
             // tap.
             Orvo::UI::ForcePowerButton* button = PowerButton();
             return button && PowerButtonShown(*button);
         }});
}

// Called before each frame of the power and ride steps. The sweep is advanced even when no level
// or dolly is found; only the speed notes need those.
void Autoplay::Ride() {
    sweep.Frame(win);
    Orvo::Game::Saber::SliceGameController* level = Level();
    auto* dolly = level ? level->DollyController() : nullptr;
    if (!dolly) return;
    slowestTime = std::min(slowestTime, engine::Time::timeScale());
    const float speed = dolly->CurrentSpeed();
    // A standing cart is left out, as its zero would become the minimum for good. The initial -1
    // means nothing noted yet: speeds of 5, 2 and 3 near targets leave 5, then 2, then 2.
    if (speed > 0 && TargetNear())
        slowestNearTarget = slowestNearTarget < 0 ? speed : std::min(slowestNearTarget, speed);
}

// The cart also moves during the power steps, so it may be past a mark when that mark's step comes
// up; the step then passes without playing a frame. Rising progress keeps restarting the stall
// clock, so a slow ride is not taken for a stall.
void Autoplay::AddRideSteps() {
    auto ride = [this] { Ride(); };
    for (float mark : kProgressMarks)
        road.push_back({"the cart to pass " + Percent(mark) + " of the path",
                        [mark] { return CartProgress() >= mark; },
                        [] {
                            return "the cart is at " + Percent(CartProgress()) + " of the path; " +
                                   TargetsCut();
                        },
                        {},
                        CartProgress,
                        ride});
    // The flag is set by the level-end subscription made in the constructor. Once the cart stops
    // gaining ground, the level has kStallSeconds left to end.
    road.push_back({"the level to end",
                    [this] { return levelEnded; },
                    [this] {
                        // The ride is over and no later frame of this step would raise the finger.
                        sweep.Lift();
                        std::string state = std::string(levelWon ? "won" : "failed") + " with " +
                                            TargetsCut() + " in " + std::to_string(sweep.Swipes()) +
                                            " swipes; the cart stopped at " +
                                            Percent(CartProgress());
                        // Still negative when the cart was never seen moving near a target; the
                        // speeds are then left out.
                        if (slowestNearTarget >= 0)
                            state += "; near targets the cart slowed to " +
                                     Number(slowestNearTarget) + " units/s and time ran at " +
                                     Number(slowestTime) + " of its speed";
                        // Works both ways: a lost level on the win road and a won level on the
                        // lose road each end the run.
                        if (levelWon != win) return Unexpected("the level ended " + state);
                        return "the level ended " + state;
                    },
                    {},
                    CartProgress,
                    ride});
}

// Compares the saved counts with those noted at the battle tap. With progress 2 and attempts 5
// before, the first failure must save 2 and 6, and the failure after the retry 2 and 7.
std::string Autoplay::CheckSavedRecord(int progressGain, int attemptsGain) {
    engine::Json record = SavedUserRecord(savedAfterLevelEnd);
    // A missing field reads as -1, which shows in the trace and does not match a count of zero or
    // more.
    int progress = record.value("levelProgress", -1);
    int attempts = record.value("totalLevelAttempts", -1);
    std::string state = "saved: level progress " + std::to_string(progress) + ", attempts " +
                        std::to_string(attempts);
    if (progress != before.progress + progressGain || attempts != before.attempts + attemptsGain)
        return Unexpected(state + " (before the level: progress " +
                          std::to_string(before.progress) + ", attempts " +
                          std::to_string(before.attempts) + ")");
    return state;
}

void Autoplay::AddLevelFailedSteps(bool retry) {
    // Both failures are counted from the one battle tap, so the second must show two attempts.
    const int attemptsGain = retry ? 1 : 2;
    road.push_back(
        {"the level-failed screen",
         [] {
             auto* failed = dynamic_cast<UIView*>(UIManager::Instance()->LevelFailedScreen());
             // Accepts the screen when another view covers it; the answer then names the view on
             // top and, if that one is not fully open, its state.
             return failed && failed->HasFinishedOpening() && failed->IsActiveOrCovered();
         },
         [] {
             UIView* top = TopView();
             std::string onTop = top ? top->Name() : std::string("nothing");
             if (top && !top->HasFinishedOpening())
                 onTop += " (" + std::string(kViewStates[static_cast<int>(top->State())]) + ")";
             return "LevelFailedScreen is open, " + onTop + " on top";
         }});
    // The document was emptied at "GO!" and is filled only by saves after the level's end, so this
    // waits for a save of this failure that holds a user record.
    road.push_back({"the failed level to be saved",
                    [this] { return !SavedUserRecord(savedAfterLevelEnd).is_null(); },
                    [this, attemptsGain] { return CheckSavedRecord(0, attemptsGain); }});
    AddLevelEventsStep("LevelFailed");
    // The second failure ends the road here, with the line that Run prints once all steps are
    // done.
    if (!retry) {
        ending =
            "the road ends on the level-failed screen after a retry, both failures saved and "
            "reported";
        return;
    }
    // The button and its canvas group must both accept input; the screen can be open before they
    // do.
    road.push_back({"the retry button to answer",
                    [] {
                        auto* failed = dynamic_cast<Orvo::UI::LevelFailedScreen*>(
                            UIManager::Instance()->LevelFailedScreen());
                        return failed && failed->retryButton &&
                               failed->retryButton->gameObject().activeInHierarchy() &&
                               failed->retryButton->IsInteractable() && failed->canvasGroup &&
                               failed->canvasGroup->interactable();
                    },
                    [] { return std::string("retry is interactable"); },
                    [this] {
                        // This step has to stay the last one pushed here, because
                        // AddLevelSteps(true) wraps its action to note the failed level before the
                        // tap.
                        auto* failed = dynamic_cast<Orvo::UI::LevelFailedScreen*>(
                            UIManager::Instance()->LevelFailedScreen());
                        Trace("tapping retry");
                        Tap(Centre(&failed->retryButton->transform()));
                    }});
}
