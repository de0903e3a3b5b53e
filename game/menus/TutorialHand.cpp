/*
 * Moves a hand image over a target by projecting the target's world position through a camera and
 * turning the result into canvas anchors. Attaching sets the flip, camera and parent, then starts
 * a routine that repeats the projection every frame. Tapping is a separate routine that swaps the
 * sprite. Attaching and disabling both stop all routines, so a tap loop has to be started after
 * the hand is attached.
 */
#include "game/menus/TutorialHand.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/cameras/CameraManager.h"
#include "framework/ui/UIView.h"

namespace Orvo::Tutorials {

using Orvo::Cameras::CameraManager;

namespace {

engine::Camera* UICamera() {
    CameraManager* cameras = CameraManager::Instance();
    return cameras ? cameras->UICamera() : nullptr;
}

engine::Camera* MainCamera() {
    CameraManager* cameras = CameraManager::Instance();
    return cameras ? cameras->MainCamera() : nullptr;
}

}  // namespace

void TutorialHand::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void TutorialHand::OnDisable() {
    Toggle(false);
    // Tracking does not resume on enabling; the hand must be attached again.
    StopAllRoutines();
}

void TutorialHand::SetClick(bool pressed) {
    _click = pressed;
    if (engine::Image* picture = image.Get()) picture->sprite = pressed ? downSprite : upSprite;
}

void TutorialHand::Toggle(bool on) {
    // Only the image is switched, so the object stays active and its routines can go on.
    if (engine::Image* picture = image.Get()) picture->SetEnabled(on);
}

void TutorialHand::AttachToUI(UIView* uIView, engine::Transform* tagetTransform,
                              bool flippedImage) {
    Attach(uIView, tagetTransform, flippedImage, UICamera());
}

void TutorialHand::AttachToWorld(UIView* uIView, engine::Transform* tagetTransform,
                                 bool flippedImage) {
    // The target lives in the scene, so it is projected with the camera that draws the scene.
    Attach(uIView, tagetTransform, flippedImage, MainCamera());
}

void TutorialHand::Attach(UIView* uIView, engine::Transform* target, bool flippedImage,
                          engine::Camera* camera) {
    Flip(flippedImage);
    // Set before Track, whose routine reads it for every placement.
    TargetCamera = camera;
    if (uIView) SetParent(&uIView->transform());
    Track(target);
}

void TutorialHand::Flip(bool flippedImage) {
    // Half a turn about the vertical axis mirrors the picture left to right.
    if (engine::Image* picture = image.Get())
        picture->transform().SetLocalEulerAngles({0, flippedImage ? 180.0f : 0.0f, 0});
}

void TutorialHand::SetParent(engine::Transform* parentTransform) {
    if (transform().parent() != parentTransform) transform().SetParent(parentTransform, true);
}

void TutorialHand::Track(engine::Transform* target) {
    // Ends the previous target's routine, which would otherwise fight the new one over the
    // position, and also any tap loop.
    StopAllRoutines();
    engine::Image* picture = image.Get();
    if (!target || !picture) {
        Toggle(false);
        return;
    }
    Toggle(true);
    // Starts from transparent so each attachment fades in anew. fadeInSpeed is used as a duration,
    // so a larger value fades more slowly.
    picture->SetRendererAlpha(0);
    CrossFadeAlpha(1, fadeInSpeed);
    StartRoutine(CR_Track(target));
}

engine::Routine TutorialHand::CR_Track(engine::Ref<engine::Transform> target) {
    for (;;) {
        // Tested every frame because the target can be destroyed between two frames.
        if (!target) {
            Toggle(false);
            co_return;
        }
        SetScreenPositionFromWorld(target->position());
        co_await engine::WaitForNextFrame{};
    }
}

void TutorialHand::SetScreenPositionFromWorld(engine::Vector3 worldPosition) {
    engine::Image* picture = image.Get();
    engine::Camera* camera = TargetCamera.Get();
    if (!picture || !camera) return;
    engine::RectTransform* rect = picture->rectTransform();
    float width = static_cast<float>(camera->pixelWidth());
    float height = static_cast<float>(camera->pixelHeight());
    if (!rect || width <= 0 || height <= 0) return;
    engine::Vector3 point = camera->WorldToScreenPoint(worldPosition);
    // Pixels become fractions of the camera's size: on a 1000 by 2000 view, the point (500, 500)
    // gives the anchor (0.5, 0.25). Equal minimum and maximum anchors with a zero offset put the
    // pivot on that point, whatever the canvas resolution, provided the parent covers the camera's
    // view.
    engine::Vector2 anchor{point.x / width, point.y / height};
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition({0, 0});
}

void TutorialHand::SetScreenPositionFromWorld(engine::Transform* parent,
                                              engine::Vector3 worldPosition, bool flippedImage) {
    Flip(flippedImage);
    TargetCamera = UICamera();
    // Keeps the local values rather than the world position, as the placement below sets the
    // position anyway. This overload places the hand once and starts no tracking.
    if (parent && transform().parent() != parent) transform().SetParent(parent, false);
    SetScreenPositionFromWorld(worldPosition);
}

void TutorialHand::LoopAnimation(float speed) {
    StartRoutine(CR_Tap(speed));
}

engine::Routine TutorialHand::CR_Tap(float period) {
    for (;;) {
        // The period lasts from one sprite change to the next: with 1 second the hand goes down at
        // 1, up at 2, so a full tap takes 2 seconds.
        co_await engine::WaitForSecondsRealtime{period};
        SetClick(!_click);
    }
}

void TutorialHand::CrossFadeAlpha(float alpha, float duration) {
    if (engine::Image* picture = image.Get()) picture->CrossFadeAlpha(alpha, duration, true);
}

}  // namespace Orvo::Tutorials
