#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleSystem.h"

namespace Brightforge::UI {

// Flies the live particles of a particle system (simulating in world space) to this
// object's world position, each along `moveCurve` over its own flight time, and drops each
// one that arrives. The flight runs on this object; when the object is deactivated or
// destroyed mid-flight the flight stops and its finished callback still runs, so no waiter
// is left hanging.
class ParticleAttractor : public engine::Behaviour {
public:
    // (share of the starting particles collected so far, starting count)
    using CollectOneCallback = std::function<void(float ratio, float total)>;

    float moveTime = 1;
    float randomRange = 0.1f;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Starts a flight of the particles `ps` has now; either callback may be empty. A system
    // without live particles, or an inactive attractor, finishes at once.
    void AttractSystem(engine::ParticleSystem* ps, CollectOneCallback collectOneCallback,
                       std::function<void()> finishedCallback);

private:
    struct Flight {
        std::function<void()> finished;
        bool done = false;
    };
    struct StartRecord {
        std::uint32_t seed;
        engine::Vector3 position;
        float flightTime;
    };

    engine::Routine CR_Attract(engine::Ref<engine::ParticleSystem> ps,
                               CollectOneCallback collectOneCallback,
                               std::shared_ptr<Flight> flight);
    // Gives every particle a unique seed (raising taken ones) and records its start.
    std::vector<StartRecord> KeyBySeed(std::vector<engine::Particle>& particles, int count) const;
    void Finish(const std::shared_ptr<Flight>& flight);
};

}  // namespace Brightforge::UI
