/*
 * Plays a finger that cuts through targets with straight horizontal swipes. Frame() is meant to be
 * called once a frame and moves a small state machine on: `frame` is negative while the finger is
 * up, and counts from 0 to kSwipeFrames during a swipe. StartSwipe() aims at the nearest target in
 * reach, FingerAt() turns the count into a position, and Lift() ends the touch.
 */
#include "app/SaberSweep.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputDriver.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "framework/cameras/CameraManager.h"
#include "game/slice/damage/DamageableSliceable.h"

namespace {

// The depth test comes first because a point behind the camera can still project inside the screen
// rectangle.
bool OnScreen(engine::Vector3 seen, engine::Vector2 screen) {
    return seen.z > 0 && seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y;
}

// Whether any corner of the box shows on the screen.
bool ShowsOnScreen(const engine::Camera& camera, const engine::Bounds& box,
                   engine::Vector2 screen) {
    const engine::Vector3 low = box.min(), high = box.max();
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose low or high for x, y and z: corner 5 (binary 101) is
        // high x, low y, high z.
        const engine::Vector3 at{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                 corner & 4 ? high.z : low.z};
        if (OnScreen(camera.WorldToScreenPoint(at), screen)) return true;
    }
    return false;
}

// Where the centre of the nearest standing target within reach shows on the screen (x, y in
// pixels, z its depth in front of the camera); none when no target within reach shows.
std::optional<engine::Vector3> TargetInReach(engine::Vector2 screen) {
    auto* cameras = Orvo::Cameras::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    if (!camera) return std::nullopt;
    std::optional<engine::Vector3> nearest;
    for (Orvo::Game::DamageableSliceable* target :
         engine::FindObjectsOfType<Orvo::Game::DamageableSliceable>()) {
        if (target->IsDead()) continue;
        auto* renderer = target->GetComponent<engine::Renderer>();
        // Without a renderer the box has no size, so the target's position serves as its centre
        // and as all its corners.
        const engine::Bounds box =
            renderer ? renderer->bounds() : engine::Bounds(target->transform().position(), {});
        const engine::Vector3 seen = camera->WorldToScreenPoint(box.center);
        // Reach is judged by the centre's depth but visibility by the corners, so the returned
        // centre can lie outside the screen.
        if (seen.z < SaberSweep::kReachNear || seen.z > SaberSweep::kReachFar) continue;
        if (!ShowsOnScreen(*camera, box, screen)) continue;
        if (!nearest || seen.z < nearest->z) nearest = seen;
    }
    return nearest;
}

}  // namespace

void SaberSweep::Frame(bool cutting) {
    if (!cutting) {
        Lift();
        return;
    }
    if (frame < 0) {
        StartSwipe();
    } else if (frame == kSwipeFrames) {
        // Lifting takes a call of its own, so a swipe spans one touch-down, kSwipeFrames moves and
        // one lift, and the next can start only in the call after.
        Lift();
    } else {
        ++frame;
        engine::InputDriver::TouchMove(0, FingerAt());
    }
}

engine::Vector2 SaberSweep::FingerAt() const {
    return from + (to - from) * (static_cast<float>(frame) / static_cast<float>(kSwipeFrames));
}

void SaberSweep::StartSwipe() {
    const engine::Vector2 screen = Orvo::Cameras::CameraManager::ScreenSize();
    std::optional<engine::Vector3> target = TargetInReach(screen);
    // `frame` stays negative, so the search is repeated on the next call.
    if (!target) return;
    const bool rightwards = swipes % 2 == 0;
    const float left = screen.x * kEdge, right = screen.x * (1 - kEdge);
    // Keeps the finger on the screen when the target's centre is above or below it.
    const float height = std::clamp(target->y, 0.0f, screen.y);
    from = {rightwards ? left : right, height};
    to = {rightwards ? right : left, height};
    // Counted only when a swipe really starts, so the direction alternates from swipe to swipe
    // however long the wait between them.
    ++swipes;
    frame = 0;
    engine::InputDriver::TouchDown(0, from);
}

void SaberSweep::Lift() {
    // Makes repeated calls harmless and keeps a touch-up from being sent without a touch-down.
    if (frame < 0) return;
    // The position has to be read before `frame` is reset, since FingerAt() computes it from that
    // count.
    engine::InputDriver::TouchUp(0, FingerAt());
    frame = -1;
}
