#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"

namespace Orvo::UI {

// The full-screen overlay above every view that hides scene changes. Fades run on unscaled
// time. A fade started while another runs completes the other first (its completion and
// callback run before the new fade's tween begins), and IsFading stays true for the whole
// new fade. The overlay takes touches only while it is fading or covering the screen.
class FullScreenFade : public engine::Behaviour {
public:
    void Awake() override;

    engine::Color Color() const;
    float Alpha() const { return Color().a; }
    bool IsFading() const { return isFading; }
    bool IsFaded() const;
    bool IsActive() const { return IsFading() || IsFaded(); }

    // Sets the overlay to `color` at alpha `fadeFrom` and tweens its alpha to `fadeTo` over
    // `duration` seconds; at the end calls `onComplete` and, with `closeSelf`, hides the image.
    void Fade(engine::Color color, float fadeTo, float fadeFrom, float duration, bool closeSelf,
              std::function<void()> onComplete);

    engine::Ref<engine::Image> image;

private:
    static constexpr int kMaxInterruptedFades = 8;

    engine::Image* Image();
    void UpdateTouchBlocking();

    bool isFading = false;
};

// A fade with its settings in the scene, for designer-wired events: the UI manager's overlay
// fades and hides itself at the end.
class FullScreenFadeEvent : public engine::Behaviour {
public:
    void Fade();

    engine::Color color{0, 0, 0, 0};
    float from = 0;
    float to = 0;
    float duration = 0;
};

}  // namespace Orvo::UI
