/*
 * Defines the small value types for points, directions and grid coordinates that the math and
 * navigation code passes by value. Simple arithmetic is inline here, while the longer Vector2 and
 * Vector3 operations are only declared. Components default to zero, and normalising a very short
 * vector gives zero instead of dividing by its length, a result callers test for to detect a
 * missing direction. The float types compare with a tolerance, the integer types exactly.
 */
#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

// A pair of floats that converts implicitly to Vector3, so it can be passed where a Vector3 is
// expected.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const {
        float m = Magnitude();
        // Lengths up to 1e-5 are treated as having no direction. The result is then the zero
        // vector, not a unit one, so callers that divide by its length or need a direction must
        // check for it.
        return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) {
        return Vector2{a.x - b.x, a.y - b.y}.Magnitude();
    }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        // t outside 0 to 1 is clamped, so the result stays on the segment: a t of 1.5 gives b.
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The z component of the 3D cross product. It is positive when the turn from right toward
        // up is the shorter one, so right to up gives +90 and up to right gives -90.
        float s = from.x * to.y - from.y * to.x;
        return Angle(from, to) * Mathf::Sign(s);
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    // The compound operators reuse the binary ones, so a change to the arithmetic is needed in one
    // place only.
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Equality within the engine's usual tolerance (squared distance below 1e-10).
    friend bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

// Three floats used for positions, directions, scales and velocities alike. NavMesh.cpp hands its
// address to Recast and Detour as an array of three floats, and a run of them as one packed vertex
// array. The components must therefore stay in x, y, z order with no other data members or virtual
// functions added.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of widening, with z set to 0; the way back drops z and must be written
    // as a cast, so depth can't be lost unnoticed.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector3 Normalized() const {
        float m = Magnitude();
        // The same cutoff as in Vector2. Quaternion::AngleAxis and LookRotation rely on the exact
        // zero returned here, since they compare the squared length with 0.
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // False as soon as one component is NaN or infinite. The navigation code uses it to reject
    // points before they reach Detour.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs and its length is the product of their lengths
    // times the sine of the angle between them, so parallel inputs give zero. Order matters: up
    // cross forward is right, while forward cross up is left.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
    }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // t is used as given, so values outside 0 to 1 extrapolate: 0 to 10 with t = 1.2 gives 12.
    // Lerp is the clamped form.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Works per component, so the result can be a point that is neither input: (1, 5, 0) and (3,
    // 2, 0) give (1, 2, 0). If one component is NaN, fmin takes the other.
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    // Turns `current` toward `target` by at most `maxRadiansDelta` while its length moves
    // toward the target's by at most `maxMagnitudeDelta`; with a zero vector on either side
    // it moves straight toward the target.
    static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 Reflect(Vector3 direction, Vector3 normal);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // Angle in degrees between two directions, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    // Angle from `from` to `to`, signed by the side of `axis` the rotation turns around.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);

    // There is no range check: 0 is x, 1 is y, and any other index gives z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    // Division by zero is not caught here and yields infinities or NaN, so callers test the
    // divisor first.
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equality within the engine's usual tolerance (squared distance below 1e-10).
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
};

// Four floats with only the basic arithmetic; w takes part in it like the other components.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // Widening a Vector3 leaves w at 0 unless it is given.
    constexpr Vector4(Vector3 v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(Vector4 a, float s) {
        return {a.x * s, a.y * s, a.z * s, a.w * s};
    }
    // Uses the same squared tolerance of 1e-10 over all four components, so two values 1e-6 apart
    // in w alone are equal. Such equality doesn't chain: a == b and b == c don't imply a == c.
    friend bool operator==(Vector4 a, Vector4 b) {
        Vector4 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z + d.w * d.w < 1e-10f;
    }
};

// Integer pair with exact, member-by-member equality, unlike the float vectors.
struct Vector2Int {
    int x = 0, y = 0;
    friend bool operator==(Vector2Int, Vector2Int) = default;
};

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    friend bool operator==(Vector3Int, Vector3Int) = default;
};

}  // namespace engine
