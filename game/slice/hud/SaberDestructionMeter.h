#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "framework/audio/SimpleSound.h"

namespace Orvo::Game::Saber {
class LevelData;
}

namespace Orvo::UI {

// The in-level meter of the destroyed share toward the level's requirement. Full (exactly 1)
// it flashes, sparkles and, `animationDelay` seconds later, moves up out of view; a bonus
// level has no requirement, so there it sits out of view from the start.
class SaberDestructionMeter : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void ResetSlider(bool isBonusLevel);
    // Bound to the slider's value change by the screen's content.
    void AnimateSlider();
    void ToggleFailPulse(bool active);

    engine::Slider* Slider() const { return slider.Get(); }
    engine::Vector2 IdlePosition() const { return idlePosition; }

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::ParticleSystem> sliderLoopingFX;
    engine::Ref<engine::ParticleSystem> sliderOneShotFX;
    engine::Ref<engine::Image> sliderFlash;
    engine::Ref<Brightforge::Audio::SimpleSound> fullSound;
    engine::Ref<engine::TweenAnimation> pulseAnimation;
    float yTarget = 256;
    float animationDelay = 3;
    float animationDuration = 1;

private:
    void OnEvaluateTargets(const Game::Saber::LevelData& levelData);
    void SetLooping(bool on);
    void ClearFlash();
    engine::RectTransform* Rect() const;

    engine::Vector2 idlePosition;
    engine::Sequence hideSequence;
    std::vector<engine::Subscription> levelEvents;
};

}  // namespace Orvo::UI
