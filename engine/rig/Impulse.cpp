/*
 * Sources add impulses to the manager shared through the engine, and listeners add the manager's
 * current sum to their camera's position. Nothing is stepped per frame: each displacement is
 * worked out from the time since the impulse began, and FrameEnd drops the spent ones.
 */
#include "engine/rig/Impulse.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {

float ImpulseDefinition::Signal(float elapsed) const {
    // Written as negated comparisons so that a NaN also gives 0. A zero duration returns here too,
    // before the division.
    if (!(elapsed >= 0.0f) || !(elapsed < duration)) return 0.0f;
    float fade = 1.0f - elapsed / duration;
    // With duration 0.5 and frequency 0, at 0.25 s the fade is 0.5 and the signal 0.25.
    return fade * fade * std::cos(2.0f * Mathf::PI * frequency * elapsed);
}

ImpulseManager& ImpulseManager::Get() {
    return Engine::Current().GetSubsystem<ImpulseManager>();
}

void ImpulseManager::Add(Vector3 velocity, const ImpulseDefinition& definition) {
    // A NaN velocity would spoil the sum for every listener, and an infinite duration would never
    // expire.
    bool valid = velocity.IsFinite() && definition.duration > 0.0f &&
                 std::isfinite(definition.duration) && std::isfinite(definition.frequency);
    if (!valid) return;
    impulses_.push_back({velocity, definition, Time::timeAsDouble()});
}

Vector3 ImpulseManager::Displacement() const {
    Vector3 sum;
    for (const Impulse& i : impulses_)
        sum += i.velocity * i.definition.Signal(Elapsed(i));
    return sum;
}

float ImpulseManager::Elapsed(const Impulse& impulse) {
    // Subtracted as doubles and only then narrowed, so short times stay precise late in a long
    // session.
    return static_cast<float>(Time::timeAsDouble() - impulse.start);
}

int ImpulseManager::activeCount() const {
    return static_cast<int>(std::count_if(impulses_.begin(), impulses_.end(), [](const Impulse& i) {
        return Elapsed(i) < i.definition.duration;
    }));
}

void ImpulseManager::FrameEnd() {
    std::erase_if(impulses_, [](const Impulse& i) { return Elapsed(i) >= i.definition.duration; });
}

void ImpulseSource::GenerateImpulse(Vector3 velocity) {
    ImpulseManager::Get().Add(velocity, impulseDefinition);
}

void ImpulseListener::PostPipeline(VirtualCamera&, CameraState& state, float) {
    state.position += ImpulseManager::Get().Displacement() * gain;
}

}  // namespace engine
