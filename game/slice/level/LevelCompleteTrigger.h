#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"

namespace Orvo::Game::Saber {

// The level scene's end-of-level switch: asks the current level controller to end the level,
// at once or after `delay` seconds of scaled game time.
class LevelCompleteTrigger : public engine::Behaviour {
public:
    static LevelCompleteTrigger* Instance() { return instance.Get(); }
    static bool LevelCompleteTriggered() { return triggered; }
    // Raised when the level end is triggered, before a delayed end.
    static inline engine::StaticEvent<> OnLevelCompletionTrigger;

    void Awake() override;
    void OnDestroy() override;

    // Ends the level now (delay 0 or less) or after `delay`, then raises OnLevelCompletionTrigger.
    void TriggerLevelComplete();
    void TriggerLevelCompleteInstantly();

    float delay = 0;

private:
    static void EndLevel();

    static inline engine::Ref<LevelCompleteTrigger> instance;
    static inline bool triggered = false;
};

// Destroys its own object when the level ends.
class DestroyOnLevelComplete : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription levelEnd;
};

}  // namespace Orvo::Game::Saber
