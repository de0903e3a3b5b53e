#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

// A value that is either a constant or picked uniformly between two constants per particle.
struct MinMaxCurve {
    enum class Mode { Constant, TwoConstants };
    Mode mode = Mode::Constant;
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve(float constant = 0) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(Mode::TwoConstants), constantMin(min), constantMax(max) {}

    float constant() const { return constantMax; }
    // `t` in 0..1 picks between the two constants.
    float Evaluate(float t) const {
        return mode == Mode::Constant ? constantMax : constantMin + (constantMax - constantMin) * t;
    }
};

// A colour that is either constant or picked between two colours per particle.
struct MinMaxGradient {
    enum class Mode { Color, TwoColors };
    Mode mode = Mode::Color;
    Color colorMin = Color::white();
    Color colorMax = Color::white();

    MinMaxGradient(Color c = Color::white()) : colorMin(c), colorMax(c) {}
    MinMaxGradient(Color min, Color max) : mode(Mode::TwoColors), colorMin(min), colorMax(max) {}

    Color color() const { return colorMax; }
    Color Evaluate(float t) const {
        return mode == Mode::Color ? colorMax : Color::Lerp(colorMin, colorMax, t);
    }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// What the system does when it has stopped and its last particle has died.
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box };

struct ParticleMainModule {
    float duration = 5;  // seconds of one emission cycle
    bool loop = true;
    MinMaxCurve startLifetime = 5;
    MinMaxCurve startSpeed = 5;
    MinMaxCurve startSize = 1;
    MinMaxGradient startColor;
    float gravityModifier = 0;  // multiple of the world gravity, (0, -9.81, 0)
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    int maxParticles = 1000;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime = 10;  // particles per second (the constant is used)
    std::vector<ParticleBurst> bursts;
};

// Where new particles start and which way they fly, in the system's local space.
// Disabled: from the origin along +Z.
struct ParticleShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
    float radius = 1;
    float angle = 25;        // cone: spread in degrees at the rim
    Vector3 scale{1, 1, 1};  // box: size
};

// One live particle. Positions and velocities are in the simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float remainingLifetime = 0;  // dropped by the next update once 0 or less
    float startLifetime = 0;
    float startSize = 1;
    Color startColor = Color::white();
    std::uint32_t randomSeed = 0;
};

// Overrides for Emit; what is left empty comes from the system's settings.
struct EmitParams {
    std::optional<Vector3> position;  // simulation space
    std::optional<Vector3> velocity;
    std::optional<float> startLifetime;
    std::optional<float> startSize;
    std::optional<Color> startColor;
    std::optional<std::uint32_t> randomSeed;
    // With a position: offset it by the shape's emission point.
    bool applyShapeToPosition = false;
};

}  // namespace engine
