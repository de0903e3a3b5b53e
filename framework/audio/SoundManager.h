#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/singletons/SingletonComponent.h"

namespace Brightforge::Audio {

// The game's way to play, fade and stop sound groups and to switch sound effects and music,
// over the running engine's audio middleware. Names the middleware does not know are left to
// it (it warns). Until the player's settings are handed over, the effects count as enabled
// and the buses stay as the middleware's configuration left them.
class SoundManager : public Utils::SingletonComponent<SoundManager> {
public:
    // Applies settings handed over before this manager existed.
    void Init() override;

    // The player's settings from the loaded save: SetSFXEnabled, then SetMusicEnabled, on the
    // instance at once; without an instance they wait and the next manager to become the
    // instance applies them when it wakes (a later hand-over replaces a waiting one).
    static void HandOverPlayerSettings(bool sfxEnabled, bool musicEnabled);

    // Stores the flag, then unmutes (true) or mutes (false) every bus of `sfxBuses` in order.
    void SetSFXEnabled(bool isEnabled);
    // Unmutes or mutes the one bus; does nothing while the effects are disabled.
    void SetBusEnabled(std::string_view busName, bool isEnabled);
    // Unmutes or mutes every playlist; nothing is stored.
    void SetMusicEnabled(bool isEnabled);

    // Without position, at volume 1 and the group's own pitch, at once, unless stated.
    void PlaySound(std::string_view soundName);
    void PlaySoundAtVolume(std::string_view soundName, float volume);
    void PlaySoundAtPitch(std::string_view soundName, float pitch);
    void PlaySoundWithDelay(std::string_view soundName, float pitch, float delay);
    void FadeOutSound(std::string_view soundName, float fadeTime);
    void StopSound(std::string_view soundName);

    bool IsSfxEnabled() const { return isSfxEnabled; }

    // The buses that make up the sound effects.
    std::vector<std::string> sfxBuses{"SFX"};

private:
    void ApplyPlayerSettings(bool sfxEnabled, bool musicEnabled);

    bool isSfxEnabled = true;
};

}  // namespace Brightforge::Audio
