/*
 * Holds the vector operations that need more than a line: angles, projection, clamping, and
 * stepping or blending toward a target. Both Angle functions share AngleFromDot, and RotateTowards
 * falls back on MoveTowards when a direction is missing. No state is kept between calls;
 * SmoothDamp carries its motion in the caller's velocity argument, which must be passed back
 * unchanged on the next step.
 */
#include "engine/math/Vector.h"

#include <algorithm>

namespace engine {

namespace {

// Degrees between two vectors given their dot product and squared lengths; 0 for a zero vector.
float AngleFromDot(float dot, float sqrA, float sqrB) {
    float denom = std::sqrt(sqrA * sqrB);
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos would return NaN, hence the clamp.
    return std::acos(Mathf::Clamp(dot / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude(), to.SqrMagnitude());
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    // The zero test protects the division below. A negative delta never snaps to the target; it
    // moves away from it.
    if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit length: (3, 4, 0) onto (2, 0,
    // 0) gives 6 / 4 = 1.5, so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sq);
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    // A near-zero normal makes Project return zero, so v comes back unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(Vector3 direction, Vector3 normal) {
    // Needs a unit normal: (1, -1, 0) against up has dot -1 and becomes (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.SqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude(), to.SqrMagnitude());
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = Angle(from, to);
    float s = Dot(axis, Cross(from, to));
    // Turning from right to forward about up has cross product (0, -1, 0), so the result is -90.
    return unsignedAngle * Mathf::Sign(s);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength < 1e-6f || targetLength < 1e-6f)
        return MoveTowards(current, target, maxMagnitudeDelta);
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float dot = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    const float angle = std::acos(dot);
    Vector3 across = to - from * dot;  // the direction of turning, in the plane of both
    // Parallel vectors leave no turning direction. For equal ones the turn is 0 and the choice has
    // no effect; for opposite ones any perpendicular will do.
    if (across.SqrMagnitude() < 1e-12f) {
        across = Cross(from, std::fabs(from.x) < 0.9f ? Vector3::right() : Vector3::up());
    }
    const float turn = std::min(maxRadiansDelta, angle);
    const Vector3 direction = from * std::cos(turn) + across.Normalized() * std::sin(turn);
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);
    return direction * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0)) return current;
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Rational approximation of e^-x: x = 1 gives 1 / 2.715, about 0.368.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vector3 originalTo = target;
    // Limiting the gap limits the speed, so the spring chases a nearer, temporary target when the
    // real one is far away.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    const Vector3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    Vector3 output = target + (change + temp) * exp;
    // A positive dot means the step went past the real target, so it lands there and the velocity
    // becomes zero.
    if (Dot(originalTo - current, output - originalTo) > 0) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    float ma = a.Magnitude(), mb = b.Magnitude();
    if (ma < 1e-6f || mb < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 na = a / ma, nb = b / mb;
    float dot = Mathf::Clamp(Dot(na, nb), -1.0f, 1.0f);
    float theta = std::acos(dot) * t;
    Vector3 rel = (nb - na * dot).Normalized();
    // Same or opposite directions define no arc, so the blend runs along the straight line between
    // the points.
    if (rel.SqrMagnitude() < 1e-12f) return LerpUnclamped(a, b, t);
    Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
    return dir * (ma + (mb - ma) * t);
}

}  // namespace engine
