/*
 * Keeps a target share and a shown share: SetValue moves the target, Update walks the shown one
 * towards it, and Show hands each new shown share to the image.
 */
#include "engine/ui/ProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace engine {

void ProgressBar::Awake() {
    if (!fill) fill = GetComponentInChildren<Image>();
    if (Image* image = fill.Get()) shown_ = target_ = image->fillAmount();
}

void ProgressBar::SetValue(float value, bool animate) {
    target_ = Mathf::Clamp01(value);
    // A duration of 0 or less also takes this path, so starting an animation never leads to a
    // division by zero.
    if (!animate || animationDuration <= 0) {
        animating_ = false;
        Show(target_);
        return;
    }
    // Starting from the share on screen lets a call in mid-animation head for the new target
    // without a jump.
    from_ = shown_;
    elapsed_ = 0;
    animating_ = true;
}

void ProgressBar::SetProgress(float current, float maximum, bool animate) {
    SetValue(maximum > 0 ? current / maximum : 0, animate);
}

void ProgressBar::Update() {
    if (!animating_) return;
    elapsed_ += Time::unscaledDeltaTime();
    float t = Mathf::Clamp01(elapsed_ / animationDuration);
    Show(Mathf::Lerp(from_, target_, t));
    animating_ = t < 1;
}

void ProgressBar::Show(float value) {
    shown_ = value;
    if (Image* image = fill.Get()) image->SetFillAmount(value);
}

Color ProgressBar::barColor() const {
    Image* image = fill.Get();
    return image ? image->color() : Color::white();
}

void ProgressBar::SetBarColor(Color color) {
    if (Image* image = fill.Get()) image->SetColor(color);
}

}  // namespace engine
