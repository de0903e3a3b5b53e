/*
 * Plays named sound groups for toggles and buttons. Both components end in PlayClickSound, which
 * stays silent without a warning when the middleware is absent outside development builds.
 */
#include "game/menus/ClickSounds.h"

#include "engine/core/GameObject.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace Kestrel::Audio {

void PlayClickSound(const std::string& soundGroup) {
    engine::AudioMiddleware& middleware = engine::AudioMiddleware::Get();
    if (middleware.IsPresent()) {
        middleware.PlaySound(soundGroup, 1.0f);
    } else if (engine::Application::isDevelopmentBuild()) {
        engine::Debug::LogWarning("The audio middleware has no instance; the sound group '" +
                                  soundGroup + "' is not played");
    }
}

void ToggleClickSound::Start() {
    // One empty name is enough to leave the toggle unlinked for both states; Play can still be
    // called directly.
    if (onToggleOnSound.empty() || onToggleOffSound.empty() || !linkAutomatically) return;
    if (engine::Toggle* toggle = GetComponent<engine::Toggle>())
        toggleListener = toggle->onValueChanged.AddListener([this](bool on) { Play(on); });
}

void ToggleClickSound::OnDestroy() {
    // The listener captures this, so it must be gone before the component is.
    toggleListener.Reset();
}

void ToggleClickSound::Play(bool on) {
    PlayClickSound(on ? onToggleOnSound : onToggleOffSound);
}

void ButtonClickSound::Play() {
    PlayClickSound(onClickSound);
}

}  // namespace Kestrel::Audio
