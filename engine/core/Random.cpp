/*
 * Turns a 128-bit state into the integers, floats, vectors and rotations that callers draw. Seed
 * fills the state and NextU64 advances it; the other methods draw through NextU64, so adding or
 * dropping one draw changes everything that follows under the same seed. An empty integer range
 * returns without drawing.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

void RandomGenerator::Seed(std::uint64_t seed) {
    s0_ = SplitMix64(seed);
    s1_ = SplitMix64(seed);
    if (s0_ == 0 && s1_ == 0) s1_ = 1;  // the all-zero state would only ever give zeros
}

std::uint64_t RandomGenerator::NextU64() {
    std::uint64_t a = s0_;
    const std::uint64_t b = s1_;
    s0_ = b;
    a ^= a << 23;
    s1_ = a ^ b ^ (a >> 18) ^ (b >> 5);
    return s1_ + b;
}

int RandomGenerator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Unbiased multiply-shift over the top 32 bits (Lemire).
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    std::uint64_t product = (NextU64() >> 32) * span;
    if (static_cast<std::uint32_t>(product) < span) {
        // Low halves under 2^32 mod span would favour some results and are drawn again. For span 6
        // the threshold is 4294967290 % 6 = 4, so 0 to 3 are rejected. The outer test skips this
        // division for most draws when span is small.
        std::uint64_t threshold = (0x100000000ull - span) % span;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = (NextU64() >> 32) * span;
    }
    return static_cast<int>(static_cast<std::int64_t>(min) +
                            static_cast<std::int64_t>(product >> 32));
}

float RandomGenerator::Range(float min, float maxInclusive) {
    // lerp is exact at both ends and monotonic, so the result never leaves the range.
    return static_cast<float>(
        std::lerp(static_cast<double>(min), static_cast<double>(maxInclusive), Unit()));
}

double RandomGenerator::Unit() {
    // The top 53 bits fit a double exactly; dividing by 2^53 - 1 rather than 2^53 lets the largest
    // draw give exactly 1.
    return static_cast<double>(NextU64() >> 11) / static_cast<double>((1ull << 53) - 1);
}

Vector3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        // Separate declarators are evaluated in order, so x, y and z take their draws in the same
        // order with every compiler.
        double x = 2 * Unit() - 1, y = 2 * Unit() - 1, z = 2 * Unit() - 1;
        // Points of the cube outside the ball, about 48% of them, are thrown away, which keeps the
        // density even.
        if (x * x + y * y + z * z <= 1)
            return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
}

Vector3 RandomGenerator::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform z spreads points evenly; z =
    // 0.6 gives a circle of radius r = 0.8.
    double z = 2 * Unit() - 1;
    double phi = 2 * std::numbers::pi * Unit();
    double r = std::sqrt(std::max(0.0, 1 - z * z));
    return {static_cast<float>(r * std::cos(phi)), static_cast<float>(r * std::sin(phi)),
            static_cast<float>(z)};
}

Quaternion RandomGenerator::Rotation() {
    // Shoemake's uniform rotation from three uniform numbers.
    double u1 = Unit(), a = 2 * std::numbers::pi * Unit(), b = 2 * std::numbers::pi * Unit();
    double s = std::sqrt(1 - u1), t = std::sqrt(u1);
    Quaternion q(static_cast<float>(s * std::sin(a)), static_cast<float>(s * std::cos(a)),
                 static_cast<float>(t * std::sin(b)), static_cast<float>(t * std::cos(b)));
    return q.Normalized();
}

RandomGenerator& Random::Shared() {
    static RandomGenerator shared(std::random_device{}() |
                                  (std::uint64_t{std::random_device{}()} << 32));
    return shared;
}

}  // namespace engine
