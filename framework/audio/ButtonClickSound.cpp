/*
 * Subscribes a Play call to the click event of the button on the same object at start, and drops
 * that subscription on destroy.
 */
#include "framework/audio/ButtonClickSound.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/Button.h"

namespace Brightforge::Audio {

void ButtonClickSound::Start() {
    // The name is tested only here, so one set after Start links nothing.
    if (onClickSound.empty() || !linkAutomatically) return;
    if (engine::Button* button = GetComponent<engine::Button>())
        clickListener = button->onClick.AddListener([this] { Play(); });
}

void ButtonClickSound::OnDestroy() {
    clickListener.Reset();
}

void ButtonClickSound::Play() {
    engine::AudioMiddleware& middleware = engine::AudioMiddleware::Get();
    if (middleware.IsPresent()) middleware.PlaySound(onClickSound, 1.0f);
}

}  // namespace Brightforge::Audio
