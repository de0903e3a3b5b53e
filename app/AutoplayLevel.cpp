// The scripted player's steps into the level: it taps battle, waits through the fade and the
// countdown, watches the cart ride the path with no finger on the saber, and checks that the
// failed level was saved and reported.

#include <fstream>
#include <memory>
#include <string>

#include "app/Autoplay.h"
#include "engine/core/Json.h"
#include "engine/sdk/AnalyticsEventFile.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/Countdown.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UIManager.h"
#include "game/progression/UserData.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"

namespace {

using Orvo::Game::Saber::SliceGameController;
using Orvo::UI::UIManager;

constexpr float kProgressMarks[] = {0.25f, 0.5f, 0.75f};
constexpr const char* kViewStates[] = {"closed", "closing", "open", "opening"};

SliceGameController* Level() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    return game ? dynamic_cast<SliceGameController*>(game->Controller()) : nullptr;
}

Orvo::Data::UserData* Record() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

bool CountdownShows(const char* text) {
    UIManager* ui = UIManager::Instance();
    Orvo::UI::Countdown* countdown = ui ? ui->Countdown() : nullptr;
    return countdown && countdown->textGUI && countdown->textGUI->text() == text;
}

UIView* TopView() {
    ScreenManager* stack = UIManager::Instance()->ScreenManager();
    return stack ? dynamic_cast<UIView*>(stack->CurrentView()) : nullptr;
}

float CartProgress() {
    SliceGameController* level = Level();
    auto* dolly = level ? level->DollyController() : nullptr;
    return dolly ? dolly->GetPathProgressNormalized() : 0;
}

std::string Percent(float share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5f)) + "%";
}

// The user record inside a saved document (an object of UUID to record text); null when none.
engine::Json SavedUserRecord(const engine::Json& all) {
    if (!all.is_object()) return nullptr;
    for (const auto& [uuid, text] : all.items()) {
        if (!text.is_string()) continue;
        engine::Json record = engine::Json::parse(text.get<std::string>(), nullptr, false);
        if (record.is_object() && record.contains("totalLevelAttempts")) return record;
    }
    return nullptr;
}

// The level events in the run's analytics file ("service event"), in order.
std::string LevelEvents() {
    std::ifstream file(engine::sdk::AnalyticsEventFile::Path());
    std::string line, events;
    while (std::getline(file, line)) {
        engine::Json entry = engine::Json::parse(line, nullptr, false);
        if (!entry.is_object() || !entry.contains("event") || !entry["event"].is_string()) continue;
        const std::string& name = entry["event"].get_ref<const std::string&>();
        std::string service = entry.value("service", std::string("?"));
        if (name.rfind("Level", 0) == 0 || name.rfind("level_", 0) == 0)
            events += (events.empty() ? "" : ", ") + service + " " + name;
    }
    return events;
}

}  // namespace

void Autoplay::AddLevelSteps() {
    struct Before {
        int progress = 0;
        int attempts = 0;
    };
    auto before = std::make_shared<Before>();
    // Once the armoury's battle button answers, the player notes the record and taps it.
    road.back().act = [this, before] {
        Orvo::Data::UserData* record = Record();
        before->progress = record ? record->LevelProgress() : 0;
        before->attempts = record ? record->TotalLevelAttempts() : 0;
        auto* armoury =
            dynamic_cast<Orvo::UI::ArmouryScreen*>(UIManager::Instance()->ArmouryScreen());
        auto* rect =
            dynamic_cast<const engine::RectTransform*>(&armoury->battleButton->transform());
        Trace("tapping battle");
        Tap(rect ? engine::RectTransformUtility::ScreenCenter(*rect) : engine::Vector2{});
    };
    road.push_back({"the battle press to fade the game out",
                    [] {
                        UIManager* ui = UIManager::Instance();
                        return ui->ScreenFade() && ui->ScreenFade()->IsFading();
                    },
                    [] { return std::string("battle taken: the game fades out"); }});
    road.push_back({"the level scene", [] { return Level() && Level()->DollyController(); },
                    [] {
                        auto* level = Level()->CurrentLevel();
                        return "the level scene is loaded" +
                               (level ? " (level " + std::to_string(level->LevelIndex()) + ")"
                                      : std::string(" (no level record)"));
                    }});
    road.push_back({"\"READY?\" on the countdown", [] { return CountdownShows("READY?"); },
                    [] { return std::string("the countdown reads READY?"); }});
    road.push_back({"\"GO!\" on the countdown", [] { return CountdownShows("GO!"); },
                    [] { return std::string("the countdown reads GO!"); }});
    for (float mark : kProgressMarks)
        road.push_back({"the cart to pass " + Percent(mark) + " of the path",
                        [mark] { return CartProgress() >= mark; },
                        [] { return "the cart is at " + Percent(CartProgress()) + " of the path"; },
                        {},
                        CartProgress});
    road.push_back(
        {"the level-failed screen",
         [] {
             auto* failed = dynamic_cast<UIView*>(UIManager::Instance()->LevelFailedScreen());
             return failed && failed->HasFinishedOpening() && failed->IsActiveOrCovered();
         },
         [] {
             UIView* top = TopView();
             std::string onTop = top ? top->Name() : std::string("nothing");
             if (top && !top->HasFinishedOpening())
                 onTop += " (" + std::string(kViewStates[static_cast<int>(top->State())]) + ")";
             return "LevelFailedScreen is open, " + onTop + " on top; the cart stopped at " +
                    Percent(CartProgress());
         },
         {},
         CartProgress});
    road.push_back({"the failed level to be saved",
                    [this] { return !SavedUserRecord(savedAfterLevelEnd).is_null(); },
                    [this, before] {
                        engine::Json record = SavedUserRecord(savedAfterLevelEnd);
                        int progress = record.value("levelProgress", -1);
                        int attempts = record.value("totalLevelAttempts", -1);
                        std::string state = "saved: level progress " + std::to_string(progress) +
                                            ", attempts " + std::to_string(attempts);
                        if (progress != before->progress || attempts != before->attempts + 1)
                            return Unexpected(state + " (before the level: progress " +
                                              std::to_string(before->progress) + ", attempts " +
                                              std::to_string(before->attempts) + ")");
                        return state;
                    }});
    road.push_back({"the level events in the analytics file",
                    [] { return LevelEvents().find("LevelFailed") != std::string::npos; },
                    [this] {
                        std::string events = LevelEvents();
                        if (events.find("LevelStart") == std::string::npos)
                            return Unexpected("no LevelStart among " + events);
                        return "reported: " + events;
                    }});
}
