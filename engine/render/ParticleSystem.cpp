/*
 * Simulates particles on the CPU. Each LateUpdate passes the frame time to Advance, which ages the
 * live particles, emits new ones and then checks whether the system has finished. Two flags carry
 * the state: playing_ with emitting_ means a running cycle, while playing_ alone means the last
 * particles are dying out. The control methods can reach child systems through Family, but each
 * system advances only itself. Random values come from a generator of its own, reseeded on each
 * fresh start.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr Vector3 kGravity{0, -9.81f, 0};
// Keeps the cycle length above zero; with a zero length the wrap-around loop in EmitOverTime would
// never end.
constexpr float kMinDuration = 0.05f;
// Lifetimes at or below this count as over (absorbs float residue of summed frame times).
constexpr float kLifetimeEpsilon = 1e-5f;
// Same for the fractional emission count of the rate over time, and for the cycle's end.
constexpr float kRateEpsilon = 1e-4f;
constexpr float kTimeEpsilon = 1e-5f;

// Scatters nearby inputs, such as successive play counts, into very different 64-bit values.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

}  // namespace

// ---------------------------------------------------------------- random

std::uint32_t ParticleSystem::NextRandom() {
    // Seeding waits for the first draw, so a randomSeed set just after Play still counts. A fixed
    // seed repeats the same sequence on every fresh start; the automatic one also mixes in the id
    // and play count.
    if (!seeded_) {
        std::uint64_t seed =
            useAutoRandomSeed
                ? Mix((static_cast<std::uint64_t>(Id().slot) << 32) ^
                      (static_cast<std::uint64_t>(Id().generation) << 16) ^ playCount_)
                : randomSeed;
        rngState_ = Mix(seed);
        seeded_ = true;
    }
    // PCG-XSH-RR
    std::uint64_t old = rngState_;
    rngState_ = old * 6364136223846793005ull + 1442695040888963407ull;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift legal when rot is 0, since shifting a 32-bit value by 32 is
    // undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float ParticleSystem::Random01() {
    // The 24 bits kept fit a float exactly, so the result is at least 0 and always below 1.
    // Converting all 32 bits could round up to 1.
    return static_cast<float>(NextRandom() >> 8) * (1.0f / 16777216.0f);
}

// ---------------------------------------------------------------- control

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    std::vector<ParticleSystem*> out{const_cast<ParticleSystem*>(this)};
    if (!withChildren) return out;
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>())
        if (s != this) out.push_back(s);
    return out;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Playing again before a queued stop action has run cancels it.
    stopActionPending_ = false;
    if (paused_) {
        paused_ = false;
        // Resuming changes nothing else, so a system paused while its last particles were dying
        // goes on without emitting. A system paused before it ever played falls through and
        // starts.
        if (playing_) return;
    }
    if (playing_ && emitting_) return;
    // Restarting while old particles are still alive keeps them and continues the random sequence;
    // only a fresh start reseeds.
    if (!playing_) {
        ++playCount_;
        seeded_ = false;
    }
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    rateAccumulator_ = 0;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* s : Family(withChildren))
        s->StopSelf(behavior);
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    paused_ = false;
    emitting_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
    // With particles left, playing_ stays set so that Advance can finish later. With none, the
    // stop action is queued for the next Advance instead of running inside the caller's Stop.
    if (playing_ && particles_.empty()) {
        playing_ = false;
        stopActionPending_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren))
        s->particles_.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // Particles alone are enough, so a system that was never played but received some through Emit
    // counts as alive.
    for (ParticleSystem* s : Family(withChildren))
        if (!s->particles_.empty() || (s->playing_ && s->emitting_)) return true;
    return false;
}

// Only settings are copied. Live particles, the clock and the generator state stay, so a copied
// seed takes effect when the generator is next seeded.
void ParticleSystem::CopySettingsFrom(const ParticleSystem& other) {
    main = other.main;
    emission = other.emission;
    shape = other.shape;
    randomSeed = other.randomSeed;
    useAutoRandomSeed = other.useAutoRandomSeed;
}

void ParticleSystem::ResetState() {
    particles_.clear();
    // Dropping the pending flag means a disabled system does not run its stop action later. With
    // playing_ false, the next Play also reseeds.
    playing_ = emitting_ = paused_ = stopActionPending_ = false;
    time_ = 0;
    rateAccumulator_ = 0;
}

void ParticleSystem::OnEnable() {
    // Children are left out because each child system applies its own playOnAwake.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    ResetState();
}

// ---------------------------------------------------------------- particles

void ParticleSystem::Emit(int count) {
    // Emitting by hand does not require the system to be playing; a zero or negative count does
    // nothing.
    for (int i = 0; i < count; ++i)
        EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    for (int i = 0; i < count; ++i)
        EmitOne(&params);
}

int ParticleSystem::GetParticles(std::span<Particle> buffer) const {
    std::size_t n = std::min(buffer.size(), particles_.size());
    std::copy_n(particles_.begin(), n, buffer.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int size) {
    // A negative size means the whole span. Otherwise the smallest of size, span length and
    // maxParticles wins: size 10 with 4 particles stores 4.
    std::size_t n =
        size < 0 ? particles.size() : std::min(particles.size(), static_cast<std::size_t>(size));
    n = std::min(n, static_cast<std::size_t>(std::max(main.maxParticles, 0)));
    particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(n));
}

ParticleSystem::ShapePoint ParticleSystem::SampleShape() {
    if (!shape.enabled) return {Vector3::zero(), Vector3::forward()};
    auto randomDirection = [this] {
        // Uniform height and uniform angle together give directions spread evenly over the sphere,
        // without crowding at the poles.
        float z = Random01() * 2.0f - 1.0f, phi = Random01() * 2.0f * Mathf::PI;
        float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
        return Vector3{r * std::cos(phi), r * std::sin(phi), z};
    };
    switch (shape.shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            Vector3 d = randomDirection();
            if (shape.shapeType == ParticleSystemShapeType::Hemisphere) d.z = std::fabs(d.z);
            // Volume grows with the cube of the radius, so the cube root fills the ball evenly: a
            // draw of 0.125 lands at half the radius, which encloses an eighth of the volume.
            return {d * (shape.radius * std::cbrt(Random01())), d};
        }
        case ParticleSystemShapeType::Box: {
            Vector3 p{(Random01() - 0.5f) * shape.scale.x, (Random01() - 0.5f) * shape.scale.y,
                      (Random01() - 0.5f) * shape.scale.z};
            return {p, Vector3::forward()};
        }
        case ParticleSystemShapeType::Cone:
            break;
    }
    // The square root spreads points evenly over the disc: a draw of 0.25 lands at half the
    // radius.
    float theta = Random01() * 2.0f * Mathf::PI, rho = std::sqrt(Random01());
    // Spread grows from the centre to the rim. At 25 degrees the slope is about 0.466 at the rim
    // and 0.233 halfway out, roughly 13 degrees. The clamp avoids the tangent's blow-up at 90.
    float spread = std::tan(Mathf::Clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad) * rho;
    Vector3 p{shape.radius * rho * std::cos(theta), shape.radius * rho * std::sin(theta), 0};
    Vector3 d = Vector3{spread * std::cos(theta), spread * std::sin(theta), 1}.Normalized();
    return {p, d};
}

void ParticleSystem::EmitOne(const EmitParams* params) {
    // At the limit the particle is dropped before any random draw, and a negative maximum counts
    // as 0.
    if (particles_.size() >= static_cast<std::size_t>(std::max(main.maxParticles, 0))) return;
    // Every random draw happens whatever the overrides, so they never shift later particles.
    ShapePoint s = SampleShape();
    float speed = main.startSpeed.Evaluate(Random01());
    float lifetime = main.startLifetime.Evaluate(Random01());
    float size = main.startSize.Evaluate(Random01());
    Color color = main.startColor.Evaluate(Random01());
    std::uint32_t seed = NextRandom();

    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    const Transform& t = transform();
    Vector3 position = world ? t.TransformPoint(s.position) : s.position;
    Vector3 direction = world ? t.TransformDirection(s.direction) : s.direction;
    Particle p;
    if (params && params->position) {
        // The offset is transformed as a vector, without the system's position, because the given
        // position is already in simulation space.
        Vector3 offset = world ? t.TransformVector(s.position) : s.position;
        position = *params->position + (params->applyShapeToPosition ? offset : Vector3::zero());
    }
    p.position = position;
    p.velocity = params && params->velocity ? *params->velocity : direction * speed;
    p.startLifetime = params && params->startLifetime ? *params->startLifetime : lifetime;
    p.remainingLifetime = p.startLifetime;
    p.startSize = params && params->startSize ? *params->startSize : size;
    p.startColor = params && params->startColor ? *params->startColor : color;
    p.randomSeed = params && params->randomSeed ? *params->randomSeed : seed;
    particles_.push_back(p);
}

// ---------------------------------------------------------------- simulation

void ParticleSystem::LateUpdate() {
    Advance(main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Advance(float dt) {
    if (stopActionPending_) {
        stopActionPending_ = false;
        RunStopAction();  // may deactivate or destroy this system: nothing may follow
        return;
    }
    if (paused_) return;
    // Ageing comes before emission, so new particles keep their full lifetime and starting
    // position until the next update.
    Age(dt);
    if (playing_ && emitting_) EmitOverTime(dt);
    if (playing_ && !emitting_ && particles_.empty()) {
        // Cleared before the action runs, so a callback that calls Play starts afresh and is not
        // undone here.
        playing_ = false;
        RunStopAction();
    }
}

void ParticleSystem::Age(float dt) {
    Vector3 g = kGravity * main.gravityModifier;
    // Local particles move in the system's own axes, so gravity is turned into them and still
    // pulls down in the world when the system is tilted.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local)
        g = transform().InverseTransformDirection(g);
    std::erase_if(particles_, [&](Particle& p) {
        if (p.remainingLifetime <= kLifetimeEpsilon) return true;
        p.remainingLifetime -= dt;
        if (p.remainingLifetime <= kLifetimeEpsilon) return true;
        // Velocity changes before position: from rest, with normal gravity and dt 0.1, it becomes
        // -0.981 and the particle drops 0.0981.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        return false;
    });
}

void ParticleSystem::EmitOverTime(float dt) {
    const float duration = std::max(main.duration, kMinDuration);
    float next = time_ + dt;
    if (std::fabs(next - duration) < kTimeEpsilon) next = duration;  // a cycle ends exactly
    if (next < duration) {
        EmitSpan(time_, next);
        time_ = next;
        return;
    }
    EmitSpan(time_, duration);
    if (!main.loop) {
        time_ = duration;
        emitting_ = false;
        return;
    }
    // A long frame can span several cycles. With duration 1, time 0.9 and dt 2.3, next is 3.2: 0.9
    // to 1 is emitted above, then two whole cycles, then 0 to 0.2. Bursts fire again in each
    // cycle.
    float rest = next - duration;
    for (; rest >= duration; rest -= duration)
        EmitSpan(0, duration);
    EmitSpan(0, rest);
    time_ = rest;
}

void ParticleSystem::EmitSpan(float from, float to) {
    if (!emission.enabled) return;
    for (const ParticleBurst& b : emission.bursts)
        if (b.time >= from && b.time < to) Emit(b.count);
    rateAccumulator_ += std::max(emission.rateOverTime.constant(), 0.0f) * (to - from);
    // Fractions carry over between frames: at 10 per second, seven steps of 0.016 reach 1.12,
    // which emits one and keeps 0.12. Particles refused at the limit are still subtracted, so they
    // are not made up later.
    auto n = static_cast<int>(std::floor(rateAccumulator_ + kRateEpsilon));
    rateAccumulator_ -= static_cast<float>(n);
    Emit(n);
}

// Disable and Destroy act on the whole game object, so its other components are affected too.
void ParticleSystem::RunStopAction() {
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Destroy(&gameObject());
            break;
        case ParticleSystemStopAction::Callback:
            onSystemStopped.Raise();
            break;
    }
}

}  // namespace engine
