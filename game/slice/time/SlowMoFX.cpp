/*
 * Effects subscribe to the time manager's scale announcements on enable and drop them on disable;
 * each new scale is run through curves to set particles or overlay alpha.
 */
#include "game/slice/time/SlowMoFX.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/slice/time/TimeManager.h"

namespace Orvo::Game::GameTime {

void SlowMoFX::OnEnable() {
    setTimeScale = TimeManager::OnSetTimeScale.Subscribe(
        [this](float time) { TimeManager_OnSetTimeScale(time); });
}

void SlowMoFX::OnDisable() {
    setTimeScale.Reset();
}

void SlowMoPFX::GetReferences() {
    if (!pSys) pSys = GetComponent<engine::ParticleSystem>();
}

void SlowMoPFX::TimeManager_OnSetTimeScale(float time) {
    engine::ParticleSystem* system = pSys.Get();
    if (!system) return;
    if (time == 1) {
        // Particles already alive are left to finish their lifetime.
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
        return;
    }
    if (time == 0) {
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        return;
    }
    system->main.startColor = SetAlphaOverTime(system->main.startColor.color(), alphaCurve, time);
    system->emission.rateOverTime = emissionCurve.Evaluate(time);
    // Only a stopped system is started, so a run of scale changes does not restart it.
    if (!system->isPlaying()) system->Play(true);
}

void SlowMoverlay::GetReferences() {
    if (!image) image = GetComponent<engine::Image>();
}

void SlowMoverlay::TimeManager_OnSetTimeScale(float time) {
    // A pause announces 0, and skipping it keeps the overlay's alpha from before the pause.
    if (time == 0 || !image) return;
    image->SetColor(SetAlphaOverTime(image->color(), alphaCurve, time));
}

}  // namespace Orvo::Game::GameTime
