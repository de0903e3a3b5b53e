/*
 * Forwards sound requests to the audio middleware and applies the player's effect and music
 * switches to its buses and playlists. Settings handed over before a manager exists are parked in
 * an engine subsystem, from which Init takes them. The effects flag stays in the manager and gates
 * later single-bus switches.
 */
#include "framework/audio/SoundManager.h"

#include <optional>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/core/Subsystem.h"

namespace Brightforge::Audio {
namespace {

struct PlayerSoundSettings {
    bool sfxEnabled = true;
    bool musicEnabled = true;
};

// Settings handed over while no sound manager exists; dies with the engine.
struct PendingSoundSettings : engine::Subsystem {
    // Empty until a hand-over finds no manager, and empty again once Init has taken the values.
    std::optional<PlayerSoundSettings> settings;
};

engine::AudioMiddleware& Middleware() {
    return engine::AudioMiddleware::Get();
}

void SwitchBus(std::string_view bus, bool on) {
    if (on)
        Middleware().UnmuteBus(bus);
    else
        Middleware().MuteBus(bus);
}

}  // namespace

void SoundManager::Init() {
    auto* pending = engine::Engine::Current().FindSubsystem<PendingSoundSettings>();
    if (!pending || !pending->settings) return;
    PlayerSoundSettings settings = *pending->settings;
    // Cleared so that a manager created later in the same engine does not apply these values
    // again.
    pending->settings.reset();
    ApplyPlayerSettings(settings.sfxEnabled, settings.musicEnabled);
}

void SoundManager::HandOverPlayerSettings(bool sfxEnabled, bool musicEnabled) {
    if (SoundManager* manager = Instance()) {
        manager->ApplyPlayerSettings(sfxEnabled, musicEnabled);
        return;
    }
    engine::Engine::Current().GetSubsystem<PendingSoundSettings>().settings =
        PlayerSoundSettings{sfxEnabled, musicEnabled};
}

void SoundManager::ApplyPlayerSettings(bool sfxEnabled, bool musicEnabled) {
    SetSFXEnabled(sfxEnabled);
    SetMusicEnabled(musicEnabled);
}

void SoundManager::SetSFXEnabled(bool isEnabled) {
    isSfxEnabled = isEnabled;
    // Goes to SwitchBus directly, because SetBusEnabled would refuse to mute now that the flag is
    // false.
    for (const std::string& bus : sfxBuses)
        SwitchBus(bus, isEnabled);
}

void SoundManager::SetBusEnabled(std::string_view busName, bool isEnabled) {
    // A request dropped here is not remembered: a later SetSFXEnabled(true) unmutes each listed
    // bus, whatever was asked in between.
    if (isSfxEnabled) SwitchBus(busName, isEnabled);
}

void SoundManager::SetMusicEnabled(bool isEnabled) {
    if (isEnabled)
        Middleware().UnmuteAllPlaylists();
    else
        Middleware().MuteAllPlaylists();
}

void SoundManager::PlaySound(std::string_view soundName) {
    Middleware().PlaySound(soundName);
}

void SoundManager::PlaySoundAtVolume(std::string_view soundName, float volume) {
    Middleware().PlaySound(soundName, volume);
}

void SoundManager::PlaySoundAtPitch(std::string_view soundName, float pitch) {
    // The arguments are positional, so volume 1 is spelled out to reach the pitch.
    Middleware().PlaySound(soundName, 1, pitch);
}

void SoundManager::PlaySoundWithDelay(std::string_view soundName, float pitch, float delay) {
    Middleware().PlaySound(soundName, 1, pitch, delay);
}

void SoundManager::FadeOutSound(std::string_view soundName, float fadeTime) {
    Middleware().FadeOutAllOfSound(soundName, fadeTime);
}

void SoundManager::StopSound(std::string_view soundName) {
    Middleware().StopAllOfSound(soundName);
}

}  // namespace Brightforge::Audio
