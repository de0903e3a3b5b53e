/*
 * Starts a looping-style hum on enable, keeps its voice handle for the stop on disable, and maps
 * knife speed to pitch in between.
 */
#include "game/saber/BladeSFX.h"

#include <cmath>

namespace Assets::App::Scripts::Behaviours::Saber::Blade {

void BladeSFX::OnEnable() {
    idleSoundResult =
        engine::AudioMiddleware::Get().PlaySound3DFollowTransform(idleSoundName, transform(), 1);
    // Forgetting the last pitch makes the first valid Update after each enable send its value,
    // even if it equals the earlier one.
    appliedPitch.reset();
}

void BladeSFX::OnDisable() {
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();
    if (!audio.IsShuttingDown() && idleSoundResult) audio.StopVoice(idleSoundResult);
    idleSoundResult = {};
}

void BladeSFX::Update() {
    if (!knife) return;
    float m = knife->MoveSpeed();
    if (std::isnan(m)) return;
    float pitch = pitchRange.Evaluate(m);
    if (appliedPitch == pitch) return;
    appliedPitch = pitch;
    engine::AudioMiddleware::Get().ChangeVariationPitch(idleSoundName, pitch);
}

}  // namespace Assets::App::Scripts::Behaviours::Saber::Blade
