#include "framework/ui/TallyParticleHelper.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Brightforge::UI {

void TallyParticleHelper::PlayEffectFromPosition(int emitAmount, int targetTallyAmount,
                                                 float delayBeforeAttraction,
                                                 engine::Vector3 fromPosition) {
    StartRoutine(CR_CreateAndAttractRewardParticles(emitAmount, targetTallyAmount,
                                                    delayBeforeAttraction, fromPosition));
}

engine::Routine TallyParticleHelper::CR_CreateAndAttractRewardParticles(
    int emitAmount, int targetTallyAmount, float delayBeforeAttraction,
    engine::Vector3 fromPosition) {
    engine::Ref<engine::ParticleSystem> copy(CopyTemplate());
    ++numActiveAttractions;
    if (copy) EmitParticlesFromPosition(*copy, emitAmount, fromPosition);
    engine::Ref<TallyParticleHelper> self(this);
    // Stopping the routine during the delay (its object deactivated or destroyed, its routines
    // stopped) destroys its frame: the effect still ends, so nothing waits on it for ever.
    struct EndIfStopped {
        engine::Ref<TallyParticleHelper> self;
        engine::Ref<engine::ParticleSystem> copy;
        int target;
        bool armed = true;
        ~EndIfStopped() {
            if (armed && self) self->EndStoppedEffect(copy.Get(), target);
        }
    } endIfStopped{self, copy, targetTallyAmount};
    co_await engine::WaitForSeconds{delayBeforeAttraction};
    endIfStopped.armed = false;
    AttractParticles(
        emitAmount, targetTallyAmount, copy.Get(),
        [self] {
            if (self) self->DecrementActiveAttractions();
        },
        nullptr, true);
}

engine::ParticleSystem* TallyParticleHelper::CopyTemplate() const {
    if (!tallyParticles) return nullptr;
    const engine::GameObject& original = tallyParticles->gameObject();
    engine::ParticleSystem* copy = nullptr;
    // Settings go in before the copy wakes, so a play-on-awake copy plays with them.
    engine::Engine::Current().Build([&] {
        engine::GameObject& go =
            engine::GameObject::Create(original.name, original.transform().parent());
        go.transform().SetPositionAndRotation(original.transform().position(),
                                              original.transform().rotation());
        copy = &go.AddComponent<engine::ParticleSystem>();
        copy->CopySettingsFrom(*tallyParticles);
    });
    return copy;
}

void TallyParticleHelper::AttractParticles(int emitAmount, int targetAmount,
                                           engine::ParticleSystem* pSys,
                                           std::function<void()> onComplete,
                                           std::function<void()> onFirstParticleHit,
                                           bool addToTally) {
    if (!tallyCounter)
        return Abort(" has no tally counter. Aborting...", targetAmount, onComplete, false);
    if (!attractor)
        return Abort(" has a null attractor! Aborting...", targetAmount, onComplete, true);
    if (!pSys)
        return Abort(" has a null particle system to attract! Aborting...", targetAmount,
                     onComplete, true);

    float gain = static_cast<float>(targetAmount) - tallyCounter->CurrentValue();
    // No particles to share the gain over gives a share of 0.
    const int tallyPerHit =
        emitAmount == 0 ? 0
                        : static_cast<int>(std::nearbyint(gain / static_cast<float>(emitAmount)));
    engine::Ref<ITallyCounter> counter = tallyCounter;
    engine::Ref<engine::ParticleSystem> system(pSys);
    auto firstHit = std::make_shared<bool>(true);
    attractor->AttractSystem(
        pSys,
        [counter, firstHit, onFirstParticleHit, addToTally, tallyPerHit](float, float) {
            if (*firstHit && onFirstParticleHit) onFirstParticleHit();
            *firstHit = false;
            if (addToTally && counter) counter->AddToTally(tallyPerHit);
        },
        [counter, system, targetAmount, onComplete] {
            if (system) engine::Destroy(&system->gameObject());
            if (counter) counter->SetTally(static_cast<float>(targetAmount), false);
            if (onComplete) onComplete();
        });
}

void TallyParticleHelper::EndStoppedEffect(engine::ParticleSystem* copy, int targetAmount) {
    if (copy) engine::Destroy(&copy->gameObject());
    if (ITallyCounter* counter = tallyCounter.Get())
        counter->SetTally(static_cast<float>(targetAmount), false);
    DecrementActiveAttractions();
}

void TallyParticleHelper::Abort(const char* reason, int targetAmount,
                                const std::function<void()>& onComplete, bool setCounter) {
    engine::Debug::LogWarning(gameObject().name + reason);
    if (setCounter) tallyCounter->SetTally(static_cast<float>(targetAmount), false);
    if (onComplete) onComplete();
}

void TallyParticleHelper::EmitParticles(engine::ParticleSystem& pSys, int particleCount) {
    pSys.Emit(particleCount);
}

void TallyParticleHelper::EmitParticles(engine::ParticleSystem& pSys, int particleCount,
                                        const engine::EmitParams& emitParams) {
    pSys.Emit(emitParams, particleCount);
}

void TallyParticleHelper::EmitParticlesFromPosition(engine::ParticleSystem& pSys, int particleCount,
                                                    engine::Vector3 fromPosition) {
    engine::EmitParams params;
    params.position = fromPosition;
    params.applyShapeToPosition = true;
    EmitParticles(pSys, particleCount, params);
}

void TallyParticleHelper::SetColor(engine::Color tintColor) {
    if (tallyParticles) tallyParticles->main.startColor = engine::MinMaxGradient(tintColor);
}

void TallyParticleHelper::SetTips(int value) {
    if (tallyCounter) tallyCounter->SetTally(static_cast<float>(value), true);
}

void TallyParticleHelper::DecrementActiveAttractions() {
    if (numActiveAttractions > 0) --numActiveAttractions;
}

}  // namespace Brightforge::UI
