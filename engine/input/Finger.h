#pragma once

#include "engine/math/Geometry.h"
#include "engine/math/Vector.h"

namespace engine {

// One touch as the touch events report it: a finger on the screen, or the mouse while its
// button is held (Index below 0). Positions are screen pixels, origin bottom-left. The
// record an event hands out is a snapshot; keep a copy to follow a finger.
struct Finger {
    static constexpr int MouseIndex = -1;

    int Index = 0;                // 0 for the first finger, 1 for the next...
    float Age = 0;                // seconds of unscaled time since it went down
    bool Set = false;             // touching the screen
    bool Down = false;            // went down in this frame
    bool Up = false;              // went up in this frame
    bool Tap = false;             // went up in this frame as a tap (short and nearly still)
    bool StartedOverGui = false;  // a raycast target was under it when it went down
    Vector2 StartScreenPosition;
    Vector2 LastScreenPosition;  // at the previous frame
    Vector2 ScreenPosition;

    bool IsMouse() const { return Index < 0; }
    Vector2 ScreenDelta() const { return ScreenPosition - LastScreenPosition; }
    // The delta scaled by the touch reference DPI (Touch::ScalingFactor).
    Vector2 ScaledDelta() const;
    Vector2 SwipeScreenDelta() const { return ScreenPosition - StartScreenPosition; }
    // Whether a raycast target of the interface is under it now.
    bool IsOverGui() const;

    // The ray from the camera through the finger. TCamera provides
    // Ray ScreenPointToRay(Vector3 screenPoint) const.
    template <typename TCamera>
    Ray GetRay(const TCamera& camera) const {
        return camera.ScreenPointToRay(Vector3{ScreenPosition.x, ScreenPosition.y, 0});
    }
    // The world point `distance` in front of the camera under the finger. TCamera provides
    // Vector3 ScreenToWorldPoint(Vector3 screenPointWithDepth) const.
    template <typename TCamera>
    Vector3 GetWorldPosition(float distance, const TCamera& camera) const {
        return camera.ScreenToWorldPoint(Vector3{ScreenPosition.x, ScreenPosition.y, distance});
    }
};

}  // namespace engine
