/*
 * Shows the text at once and leaves a delay routine to call back and then hide the popup.
 */
#include "game/menus/PopupWarning.h"

#include "engine/core/GameObject.h"
#include "framework/utils/RuntimeUtils.h"

namespace Orvo::UI {

void PopupWarning::TriggerWarning(std::string text, float duration,
                                  std::function<void()> onComplete) {
    if (engine::Text* label = warningDialogue.Get()) label->SetText(std::move(text));
    gameObject().SetActive(true);
    // Otherwise an earlier warning's timer would hide this one too soon.
    StopAllRoutines();
    engine::Ref<PopupWarning> self(this);
    StartRoutine(Brightforge::Utils::RuntimeUtils::CR_Delay(
        this, duration, [self, onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
            // Checked after the callback, which may itself have destroyed the popup.
            if (self) self->gameObject().SetActive(false);
        }));
}

}  // namespace Orvo::UI
