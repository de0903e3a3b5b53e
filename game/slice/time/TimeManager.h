#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::Game::GameTime {

class TimeTrigger;

// The one owner of the game's time scale: it sets the engine's scale and announces every
// change, keeps a counted pause for what must stop the game, and lists the slow-motion
// sources. A level end clears the sources and restores the normal scale (the pause count
// is left as it is).
class TimeManager : public Brightforge::Utils::SingletonComponent<TimeManager> {
public:
    static inline engine::StaticEvent<float> OnSetTimeScale;  // time
    static inline engine::StaticEvent<> OnPause;
    static inline engine::StaticEvent<> OnResume;

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetTimeScale(float timeScale);
    // The first pause remembers the scale and stops time; every pause counts.
    void Pause();
    // Counts a pause down; the last one restores the remembered scale. Nothing without a pause.
    void Resume();
    bool Paused() const { return pauseStack > 0; }

    void AddTrigger(TimeTrigger& timeTrigger);
    void RemoveTrigger(TimeTrigger& timeTrigger);
    void ClearTriggers() { timeTriggers.clear(); }
    // The live sources in registration order.
    const std::vector<engine::Ref<TimeTrigger>>& TimeTriggers() const { return timeTriggers; }

private:
    std::vector<engine::Ref<TimeTrigger>> timeTriggers;
    int pauseStack = 0;
    float timeScaleBeforePause = 1;
    engine::Subscription levelEnd;
};

}  // namespace Orvo::Game::GameTime
