// The scripted player's steps after a won level: it reads the complete screen's statistics
// and tally, checks that the win was saved and reported, taps continue, and follows the
// interstitial gate, the fade and the fallback scene back to the level select, where the next
// level is now current.

#include <string>

#include "app/Autoplay.h"
#include "app/AutoplayReading.h"
#include "assets/scenes/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/ui/TallyCounter.h"
#include "game/content/PlanetLibrary.h"
#include "game/flow/GameManager.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/LevelCompleteScreen.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"

namespace {

using namespace AutoplayReading;
using Orvo::UI::UIManager;

// Null without a UI manager or when its screen is of another type. Conditions that may run before
// the screen exists check for that; the describing callbacks dereference the result and so rely on
// their step's condition having held.
Orvo::UI::LevelCompleteScreen* CompleteScreen() {
    UIManager* ui = UIManager::Instance();
    return ui ? dynamic_cast<Orvo::UI::LevelCompleteScreen*>(ui->LevelCompleteScreen()) : nullptr;
}

// The quotes keep an empty label, which reads "", apart from an unassigned one, which reads none.
std::string Text(const engine::Ref<engine::Text>& label) {
    return label ? "\"" + label->text() + "\"" : std::string("none");
}

// Each tally's currency and what its label shows.
std::string Tally(const Orvo::UI::LevelCompleteScreen& screen) {
    std::string tally;
    for (const Orvo::UI::CurrencyAndTallyCounter& entry : screen.currencyAndCurrencyTallies) {
        TallyCounter* counter = entry.TallyCounter();
        // An entry lacking its counter or its currency is left out, so "no tallies" can also mean
        // that no entry was complete.
        if (!counter || !entry.Currency()) continue;
        tally +=
            (tally.empty() ? "" : ", ") + entry.Currency()->ID + " " + Text(counter->tallyLabel);
    }
    return tally.empty() ? std::string("no tallies") : tally;
}

// A button that is visible but not yet interactable counts as not shown, so a step waiting on this
// does not go on to tap a button that would ignore it.
bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable();
}

bool Fading() {
    UIManager* ui = UIManager::Instance();
    return ui && ui->ScreenFade() && ui->ScreenFade()->IsFading();
}

std::string CurrentLevelId() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    Orvo::Libraries::PlanetLevelData* level = game ? game->CurrentLevel() : nullptr;
    return level ? level->Id() : std::string("none");
}

}  // namespace

// Appends the steps in the order the game goes through them. The callbacks run later, when the
// road is played, so they look up screens and records afresh instead of holding pointers taken
// here.
void Autoplay::AddLevelWonSteps() {
    road.push_back({"the level-complete screen", [] { return ScreenIsOpen("LevelCompleteScreen"); },
                    [] {
                        Orvo::UI::LevelCompleteScreen& screen = *CompleteScreen();
                        return "LevelCompleteScreen is open: targets sliced " +
                               Text(screen.targetsSlicedLabel) + ", powers used " +
                               Text(screen.powersUsedLabel);
                    }});
    road.push_back({"the tally and the continue button",
                    [] {
                        // This condition can be polled while no complete screen exists, so the
                        // pointer is tested before the button is read.
                        Orvo::UI::LevelCompleteScreen* screen = CompleteScreen();
                        return screen && Shown(screen->continueButton);
                    },
                    [] {
                        Orvo::UI::LevelCompleteScreen& screen = *CompleteScreen();
                        return "the tally reads " + Tally(screen) + "; continue shown, retry " +
                               (Shown(screen.retryButton) ? "shown" : "hidden");
                    }});
    road.push_back({"the won level to be saved",
                    [this] { return !SavedUserRecord(savedAfterLevelEnd).is_null(); },
                    [this] { return CheckSavedRecord(1, 1); }});
    AddLevelEventsStep("LevelComplete");
    // The tap is attached to the last step in the road, the one AddLevelEventsStep has just added.
    // A step pushed between these two statements would receive the tap instead.
    road.back().act = [this] {
        Trace("tapping continue");
        Tap(Centre(&CompleteScreen()->continueButton->transform()));
    };
    // The fade is what this step waits for. The advertisement is only reported, since a level may
    // pass the gate with or without one.
    road.push_back({"the interstitial gate and the fade out", Fading, [] {
                        return std::string(HasAnalyticsEvent("InterstitialAdStarted")
                                               ? "an interstitial ad was shown"
                                               : "no interstitial ad at this level") +
                               "; the game fades out";
                    }});
    road.push_back(
        {"the fallback scene",
         [] { return engine::SceneManager::GetActiveScene().name == Scenes::kFallbackScene; },
         [] { return "the active scene is " + engine::SceneManager::GetActiveScene().name; }});
    // The screen can already be open under the fade, so the step also waits for the fading to end.
    road.push_back(
        {"the level-select screen", [] { return ScreenIsOpen("LevelSelectScreen") && !Fading(); },
         [this] {
             Orvo::Data::UserData* record = Record();
             // With no record, -1 stands in, which cannot equal the expected value when the
             // earlier progress was 0 or more.
             const int progress = record ? record->LevelProgress() : -1;
             std::string state = "LevelSelectScreen is open: level progress " +
                                 std::to_string(progress) + ", current level " + CurrentLevelId();
             // The win must count exactly once: from an earlier progress of 3 only 4 is accepted,
             // while 3 (not counted) and 5 (counted twice) are both reported as unexpected.
             // `ending` is set only past this check.
             if (progress != before.progress + 1) return Unexpected(state);
             ending = "the road ends on the level-select screen with level " + CurrentLevelId() +
                      " current";
             return state;
         }});
}
