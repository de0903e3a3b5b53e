/*
 * Scale changes made here pass through SetTimeScale, which writes the engine's scale before
 * listeners hear of it; pauses nest through a counter, and a trigger is listed only once.
 */
#include "game/slice/time/TimeManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/time/TimeTrigger.h"

namespace Orvo::Game::GameTime {

void TimeManager::Init() {
    SingletonComponent::Init();
    ClearTriggers();
    SetTimeScale(1);
}

void TimeManager::OnEnable() {
    levelEnd = Saber::SliceGameController::OnLevelEnd.Subscribe(
        [this](const Saber::LevelData&, bool, bool) {
            ClearTriggers();
            SetTimeScale(1);
        });
}

void TimeManager::OnDisable() {
    levelEnd.Reset();
}

void TimeManager::SetTimeScale(float timeScale) {
    engine::Time::SetTimeScale(timeScale);
    OnSetTimeScale.Raise(timeScale);
}

void TimeManager::Pause() {
    if (pauseStack == 0) {
        // Must be read before the scale goes to 0, or Resume would bring back 0.
        timeScaleBeforePause = engine::Time::timeScale();
        SetTimeScale(0);
        OnPause.Raise();
    }
    ++pauseStack;
}

void TimeManager::Resume() {
    if (pauseStack == 0) return;
    // After two Pause calls the first Resume leaves the count at 1 and stops here; the second
    // restores the scale.
    if (--pauseStack > 0) return;
    SetTimeScale(timeScaleBeforePause);
    OnResume.Raise();
}

void TimeManager::AddTrigger(TimeTrigger& timeTrigger) {
    auto listed = [&](const engine::Ref<TimeTrigger>& t) { return t.Get() == &timeTrigger; };
    if (std::none_of(timeTriggers.begin(), timeTriggers.end(), listed))
        timeTriggers.emplace_back(&timeTrigger);
}

void TimeManager::RemoveTrigger(TimeTrigger& timeTrigger) {
    std::erase_if(timeTriggers,
                  [&](const engine::Ref<TimeTrigger>& t) { return t.Get() == &timeTrigger; });
}

}  // namespace Orvo::Game::GameTime
