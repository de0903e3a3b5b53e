#pragma once

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Orvo::Game::GameTime {

// Base of the slow-motion effects: they follow every time-scale change the time manager
// announces while they are enabled.
class SlowMoFX : public engine::Behaviour {
public:
    void Awake() override { GetReferences(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void GetReferences() {}
    virtual void TimeManager_OnSetTimeScale(float time) = 0;

    static engine::Color SetAlphaOverTime(engine::Color colour, const engine::AnimationCurve& curve,
                                          float time) {
        return SetAlpha(colour, curve.Evaluate(time));
    }
    static engine::Color SetAlpha(engine::Color colour, float alpha) {
        colour.a = alpha;
        return colour;
    }

private:
    engine::Subscription setTimeScale;
};

// Particles that show while time runs slow: alpha and emission follow the scale; at the
// normal scale they stop and fade out, at 0 they vanish at once.
class SlowMoPFX : public SlowMoFX {
public:
    engine::Ref<engine::ParticleSystem> pSys;
    engine::AnimationCurve alphaCurve;     // start-colour alpha by time scale
    engine::AnimationCurve emissionCurve;  // emission rate by time scale

protected:
    void GetReferences() override;
    void TimeManager_OnSetTimeScale(float time) override;
};

// A screen overlay whose alpha follows the time scale; at 0 it is left as it is.
class SlowMoverlay : public SlowMoFX {
public:
    engine::Ref<engine::Image> image;
    engine::AnimationCurve alphaCurve;  // overlay alpha by time scale

protected:
    void GetReferences() override;
    void TimeManager_OnSetTimeScale(float time) override;
};

}  // namespace Orvo::Game::GameTime
