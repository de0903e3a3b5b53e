#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Fwd.h"

namespace engine {

// What a camera clears its viewport to before it draws (there is no skybox: Skybox clears to
// the background colour as SolidColor does).
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world from its object's position and rotation (scale is ignored), looking
// along the object's forward (+Z), Y up, left-handed.
//
// Coordinates: screen points are pixels of the target (the target texture, else the screen)
// with (0, 0) at the bottom left; viewport points run 0..1 over it. Both carry as z the
// distance in world units in front of the camera, measured along its forward.
class Camera : public Behaviour {
public:
    float fieldOfView = 60;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    int cullingMask = -1;  // bit per layer 0..31
    float depth = 0;       // draw order: lower first
    std::shared_ptr<RenderTexture> targetTexture;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    // The part of the target drawn into, in viewport units (0..1 over the target).
    Rect rect{0, 0, 1, 1};

    // Width over height: as set, else the target's pixel aspect.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }
    int pixelWidth() const;
    int pixelHeight() const;

    // World to view space (+Z forward) and view space to clip space (depth -1..1).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // Rays start on the near plane; a perspective ray points away from the camera's position
    // through the point, an orthographic one along the camera's forward. z is ignored.
    Ray ViewportPointToRay(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;

    // The six planes around the view volume, normals pointing inwards, in the order left,
    // right, bottom, top, near, far.
    std::array<Plane, 6> CalculateFrustumPlanes() const;

    // The enabled camera tagged "MainCamera" on an active object with the highest depth
    // (the earliest made on ties); null when there is none.
    static Camera* main();
    // Every enabled camera on an active object, by depth (lowest first), ties in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

private:
    // Half extents of the view at distance `z` in front of the camera.
    Vector2 HalfExtentsAt(float z) const;

    std::optional<float> aspect_;
};

}  // namespace engine
