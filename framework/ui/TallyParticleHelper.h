#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "framework/ui/ITallyCounter.h"
#include "framework/ui/ParticleAttractor.h"

namespace Brightforge::UI {

// Reward particles that burst at a world position and fly into a tally counter: every
// particle that arrives adds its share, and the end of the flight sets the counter to the
// exact target. Each effect flies its own copy of the template system; isWorking holds
// while any effect is in flight, its delay included. An effect whose routine stops for any
// reason (its object deactivated or destroyed) still ends: the counter reaches the target
// and the copy is destroyed.
class TallyParticleHelper : public engine::Behaviour {
public:
    engine::Ref<ITallyCounter> tallyCounter;
    engine::Ref<ParticleAttractor> attractor;
    engine::Ref<engine::ParticleSystem> tallyParticles;

    ParticleAttractor* Attractor() const { return attractor.Get(); }
    engine::ParticleSystem* ParticleSystem() const { return tallyParticles.Get(); }
    ITallyCounter* Counter() const { return tallyCounter.Get(); }
    bool isWorking() const { return numActiveAttractions > 0; }

    void PlayEffectFromPosition(int emitAmount, int targetTallyAmount, float delayBeforeAttraction,
                                engine::Vector3 fromPosition);
    // Flies the live particles of `pSys` into the counter; `pSys`'s object is destroyed at
    // the end. Without counter, attractor or system it warns and completes at once (the
    // counter, when present, set to `targetAmount`). Either callback may be empty.
    void AttractParticles(int emitAmount, int targetAmount, engine::ParticleSystem* pSys,
                          std::function<void()> onComplete,
                          std::function<void()> onFirstParticleHit, bool addToTally);

    static void EmitParticles(engine::ParticleSystem& pSys, int particleCount);
    static void EmitParticles(engine::ParticleSystem& pSys, int particleCount,
                              const engine::EmitParams& emitParams);
    // Emits from `fromPosition` offset by the emitter's shape.
    static void EmitParticlesFromPosition(engine::ParticleSystem& pSys, int particleCount,
                                          engine::Vector3 fromPosition);

    // The template's start colour becomes `tintColor` alone.
    void SetColor(engine::Color tintColor);
    void SetTips(int value);
    // Never below 0.
    void DecrementActiveAttractions();

private:
    engine::Routine CR_CreateAndAttractRewardParticles(int emitAmount, int targetTallyAmount,
                                                       float delayBeforeAttraction,
                                                       engine::Vector3 fromPosition);
    // A new object beside the template carrying a system with the template's settings;
    // null without a template.
    engine::ParticleSystem* CopyTemplate() const;
    // The end of an effect whose routine stopped during its delay: the copy is destroyed and
    // the counter (when present) set to `targetAmount`.
    void EndStoppedEffect(engine::ParticleSystem* copy, int targetAmount);
    // Warns "<object name><reason>"; the counter (when present) is set to `targetAmount`.
    void Abort(const char* reason, int targetAmount, const std::function<void()>& onComplete,
               bool setCounter);

    int numActiveAttractions = 0;
};

}  // namespace Brightforge::UI
