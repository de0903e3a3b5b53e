#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleModules.h"

namespace engine {

// A particle emitter with a small deterministic simulation: particles start from the shape
// with the main module's settings, fly with their velocity under gravity × gravityModifier and
// die when their lifetime runs out. The frame loop advances every system on an active object
// once per frame, in its LateUpdate, by the scaled (or, with useUnscaledTime, unscaled) frame
// time; a paused system stands still.
//
// States: stopped → Play → playing and emitting → Stop(StopEmitting), or the end of a cycle
// without loop → playing, not emitting, while particles live → stopped when the last has died
// (then the stop action runs). Stop(StopEmittingAndClear) drops the particles and stops at
// once; its stop action runs at the next update. Emit adds particles in any state; they live
// and move even while the system is stopped. Deactivating the object stops and clears the
// system without a stop action; with playOnAwake it plays again when reactivated.
//
// A particle is emitted at the end of an update and lives `startLifetime` seconds of the
// updates that follow.
// "withChildren" means this system and the systems on its active descendants.
// Random values come from the system's own generator, seeded at the first emission after
// each Play (or on first use): with useAutoRandomSeed from the object's identity and the play
// count, otherwise from randomSeed, so equal settings and steps give equal particles.
class ParticleSystem : public Component {
public:
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    std::uint32_t randomSeed = 0;
    bool useAutoRandomSeed = true;

    // Raised when the system has stopped with stopAction Callback.
    Event<> onSystemStopped;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Live particles, or still emitting.
    bool IsAlive(bool withChildren = true) const;

    // Emits at once with the system's settings (at most up to maxParticles).
    void Emit(int count);
    void Emit(const EmitParams& params, int count);

    // Copies the first live particles into `buffer`; returns how many.
    int GetParticles(std::span<Particle> buffer) const;
    // The live particles become the first `size` of `particles` (all when negative).
    void SetParticles(std::span<const Particle> particles, int size = -1);

    // Takes the modules and seed settings of `other` (particles and state stay).
    void CopySettingsFrom(const ParticleSystem& other);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct ShapePoint {
        Vector3 position;
        Vector3 direction;
    };

    std::vector<ParticleSystem*> Family(bool withChildren) const;
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void ResetState();
    void Advance(float dt);
    void Age(float dt);
    void EmitOverTime(float dt);
    void EmitSpan(float from, float to);
    void EmitOne(const EmitParams* params);
    ShapePoint SampleShape();
    void RunStopAction();
    std::uint32_t NextRandom();
    float Random01();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool stopActionPending_ = false;
    bool seeded_ = false;
    float time_ = 0;
    float rateAccumulator_ = 0;
    std::uint32_t playCount_ = 0;
    std::uint64_t rngState_ = 0;
};

}  // namespace engine
