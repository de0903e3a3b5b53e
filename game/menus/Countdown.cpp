/*
 * Shows a text on a label, fades it out with a tween and runs a callback when the fade ends.
 * NewCountdown and Stop both kill the label's running tween first, so two fades never compete for
 * its alpha.
 */
#include "game/menus/Countdown.h"

#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Orvo::UI {

void Countdown::Awake() {
    Label();
}

engine::Text* Countdown::Label() {
    // The lookup repeats while the label is unset, so calls made before Awake work too.
    if (!textGUI) textGUI = GetComponentInChildren<engine::Text>(true);
    return textGUI.Get();
}

void Countdown::NewCountdown(std::string text, float duration, std::function<void()> onComplete) {
    engine::Text* label = Label();
    if (!label) {
        engine::Debug::LogError("Countdown '" + name() + "': no text label to show '" + text + "'");
        return;
    }
    label->SetText(std::move(text));
    engine::tween::Kill(*label, false);
    engine::Color c = label->color();
    // An earlier fade may have left alpha anywhere down to 0, so it is reset before the new one
    // starts.
    label->SetColor({c.r, c.g, c.b, 1});
    engine::tween::Fade(*label, 0, duration)
        .SetEase(engine::Ease::InOutExpo)
        .OnComplete([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void Countdown::Stop() {
    engine::Text* label = Label();
    if (!label) return;
    engine::tween::Kill(*label, false);
    label->SetText("");
}

}  // namespace Orvo::UI
