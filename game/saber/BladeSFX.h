#pragma once

#include <optional>
#include <string>

#include "engine/anim/Curve.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/saber/SliceKnife.h"

namespace Assets::App::Scripts::Behaviours::Saber::Blade {

// The blade's hum: plays exactly while this component is enabled, following its object, and
// bends the pitch of its group with the knife's per-frame movement.
class BladeSFX : public engine::Behaviour {
public:
    void OnEnable() override;
    // Stops the hum unless the middleware is shutting down with the application.
    void OnDisable() override;
    // Pitch = pitchRange(knife's squared per-frame movement); a NaN movement changes nothing.
    // The group's pitch is set only when it changes.
    void Update() override;

    std::string idleSoundName;
    engine::Ref<Orvo::Game::Saber::SliceKnife> knife;
    engine::AnimationCurve pitchRange;
    engine::VoiceHandle idleSoundResult;

private:
    std::optional<float> appliedPitch;
};

}  // namespace Assets::App::Scripts::Behaviours::Saber::Blade
