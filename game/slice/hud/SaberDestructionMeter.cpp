/*
 * Moves a slider with the level's destroyed share and plays the effects of a full meter. Level
 * events drive it: a new game resets the meter and each evaluation of targets updates the slider.
 * AnimateSlider reads the slider's value, starts the flash and the move out of view when it is
 * full, and otherwise turns the effects off.
 */
#include "game/slice/hud/SaberDestructionMeter.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/slice/level/LevelData.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::UI {

using Level = Game::Saber::SliceGameController;

engine::RectTransform* SaberDestructionMeter::Rect() const {
    // Null when the object has another kind of transform; the callers then skip the movement.
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void SaberDestructionMeter::Awake() {
    if (!slider) slider = gameObject().GetComponent<engine::Slider>();
    // Stored before a tween moves the meter, so ResetSlider has a fixed place to return to.
    if (engine::RectTransform* rect = Rect()) idlePosition = rect->anchoredPosition();
}

void SaberDestructionMeter::OnEnable() {
    levelEvents.push_back(Level::OnEvaluateTargets.Subscribe(
        [this](const Game::Saber::LevelData& level) { OnEvaluateTargets(level); }));
    levelEvents.push_back(
        Level::OnGameInitialised.Subscribe([this](bool bonus) { ResetSlider(bonus); }));
}

void SaberDestructionMeter::OnDisable() {
    // Enabling adds to the list, so it must be emptied here or each new enable would handle the
    // events once more.
    levelEvents.clear();
}

void SaberDestructionMeter::OnEvaluateTargets(const Game::Saber::LevelData& levelData) {
    engine::Slider* meter = slider.Get();
    // Equal values are skipped, so repeated evaluations of a full meter do not set the slider
    // again.
    if (meter && meter->value() != levelData.TargetDestroyedPercent())
        meter->SetValue(levelData.TargetDestroyedPercent());
}

void SaberDestructionMeter::SetLooping(bool on) {
    if (engine::ParticleSystem* fx = sliderLoopingFX.Get()) fx->emission.enabled = on;
}

void SaberDestructionMeter::ClearFlash() {
    if (engine::Image* flash = sliderFlash.Get()) flash->SetColor({1, 1, 1, 0});
}

void SaberDestructionMeter::ResetSlider(bool isBonusLevel) {
    // A hide sequence left from an earlier level would go on moving the meter after it was put
    // back.
    hideSequence.Kill();
    if (engine::Slider* meter = slider.Get()) meter->SetValue(0);
    SetLooping(false);
    if (engine::ParticleSystem* fx = sliderOneShotFX.Get()) fx->Stop(true);
    ClearFlash();
    if (engine::RectTransform* rect = Rect())
        rect->SetAnchoredPosition(isBonusLevel ? idlePosition + engine::Vector2{0, yTarget}
                                               : idlePosition);
}

void SaberDestructionMeter::AnimateSlider() {
    engine::Slider* meter = slider.Get();
    // The comparison is exact: at 0.99 the meter is not full yet and the effects are switched off.
    if (!meter || meter->value() != 1) {
        SetLooping(false);
        ClearFlash();
        return;
    }
    SetLooping(true);
    if (engine::ParticleSystem* fx = sliderOneShotFX.Get()) fx->Play(true);
    hideSequence.Kill();
    hideSequence = engine::tween::NewSequence();
    // The flash takes 0.5 seconds to reach half alpha and 1 second to vanish. With the default 3
    // second delay and 1 second move, the sequence lasts 5.5 seconds. Without a flash image it
    // begins with the delay.
    if (engine::Image* flash = sliderFlash.Get())
        hideSequence.Append(engine::tween::Fade(*flash, 0.5f, 0.5f))
            .Append(engine::tween::Fade(*flash, 0, 1));
    hideSequence.AppendInterval(animationDelay);
    if (engine::RectTransform* rect = Rect()) {
        // The tween's functions hold a Ref and test it on each call, because the meter may be
        // destroyed while the sequence is running.
        engine::Ref<engine::RectTransform> ref(rect);
        hideSequence.Append(engine::tween::To<float>(
                                [ref] { return ref ? ref->anchoredPosition().y : 0.0f; },
                                [ref](float y) {
                                    if (ref)
                                        ref->SetAnchoredPosition({ref->anchoredPosition().x, y});
                                },
                                yTarget, animationDuration)
                                .SetTarget(*rect));
    }
    if (Brightforge::Audio::SimpleSound* sound = fullSound.Get()) sound->Play();
}

void SaberDestructionMeter::ToggleFailPulse(bool active) {
    engine::TweenAnimation* pulse = pulseAnimation.Get();
    if (!pulse) return;
    if (active)
        pulse->Play();
    else
        pulse->Rewind();
}

}  // namespace Orvo::UI
