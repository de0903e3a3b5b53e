#pragma once

#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/math/Vector.h"
#include "engine/rig/VirtualCamera.h"

namespace engine {

// The shape of an impulse in scaled game time. Its displacement is the impulse's velocity
// x Signal(elapsed): 1 at the start, fading as (1 - elapsed / duration)^2, and exactly 0
// from `duration` on. With a frequency the displacement also swings back and forth.
struct ImpulseDefinition {
    float duration = 0.5f;  // seconds until the impulse has died away
    float frequency = 0;    // swings per second; 0 gives one kick that fades

    float Signal(float elapsed) const;
};

// The impulses of the running engine, summed for every listener alike.
class ImpulseManager : public Subsystem {
public:
    static ImpulseManager& Get();

    void Add(Vector3 velocity, const ImpulseDefinition& definition);
    // Sum of the displacements of every impulse at the current game time.
    Vector3 Displacement() const;
    // Impulses that have not yet died away.
    int activeCount() const;

    void FrameEnd() override;

private:
    struct Impulse {
        Vector3 velocity;
        ImpulseDefinition definition;
        double start;
    };
    static float Elapsed(const Impulse& impulse);
    std::vector<Impulse> impulses_;
};

// Starts camera impulses, heard by every impulse listener.
class ImpulseSource : public Behaviour {
public:
    ImpulseDefinition impulseDefinition;
    Vector3 defaultVelocity{0, -1, 0};

    void GenerateImpulse() { GenerateImpulse(defaultVelocity); }
    // defaultVelocity x force.
    void GenerateImpulse(float force) { GenerateImpulse(defaultVelocity * force); }
    // Ignored when the velocity or the definition is not finite, or the duration is not
    // positive.
    void GenerateImpulse(Vector3 velocity);
};

// On a virtual camera: moves the camera's view by the summed displacement of the impulses.
class ImpulseListener : public CameraExtension {
public:
    float gain = 1;

    void PostPipeline(VirtualCamera& camera, CameraState& state, float deltaTime) override;
};

}  // namespace engine
