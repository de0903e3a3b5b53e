/*
 * Lookups that walk from the game's singletons, or through the analytics file, to one value the
 * scripted player asks for. Nothing is cached: each call starts again from Instance() or the top
 * of the file, so a condition can poll it frame after frame. A missing link on the way gives null,
 * zero or an empty result instead of a crash.
 */
#include "app/AutoplayReading.h"

#include <fstream>
#include <functional>

#include "engine/sdk/AnalyticsEventFile.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/DollyController.h"

namespace AutoplayReading {
namespace {

// Calls `visit` with the service and the name of each event in the run's analytics file.
void ForEachAnalyticsEvent(
    const std::function<void(const std::string& service, const std::string& name)>& visit) {
    std::ifstream file(engine::sdk::AnalyticsEventFile::Path());
    std::string line;
    while (std::getline(file, line)) {
        // Exceptions are off for this parse, so a malformed or half-written line comes back as a
        // discarded value, fails is_object() and is skipped.
        engine::Json entry = engine::Json::parse(line, nullptr, false);
        if (!entry.is_object() || !entry.contains("event") || !entry["event"].is_string()) continue;
        visit(entry.value("service", std::string("?")),
              entry["event"].get_ref<const std::string&>());
    }
}

}  // namespace

UIView* TopView() {
    Orvo::UI::UIManager* ui = Orvo::UI::UIManager::Instance();
    ScreenManager* stack = ui ? ui->ScreenManager() : nullptr;
    return stack ? dynamic_cast<UIView*>(stack->CurrentView()) : nullptr;
}

engine::Vector2 Centre(const engine::Transform* transform) {
    auto* rect = dynamic_cast<const engine::RectTransform*>(transform);
    return rect ? engine::RectTransformUtility::ScreenCenter(*rect) : engine::Vector2{};
}

Orvo::Game::Saber::SliceGameController* Level() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    // The cast also gives null while another kind of controller runs, such as the workshop's.
    return game ? dynamic_cast<Orvo::Game::Saber::SliceGameController*>(game->Controller())
                : nullptr;
}

Orvo::Data::UserData* Record() {
    Orvo::Game::GameManager* game = Orvo::Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

float CartProgress() {
    Orvo::Game::Saber::SliceGameController* level = Level();
    auto* dolly = level ? level->DollyController() : nullptr;
    return dolly ? dolly->GetPathProgressNormalized() : 0;
}

std::string Percent(float share) {
    // Adding 0.5 before the cut to int rounds a share of 0 or more to the nearest percent: 0.426
    // becomes 43.1, then 43%.
    return std::to_string(static_cast<int>(share * 100 + 0.5f)) + "%";
}

engine::Json SavedUserRecord(const engine::Json& all) {
    if (!all.is_object()) return nullptr;
    for (const auto& [uuid, text] : all.items()) {
        if (!text.is_string()) continue;
        // A record is JSON stored as text inside the outer JSON, hence the second parse; the first
        // one with totalLevelAttempts is taken.
        engine::Json record = engine::Json::parse(text.get<std::string>(), nullptr, false);
        if (record.is_object() && record.contains("totalLevelAttempts")) return record;
    }
    return nullptr;
}

std::vector<std::string> LevelEvents() {
    std::vector<std::string> events;
    ForEachAnalyticsEvent([&](const std::string& service, const std::string& name) {
        // rfind from position 0 can match only at the start, so this is a prefix test:
        // LevelComplete passes, NextLevel does not.
        if (name.rfind("Level", 0) == 0 || name.rfind("level_", 0) == 0)
            events.push_back(service + " " + name);
    });
    return events;
}

bool HasAnalyticsEvent(const std::string& wanted) {
    bool found = false;
    // The walk has no early exit, so `found` is or-ed to keep a match when later names differ.
    ForEachAnalyticsEvent(
        [&](const std::string&, const std::string& name) { found = found || name == wanted; });
    return found;
}

}  // namespace AutoplayReading
