#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::UI {

// A foreground that darkens on scaled time, loads the game manager's current level, and
// clears again once the in-level screen shows. It only loads the scene; starting the level
// is the game manager's business.
class LevelTransitionScreen : public Brightforge::Utils::SingletonComponent<LevelTransitionScreen> {
public:
    void OnDisable() override;

    void Play();

    float foregroundFadeDuration = 1;
    float foregroundFadeRevertDuration = 1;
    engine::Ref<engine::Image> fgImage;
    engine::Sequence fgFadeSequence;

private:
    void OnFadeComplete();
    void FadeBack();

    bool completionArmed = false;
    engine::Subscription sliceScreenShown;
};

}  // namespace Orvo::UI
