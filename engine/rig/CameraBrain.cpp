/*
 * LateUpdate picks the best live virtual camera, calls SwitchTo if it differs from the active one,
 * lets Blended work out the view and has Apply write it out. output_ holds the view last shown and
 * doubles as the starting point of the next blend.
 */
#include "engine/rig/CameraBrain.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

VirtualCamera* CameraBrain::UpdateLiveCameras() {
    VirtualCamera* best = nullptr;
    Engine::Current().FindObjectsOfType(live_, false);
    for (VirtualCamera* camera : live_) {
        // Losing cameras are updated too, because a blend may still be reading the state of the
        // outgoing one.
        camera->UpdateCameraState();
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority &&
             camera->activationOrder() > best->activationOrder()))
            best = camera;
    }
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera& next) {
    // Must run before the duration and active_ are overwritten below. During a blend the reference
    // stays empty, so the new blend starts from the fixed mixed view in output_.
    blendFrom_ = IsBlending() ? Ref<VirtualCamera>() : active_;
    blendFromState_ = output_;
    blendElapsed_ = 0;
    blendDuration_ = hasOutput_ && defaultBlend > 0.0f ? defaultBlend : 0.0f;
    active_ = next;
}

CameraState CameraBrain::Blended(const CameraState& target, float deltaTime) {
    if (!IsBlending()) return target;
    // A camera that is no longer live keeps the state of its last update.
    if (blendFrom_) blendFromState_ = blendFrom_->state();
    blendElapsed_ += deltaTime;
    float t = blendElapsed_ / blendDuration_;
    if (t >= 1.0f) {
        // A zero duration is what makes IsBlending false again.
        blendDuration_ = 0;
        blendFrom_.Reset();
        return target;
    }
    return CameraState::Lerp(blendFromState_, target, Mathf::SmoothStep(0.0f, 1.0f, t));
}

void CameraBrain::Apply() {
    transform().SetPositionAndRotation(output_.position, output_.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = output_.fieldOfView;
}

void CameraBrain::LateUpdate() {
    VirtualCamera* best = UpdateLiveCameras();
    if (!best) {
        // hasOutput_ stays true, so the next camera to go live blends in from the held view and
        // does not cut.
        active_.Reset();
        return;
    }
    if (best != active_.Get()) SwitchTo(*best);
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    output_ = Blended(best->state(), dt);
    hasOutput_ = true;
    Apply();
}

}  // namespace engine
