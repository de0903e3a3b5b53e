/*
 * Passes the end of the level from a scene trigger to the current SliceGameController, and removes
 * objects once that controller announces the end. The trigger that woke last holds the shared
 * instance, and its wake clears the shared triggered flag.
 */
#include "game/slice/level/LevelCompleteTrigger.h"

#include "engine/core/Engine.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/flow/GameManager.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game::Saber {

void LevelCompleteTrigger::Awake() {
    instance = this;
    triggered = false;
}

void LevelCompleteTrigger::OnDestroy() {
    // A newer trigger may have taken the slot already, so only the current holder empties it.
    if (instance == this) instance.Reset();
}

void LevelCompleteTrigger::TriggerLevelComplete() {
    triggered = true;
    if (delay <= 0)
        EndLevel();
    else
        StartRoutine(Brightforge::Utils::RuntimeUtils::CR_Delay(this, delay, [] { EndLevel(); }));
    OnLevelCompletionTrigger.Raise();
}

void LevelCompleteTrigger::TriggerLevelCompleteInstantly() {
    triggered = true;
    EndLevel();
    OnLevelCompletionTrigger.Raise();
}

void LevelCompleteTrigger::EndLevel() {
    GameManager* game = GameManager::Instance();
    // Without a game manager, or with another kind of controller, the request is dropped while
    // triggered stays true.
    if (auto* level = game ? dynamic_cast<SliceGameController*>(game->Controller()) : nullptr)
        level->OnLevelEnded();
}

void DestroyOnLevelComplete::OnEnable() {
    levelEnd = SliceGameController::OnLevelEnd.Subscribe(
        [this](const LevelData&, bool, bool) { engine::Destroy(&gameObject()); });
}

void DestroyOnLevelComplete::OnDisable() {
    levelEnd.Reset();
}

}  // namespace Orvo::Game::Saber
