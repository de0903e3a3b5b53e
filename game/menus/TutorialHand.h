#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"

class UIView;

namespace Orvo::Tutorials {

// A pointing hand on the persistent canvas that follows a target on a screen or in the 3D
// scene, fades in when attached, can tap in a loop on real time, and hides itself when its
// target is gone. Attaching with no target hides it.
class TutorialHand : public engine::Behaviour {
public:
    void Awake() override;
    void OnDisable() override;

    bool Click() const { return _click; }
    void SetClick(bool pressed);
    void Toggle(bool on);

    void AttachToUI(UIView* uIView, engine::Transform* tagetTransform, bool flippedImage);
    void AttachToWorld(UIView* uIView, engine::Transform* tagetTransform, bool flippedImage);
    // Re-parents the hand (keeping its world position) when the parent differs.
    void SetParent(engine::Transform* parentTransform);
    void SetScreenPositionFromWorld(engine::Vector3 worldPosition);
    void SetScreenPositionFromWorld(engine::Transform* parent, engine::Vector3 worldPosition,
                                    bool flippedImage);
    void LoopAnimation() { LoopAnimation(tapSpeed); }
    void LoopAnimation(float speed);
    void CrossFadeAlpha(float alpha, float duration);

    engine::Ref<engine::Image> image;
    std::string downSprite;
    std::string upSprite;
    float fadeInSpeed = 0.25f;
    float tapSpeed = 1;
    engine::Ref<engine::Camera> TargetCamera;

private:
    void Attach(UIView* uIView, engine::Transform* target, bool flippedImage,
                engine::Camera* camera);
    void Flip(bool flippedImage);
    void Track(engine::Transform* target);
    engine::Routine CR_Track(engine::Ref<engine::Transform> target);
    engine::Routine CR_Tap(float period);

    bool _click = false;
};

}  // namespace Orvo::Tutorials
