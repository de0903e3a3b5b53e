#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// A small deterministic generator (xorshift128+ seeded through splitmix64): the same seed
// gives the same sequence on every platform and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) { Seed(seed); }

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();

    // Uniform in [min, maxExclusive); `min` when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform between the two ends, both included, in either order.
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1], both ends included.
    float Value() { return static_cast<float>(Unit()); }
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();  // uniform over all rotations

private:
    double Unit();  // [0, 1] in steps of 2^-53

    std::uint64_t s0_ = 0, s1_ = 0;
};

// The engine's shared generator (main thread only). Until InitState is called it is seeded
// from the operating system's entropy source.
class Random {
public:
    static void InitState(int seed) { Shared().Seed(static_cast<std::uint32_t>(seed)); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
    static float value() { return Shared().Value(); }
    static Vector3 insideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().OnUnitSphere(); }
    static Quaternion rotation() { return Shared().Rotation(); }

    static RandomGenerator& Shared();
};

}  // namespace engine
