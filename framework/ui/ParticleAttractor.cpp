#include "framework/ui/ParticleAttractor.h"

#include <algorithm>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace Brightforge::UI {

namespace {
constexpr float kArrivalDistance = 0.01f;
}

void ParticleAttractor::AttractSystem(engine::ParticleSystem* ps,
                                      CollectOneCallback collectOneCallback,
                                      std::function<void()> finishedCallback) {
    // An inactive object runs no routines: there is no flight to wait for.
    if (!gameObject().activeInHierarchy()) {
        if (finishedCallback) finishedCallback();
        return;
    }
    auto flight = std::make_shared<Flight>();
    flight->finished = std::move(finishedCallback);
    StartRoutine(
        CR_Attract(engine::Ref<engine::ParticleSystem>(ps), std::move(collectOneCallback), flight));
}

std::vector<ParticleAttractor::StartRecord> ParticleAttractor::KeyBySeed(
    std::vector<engine::Particle>& particles, int count) const {
    std::vector<StartRecord> starts;
    starts.reserve(static_cast<std::size_t>(count));
    auto taken = [&](std::uint32_t seed) {
        return std::any_of(starts.begin(), starts.end(),
                           [seed](const StartRecord& s) { return s.seed == seed; });
    };
    for (int i = 0; i < count; ++i) {
        engine::Particle& p = particles[static_cast<std::size_t>(i)];
        while (taken(p.randomSeed))
            ++p.randomSeed;
        float flightTime = moveTime + engine::Random::Range(-randomRange, randomRange);
        starts.push_back({p.randomSeed, p.position, flightTime});
    }
    return starts;
}

engine::Routine ParticleAttractor::CR_Attract(engine::Ref<engine::ParticleSystem> ps,
                                              CollectOneCallback collectOneCallback,
                                              std::shared_ptr<Flight> flight) {
    // Stopping the routine (its object deactivated or destroyed, whether or not this component
    // is enabled) destroys its frame: the flight still finishes, so no waiter hangs.
    struct FinishOnExit {
        ParticleAttractor* self;
        std::shared_ptr<Flight> flight;
        ~FinishOnExit() { self->Finish(flight); }
    } finishOnExit{this, flight};
    std::vector<engine::Particle> buffer(ps ? static_cast<std::size_t>(ps->particleCount()) : 0);
    int n = ps ? ps->GetParticles(buffer) : 0;
    const int startCount = n;
    int collected = 0;
    const std::vector<StartRecord> starts = KeyBySeed(buffer, n);
    if (n > 0) ps->SetParticles(std::span(buffer.data(), static_cast<std::size_t>(n)));
    float elapsed = 0;
    const engine::Vector3 goal = transform().position();
    while (n > 0) {
        for (int i = 0; i < n; ++i) {
            engine::Particle& p = buffer[static_cast<std::size_t>(i)];
            auto start = std::find_if(starts.begin(), starts.end(),
                                      [&](const StartRecord& s) { return s.seed == p.randomSeed; });
            if (start == starts.end() || p.remainingLifetime <= 0) continue;
            float progress = start->flightTime > 0 ? elapsed / start->flightTime : 1.0f;
            float t = engine::Mathf::Clamp01(moveCurve.Evaluate(progress));
            p.position = start->position + (goal - start->position) * t;
            if (engine::Vector3::Distance(p.position, goal) >= kArrivalDistance) continue;
            p.remainingLifetime = 0;
            ++collected;
            if (collectOneCallback)
                collectOneCallback(static_cast<float>(collected) / static_cast<float>(startCount),
                                   static_cast<float>(startCount));
        }
        elapsed += engine::Time::deltaTime();
        if (ps) ps->SetParticles(std::span(buffer.data(), static_cast<std::size_t>(n)));
        co_await engine::WaitForNextFrame{};
        n = ps ? ps->GetParticles(buffer) : 0;
    }
}

void ParticleAttractor::Finish(const std::shared_ptr<Flight>& flight) {
    if (flight->done) return;
    flight->done = true;
    if (flight->finished) flight->finished();
}

}  // namespace Brightforge::UI
