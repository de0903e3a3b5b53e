/*
 * Runs the overlay's fade as one alpha tween and derives from it when the overlay takes touches.
 * Fade finishes a tween still on the image, sets the start colour, raises the flag and starts the
 * new tween; the completion lowers the flag, works out touch blocking again and then runs the
 * caller's callback. FullScreenFadeEvent feeds its scene settings into the same path through the
 * UI manager.
 */
#include "game/menus/FullScreenFade.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

void FullScreenFade::Awake() {
    Image();
}

engine::Image* FullScreenFade::Image() {
    if (!image) image = GetComponent<engine::Image>();
    return image.Get();
}

engine::Color FullScreenFade::Color() const {
    engine::Image* overlay = image.Get();
    // Without an image the colour is fully transparent, so Alpha is 0 and IsFaded is false.
    return overlay ? overlay->color() : engine::Color{0, 0, 0, 0};
}

bool FullScreenFade::IsFaded() const {
    return engine::Mathf::Approximately(Alpha(), 1.0f);
}

void FullScreenFade::Fade(engine::Color color, float fadeTo, float fadeFrom, float duration,
                          bool closeSelf, std::function<void()> onComplete) {
    engine::Image* overlay = Image();
    if (!overlay) {
        engine::Debug::LogError("FullScreenFade '" + name() + "': no image to fade");
        return;
    }
    overlay->SetEnabled(true);
    // The interrupted fade completes first (its callback may start yet another fade, which
    // is completed in turn, a bounded number of times); its completion clears the flag and
    // the new fade sets it again.
    for (int i = 0; i < kMaxInterruptedFades && engine::tween::Kill(*overlay, true) > 0; ++i) {
    }
    overlay->SetColor({color.r, color.g, color.b, fadeFrom});
    isFading = true;
    UpdateTouchBlocking();
    engine::Ref<FullScreenFade> self(this);
    engine::tween::Fade(*overlay, fadeTo, duration)
        .SetUnscaled()
        .OnComplete([self, closeSelf, onComplete = std::move(onComplete)] {
            if (!self) return;
            // The flag falls before the callback runs, so the callback already sees this fade as
            // finished. Touches then stay blocked only if the alpha ended at about 1.
            self->isFading = false;
            self->UpdateTouchBlocking();
            if (onComplete) onComplete();
            if (closeSelf && self && self->image) self->image->SetEnabled(false);
        });
}

void FullScreenFade::UpdateTouchBlocking() {
    if (engine::Image* overlay = image.Get()) overlay->raycastTarget = IsActive();
}

void FullScreenFadeEvent::Fade() {
    UIManager* ui = UIManager::Instance();
    FullScreenFade* fade = ui ? ui->ScreenFade() : nullptr;
    if (!fade) {
        engine::Debug::LogWarning("FullScreenFadeEvent '" + name() +
                                  "': no UI manager with a screen fade; nothing to fade");
        return;
    }
    fade->Fade(color, to, from, duration, true, {});
}

}  // namespace Orvo::UI
