/*
 * Builds transform and projection matrices and applies them to points and vectors. Products and
 * inverses go through glm, with ToGlm and FromGlm copying at the boundary; the builders fill the
 * columns directly.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <glm/glm.hpp>

namespace engine {
namespace {

// Both sides index the column first, so elements are copied without transposing.
glm::mat4 ToGlm(const Matrix4x4& a) {
    glm::mat4 g;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            g[c][r] = a.m[c][r];
    return g;
}

Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 a;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            a.m[c][r] = g[c][r];
    return a;
}

}  // namespace

Matrix4x4 Matrix4x4::identity() {
    return FromGlm(glm::mat4(1.0f));
}

// Equals translation * rotation * scale: columns 0 to 2 are the scaled axes after rotation, column
// 3 is the position. Scale therefore applies first.
Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    Vector3 x = q * Vector3{s.x, 0, 0}, y = q * Vector3{0, s.y, 0}, z = q * Vector3{0, 0, s.z};
    Matrix4x4 r;
    r.m[0] = {x.x, x.y, x.z, 0};
    r.m[1] = {y.x, y.y, y.z, 0};
    r.m[2] = {z.x, z.y, z.z, 0};
    r.m[3] = {p.x, p.y, p.z, 1};
    return r;
}

// The field of view is vertical, since only x is divided by aspect. Element [2][3] copies z into w
// for the later divide. With n = 1 and f = 3, z maps to (2z - 3) / z: -1 at the near plane and 1
// at the far one.
Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float n, float f) {
    float t = 1.0f / std::tan(fov * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r.m[0][0] = t / aspect;
    r.m[1][1] = t;
    r.m[2][2] = (f + n) / (f - n);
    r.m[2][3] = 1.0f;
    r.m[3][2] = -2.0f * f * n / (f - n);
    return r;
}

// Maps each range to -1..1 and leaves w at 1. For l = 0 and rt = 10, x becomes 0.2x - 1. Opposite
// limits must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r = identity();
    r.m[0][0] = 2.0f / (rt - l);
    r.m[1][1] = 2.0f / (t - b);
    r.m[2][2] = 2.0f / (f - n);
    r.m[3][0] = -(rt + l) / (rt - l);
    r.m[3][1] = -(t + b) / (t - b);
    r.m[3][2] = -(f + n) / (f - n);
    return r;
}

// The matrix must be invertible; a TRS with a zero scale on an axis is not.
Matrix4x4 Matrix4x4::Inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(v.x, v.y, v.z, v.w);
    return {r.x, r.y, r.z, r.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4{p, 1.0f};
    // With w near 0 there is no finite point, so the undivided coordinates are returned.
    if (std::fabs(r.w) < 1e-12f) return {r.x, r.y, r.z};
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

// Skips the divide, which is enough for TRS matrices, where w stays 1; a perspective matrix needs
// MultiplyPoint.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    Vector4 r = *this * Vector4{p, 1.0f};
    return {r.x, r.y, r.z};
}

// w = 0 cancels the translation; rotation and scale still apply, so the length can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    Vector4 r = *this * Vector4{v, 0.0f};
    return {r.x, r.y, r.z};
}

// The product applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    return FromGlm(ToGlm(a) * ToGlm(b));
}

}  // namespace engine
