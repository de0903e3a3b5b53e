#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rig/VirtualCamera.h"

namespace engine {

// Drives the camera on its object from the virtual cameras. Each frame, after every other
// late update, it updates the live virtual cameras and shows the one with the highest
// priority (the most recently enabled among equals): its object's transform and the field
// of view of its Camera take that camera's state.
//
// When the shown camera changes, the view eases in and out from the old view to the new
// camera over `defaultBlend` seconds. The old view is the outgoing camera while it stays
// live, otherwise the view at the moment it was lost (disabled, deactivated or destroyed) or
// the view in the middle of an interrupted blend. The first camera, and any change with a
// blend of 0, is a cut. With no live virtual camera the camera keeps its last pose.
class CameraBrain : public Behaviour {
public:
    float defaultBlend = 2;        // seconds
    bool ignoreTimeScale = false;  // blend on unscaled time

    // Runs after the late updates that move targets, carts and look-at points.
    int ExecutionOrder() const override { return 10000; }

    VirtualCamera* ActiveVirtualCamera() const { return active_.Get(); }
    bool IsBlending() const { return blendDuration_ > 0.0f; }
    // The state applied in the last frame.
    const CameraState& CurrentState() const { return output_; }

    void LateUpdate() override;

private:
    VirtualCamera* UpdateLiveCameras();
    void SwitchTo(VirtualCamera& next);
    CameraState Blended(const CameraState& target, float deltaTime);
    void Apply();

    std::vector<VirtualCamera*> live_;  // reused each frame, so a steady frame allocates nothing
    Ref<VirtualCamera> active_;
    Ref<VirtualCamera> blendFrom_;  // the outgoing camera; empty when blending from a snapshot
    CameraState blendFromState_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;  // 0: not blending
    CameraState output_;
    bool hasOutput_ = false;
};

}  // namespace engine
