/*
 * Works out box, sphere and capsule geometry along two paths: CreateShape builds a Bullet shape
 * from the scale it is given, while the bounds, closest-point and ray queries compute from the
 * object's current transform without Bullet. Both paths must apply scale alike, or queries would
 * disagree with the simulated shape. Setters store what they are given and call ShapeChanged; bad
 * values are reported only by CreateShape, so the queries drop signs and replace a bad capsule
 * axis. For spheres and capsules a negative ray distance means a miss, which Report turns into the
 * result.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Messages.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float MaxComponent(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}

bool PositiveFinite(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// Extents of the world-aligned box around a box of half extents `e` turned by `q`.
Vector3 RotatedExtents(Quaternion q, Vector3 e) {
    // Each local axis adds the absolute value of its turned direction times its half extent. Half
    // extents (2, 1, 1) turned 90 degrees about Z give (1, 2, 1).
    return Abs(q * Vector3::right()) * e.x + Abs(q * Vector3::up()) * e.y +
           Abs(q * Vector3::forward()) * e.z;
}

Vector3 ClosestOnSphere(Vector3 center, float radius, Vector3 position) {
    Vector3 d = position - center;
    float length = d.Magnitude();
    // With a radius of zero or more, a position at the centre takes the first branch, so the
    // division never has a zero length.
    return length <= radius ? position : center + d * (radius / length);
}

Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    Vector3 ab = b - a;
    float lengthSq = ab.SqrMagnitude();
    // A capsule no taller than its diameter has both cap centres in one place; dividing by that
    // zero length would give NaN.
    if (lengthSq == 0.0f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / lengthSq);
}

const char* kLeftOut = "; the collider is left out of physics";

// Ray tests in double precision, the ray from `o` along the unit `d`.
struct Ray3 {
    double o[3], d[3];
    Ray3(Vector3 origin, Vector3 direction)
        : o{origin.x, origin.y, origin.z}, d{direction.x, direction.y, direction.z} {}
    Vector3 At(double t) const {
        return {static_cast<float>(o[0] + d[0] * t), static_cast<float>(o[1] + d[1] * t),
                static_cast<float>(o[2] + d[2] * t)};
    }
};

double Dot3(const double* a, const double* b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// Where the ray enters the sphere, or a negative value when it misses it or starts inside.
double EnterSphere(const Ray3& ray, Vector3 centre, double radius) {
    const double oc[3] = {ray.o[0] - centre.x, ray.o[1] - centre.y, ray.o[2] - centre.z};
    double c = Dot3(oc, oc) - radius * radius;
    // Squared distance to the centre less the squared radius: zero or less means the ray starts in
    // or on the sphere.
    if (c <= 0) return -1;
    double b = Dot3(oc, ray.d);
    double disc = b * b - c;
    // With the start outside, b >= 0 means the ray heads away from the sphere, and a negative disc
    // that its line passes by. Starting 5 in front of a sphere of radius 1 gives b = -5, c = 24,
    // disc = 1 and an entry at 5 - 1 = 4.
    if (b >= 0 || disc < 0) return -1;
    return -b - std::sqrt(disc);
}

// Where the ray enters the side of the infinite cylinder about segment ab, when that point
// lies between a and b; a negative value otherwise.
double EnterCylinder(const Ray3& ray, Vector3 a, Vector3 b, double radius) {
    const double ba[3] = {double{b.x} - a.x, double{b.y} - a.y, double{b.z} - a.z};
    const double oa[3] = {ray.o[0] - a.x, ray.o[1] - a.y, ray.o[2] - a.z};
    double baba = Dot3(ba, ba), bard = Dot3(ba, ray.d), baoa = Dot3(ba, oa);
    // For a unit direction this is baba times the squared sine of the angle between ray and axis.
    // It nears zero for a ray along the axis, which can enter only through a cap, so the next line
    // returns before anything is divided by it.
    double qa = baba - bard * bard;
    if (baba <= 0 || qa <= 1e-12 * baba) return -1;
    double qb = baba * Dot3(oa, ray.d) - baoa * bard;
    double qc = baba * Dot3(oa, oa) - baoa * baoa - radius * radius * baba;
    double disc = qb * qb - qa * qc;
    // A start within the infinite cylinder cannot enter through its side; if it lies beyond an end
    // of the segment, the sphere tests find the entry.
    if (qc <= 0 || disc < 0) return -1;
    double t = (-qb - std::sqrt(disc)) / qa;
    // Position of the hit along ab, scaled by the length of ab, so the ends are 0 and baba. On a
    // segment of length 2, baba is 4 and a hit halfway up gives 2.
    double along = baoa + t * bard;
    return t >= 0 && along >= 0 && along <= baba ? t : -1;
}

// The result holds a value on both paths, so callers may dereference it unchecked. On a miss
// `distance` keeps what it had.
std::optional<bool> Report(double t, float maxDistance, float& distance) {
    if (t < 0 || t > maxDistance) return false;
    distance = static_cast<float>(t);
    return true;
}

}  // namespace

// ------------------------------------------------------------------ box

void BoxCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 s) {
    size_ = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vector3 scale,
                                                           std::string& error) const {
    if (!PositiveFinite(size_.x) || !PositiveFinite(size_.y) || !PositiveFinite(size_.z)) {
        error = "BoxCollider on " + detail::Quoted(*this) + ": size " + detail::ToText(size_) +
                " must be positive and finite on every axis" + kLeftOut;
        return nullptr;
    }
    // Taking the absolute scale keeps the extents positive on a mirrored object: size (1, 2, 1) at
    // scale (-2, 1, 1) gives (1, 1, 0.5).
    Vector3 half = Vector3::Scale(Abs(scale), size_) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(detail::ToBt(half));
    // Bullet keeps the margin inside the box; a thin box needs a thinner one.
    shape->setMargin(
        std::min<btScalar>(shape->getMargin(), std::min({half.x, half.y, half.z}) * 0.25f));
    return shape;
}

Vector3 BoxCollider::WorldHalfExtents() const {
    return Vector3::Scale(Abs(transform().lossyScale()), Abs(size_)) * 0.5f;
}

Bounds BoxCollider::WorldBounds() const {
    Vector3 extents = RotatedExtents(transform().rotation(), WorldHalfExtents());
    return Bounds(ShapePosition(center_), extents * 2.0f);
}

Vector3 BoxCollider::WorldClosestPoint(Vector3 position) const {
    Vector3 c = ShapePosition(center_);
    Quaternion q = transform().rotation();
    Vector3 h = WorldHalfExtents();
    // In the box's own frame the nearest point is a clamp on each axis: with half extents of 1,
    // (3, 0.5, 0) goes to (1, 0.5, 0). A position inside is returned as given, so it picks up no
    // rounding from the turn there and back.
    Vector3 local = Quaternion::Inverse(q) * (position - c);
    if (std::fabs(local.x) <= h.x && std::fabs(local.y) <= h.y && std::fabs(local.z) <= h.z)
        return position;
    Vector3 clamped{std::clamp(local.x, -h.x, h.x), std::clamp(local.y, -h.y, h.y),
                    std::clamp(local.z, -h.z, h.z)};
    return c + q * clamped;
}

std::optional<bool> BoxCollider::WorldRaycast(Vector3 origin, Vector3 direction, float maxDistance,
                                              float& distance, Vector3& normal) const {
    Quaternion q = transform().rotation();
    Quaternion inverse = Quaternion::Inverse(q);
    Vector3 h = WorldHalfExtents();
    // Only rotated and shifted, not scaled (the half extents already hold the scale), so distances
    // along this ray are world distances.
    Ray3 local(inverse * (origin - ShapePosition(center_)), inverse * direction);
    // Slabs: the ray is inside every one between `enter` and `leave`.
    double enter = -1e300, leave = 1e300;
    int axis = -1;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        double o = local.o[i], d = local.d[i], half = h[i];
        inside = inside && std::fabs(o) <= half;
        // A ray parallel to these two faces either lies outside the slab and can never hit, or is
        // not limited by it. Skipping it also avoids dividing by zero.
        if (d == 0) {
            if (std::fabs(o) > half) return false;
            continue;
        }
        double t0 = (-half - o) / d, t1 = (half - o) / d;
        if (t0 > t1) std::swap(t0, t1);
        // The box is entered through the slab entered last, and its axis gives the normal. With
        // half extents of 1, a ray from (-3, -2, 0) along (0.8, 0.6, 0) enters Y at about 1.67 and
        // X at 2.5, so it hits the X face at 2.5.
        if (t0 > enter) {
            enter = t0;
            axis = i;
        }
        leave = std::min(leave, t1);
    }
    // Leaving one slab before entering another is a miss. A box wholly behind the origin passes
    // this test with a negative `enter`, which Report rejects.
    if (inside || axis < 0 || enter > leave) return false;
    std::optional<bool> hit = Report(enter, maxDistance, distance);
    if (*hit) {
        Vector3 n;
        // The face that is hit looks against the ray's travel on that axis.
        n[axis] = local.d[axis] > 0 ? -1.0f : 1.0f;
        normal = q * n;
    }
    return hit;
}

// ------------------------------------------------------------------ sphere

void SphereCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void SphereCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(Vector3 scale,
                                                              std::string& error) const {
    if (!PositiveFinite(radius_)) {
        error = "SphereCollider on " + detail::Quoted(*this) + ": radius " +
                detail::ToText(radius_) + " must be positive and finite" + kLeftOut;
        return nullptr;
    }
    // Using the largest axis keeps the shape round under uneven scale: radius 0.5 at (1, 3, 2)
    // becomes 1.5.
    return std::make_unique<btSphereShape>(radius_ * MaxComponent(Abs(scale)));
}

float SphereCollider::WorldRadius() const {
    return std::fabs(radius_) * MaxComponent(Abs(transform().lossyScale()));
}

Bounds SphereCollider::WorldBounds() const {
    return Bounds(ShapePosition(center_), Vector3::one() * (2.0f * WorldRadius()));
}

Vector3 SphereCollider::WorldClosestPoint(Vector3 position) const {
    return ClosestOnSphere(ShapePosition(center_), WorldRadius(), position);
}

std::optional<bool> SphereCollider::WorldRaycast(Vector3 origin, Vector3 direction,
                                                 float maxDistance, float& distance,
                                                 Vector3& normal) const {
    Vector3 centre = ShapePosition(center_);
    Ray3 ray(origin, direction);
    std::optional<bool> hit =
        Report(EnterSphere(ray, centre, WorldRadius()), maxDistance, distance);
    // Computed only on a hit, since a miss leaves `distance` unset by this call.
    if (*hit) normal = (ray.At(distance) - centre).Normalized();
    return hit;
}

// ------------------------------------------------------------------ capsule

void CapsuleCollider::SetCenter(Vector3 c) {
    center_ = c;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction_ = axis;
    ShapeChanged();
}

namespace {

struct CapsuleSize {
    float radius;
    float halfSegment;  // half the distance between the cap centres
};

// The total height is raised to at least the diameter, so the segment length is not negative.
// Radius 0.5 and height 2 along Y at scale (1, 2, 3) give radius 1.5, height 4 and a half segment
// of 0.5; at scale (1, 1, 3) the height becomes 3 and the half segment 0, a sphere.
CapsuleSize ScaledCapsule(float radius, float height, int axis, Vector3 scale) {
    Vector3 s = Abs(scale);
    float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::fabs(radius) * radial;
    float h = std::max(std::fabs(height) * s[axis], 2.0f * r);
    return {r, h * 0.5f - r};
}

// SetDirection stores any number, and queries can run with it, so a bad one falls back to Y to
// keep the vector index in range.
int ValidAxis(int direction) {
    return direction >= 0 && direction <= 2 ? direction : 1;
}

}  // namespace

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vector3 scale,
                                                               std::string& error) const {
    std::string problem;
    if (direction_ < 0 || direction_ > 2)
        problem = "direction " + std::to_string(direction_) + " must be 0 (X), 1 (Y) or 2 (Z)";
    else if (!PositiveFinite(radius_))
        problem = "radius " + detail::ToText(radius_) + " must be positive and finite";
    else if (!std::isfinite(height_) || height_ < 0.0f)
        problem = "height " + detail::ToText(height_) + " must be zero or more and finite";
    if (!problem.empty()) {
        error = "CapsuleCollider on " + detail::Quoted(*this) + ": " + problem + kLeftOut;
        return nullptr;
    }
    CapsuleSize size = ScaledCapsule(radius_, height_, direction_, scale);
    // Bullet takes the distance between the cap centres, not the total height with caps.
    float length = 2.0f * size.halfSegment;
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(size.radius, length);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(size.radius, length);
    return std::make_unique<btCapsuleShape>(size.radius, length);
}

CapsuleCollider::Segment CapsuleCollider::WorldSegment() const {
    int axis = ValidAxis(direction_);
    CapsuleSize size = ScaledCapsule(radius_, height_, axis, transform().lossyScale());
    Vector3 unit;
    unit[axis] = 1.0f;
    Vector3 along = transform().rotation() * unit * size.halfSegment;
    Vector3 c = ShapePosition(center_);
    return {c - along, c + along, size.radius};
}

Bounds CapsuleCollider::WorldBounds() const {
    Segment s = WorldSegment();
    Bounds b;
    // A capsule is a sphere swept along the segment, so the box around both cap centres grown by
    // the radius fits it exactly.
    b.SetMinMax(Vector3::Min(s.a, s.b) - Vector3::one() * s.radius,
                Vector3::Max(s.a, s.b) + Vector3::one() * s.radius);
    return b;
}

Vector3 CapsuleCollider::WorldClosestPoint(Vector3 position) const {
    Segment s = WorldSegment();
    // The nearest point of the segment serves as the centre of a sphere, which covers the side and
    // the caps in one step.
    return ClosestOnSphere(ClosestOnSegment(s.a, s.b, position), s.radius, position);
}

std::optional<bool> CapsuleCollider::WorldRaycast(Vector3 origin, Vector3 direction,
                                                  float maxDistance, float& distance,
                                                  Vector3& normal) const {
    Segment s = WorldSegment();
    // This must test the whole capsule first: a ray starting inside the side but outside an end
    // sphere would otherwise report a hit on entering that sphere.
    if (Vector3::Distance(origin, ClosestOnSegment(s.a, s.b, origin)) <= s.radius) return false;
    // The capsule is the union of its side and its two end spheres: the ray enters it where
    // it first enters one of them.
    Ray3 ray(origin, direction);
    double best = -1;
    for (double t : {EnterCylinder(ray, s.a, s.b, s.radius), EnterSphere(ray, s.a, s.radius),
                     EnterSphere(ray, s.b, s.radius)})
        if (t >= 0 && (best < 0 || t < best)) best = t;
    std::optional<bool> hit = Report(best, maxDistance, distance);
    if (*hit) {
        Vector3 point = ray.At(best);
        // Measured from the nearest point of the segment, the normal is right for side and caps
        // without knowing which was hit.
        normal = (point - ClosestOnSegment(s.a, s.b, point)).Normalized();
    }
    return hit;
}

}  // namespace engine
