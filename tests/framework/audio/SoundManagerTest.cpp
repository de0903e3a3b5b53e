/*
 * Exercises the sound manager's switches, play calls and saved player settings against a test
 * audio system. Most switch tests mark the end of the call trace, flip a switch and compare the
 * lines added since, which pins the order of calls as well as their effect. Bus mutes live in the
 * audio system and not in the manager, so they outlast a manager that is destroyed. Player
 * settings may arrive before a manager exists, in which case they wait for the next one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AudioFixture.h"

using namespace engine;
using Brightforge::Audio::SoundManager;
using Strings = std::vector<std::string>;

TEST_F(AudioFixture, EffectsSwitchWalksItsBusesInOrderAndStoresTheFlag) {
    SoundManager& sound = MakeManager();
    EXPECT_TRUE(sound.IsSfxEnabled());
    // The list is deliberately not in alphabetical order, so the trace shows that the buses are
    // walked as listed and not sorted.
    sound.sfxBuses = {"UI", "SFX"};

    std::size_t mark = audio.Trace().size();
    sound.SetSFXEnabled(false);
    EXPECT_EQ(TraceSince(mark), (Strings{"MuteBus UI", "MuteBus SFX"}));
    EXPECT_FALSE(sound.IsSfxEnabled());
    EXPECT_TRUE(audio.IsBusMuted("SFX"));
    EXPECT_TRUE(audio.IsBusMuted("UI"));

    mark = audio.Trace().size();
    sound.SetSFXEnabled(true);
    EXPECT_EQ(TraceSince(mark), (Strings{"UnmuteBus UI", "UnmuteBus SFX"}));
    EXPECT_FALSE(audio.IsBusMuted("SFX"));

    // With no effect buses the flag still changes, but no audio call is made and SFX keeps the
    // state it had.
    sound.sfxBuses.clear();
    mark = audio.Trace().size();
    sound.SetSFXEnabled(false);
    EXPECT_FALSE(sound.IsSfxEnabled());
    EXPECT_TRUE(TraceSince(mark).empty());
    EXPECT_FALSE(audio.IsBusMuted("SFX"));
}

TEST_F(AudioFixture, SingleBusSwitchIsHeldWhileEffectsAreOff) {
    SoundManager& sound = MakeManager();  // effects are the "SFX" bus
    sound.SetBusEnabled("UI", false);
    EXPECT_TRUE(audio.IsBusMuted("UI"));

    // While effects are off, enabling a single bus does nothing, even for UI, which is not in the
    // effects list. The request is not remembered either: switching effects on again frees SFX,
    // but UI stays muted until it is enabled once more.
    sound.SetSFXEnabled(false);
    sound.SetBusEnabled("SFX", true);
    sound.SetBusEnabled("UI", true);
    EXPECT_TRUE(audio.IsBusMuted("SFX"));
    EXPECT_TRUE(audio.IsBusMuted("UI"));

    sound.SetSFXEnabled(true);
    EXPECT_FALSE(audio.IsBusMuted("SFX"));
    EXPECT_TRUE(audio.IsBusMuted("UI"));  // not one of the effect buses
    sound.PlaySound("Click");
    // A muted bus does not keep a voice from starting. Click is in the voice list, only with an
    // effective volume of 0.
    EXPECT_EQ(audio.VoicesOf("Click").front().effectiveVolume, 0);

    sound.SetBusEnabled("UI", true);
    EXPECT_FALSE(audio.IsBusMuted("UI"));
}

TEST_F(AudioFixture, MusicSwitchMutesPlaylistsWithoutStoppingThem) {
    SoundManager& sound = MakeManager();
    audio.StartPlaylist("Menu");
    sound.SetMusicEnabled(false);
    EXPECT_TRUE(audio.ArePlaylistsMuted());
    EXPECT_TRUE(sound.IsSfxEnabled());
    // Time runs on under the mute: after 2.5 seconds the playlist has a current song, and unmuting
    // finds the same playlist still active.
    world.Seconds(2.5f);
    EXPECT_EQ(audio.CurrentSong(), "menu_b");
    sound.SetMusicEnabled(true);
    EXPECT_FALSE(audio.ArePlaylistsMuted());
    EXPECT_EQ(audio.CurrentPlaylist(), "Menu");
}

TEST_F(AudioFixture, PlaysUnpositionedWithTheGivenOptions) {
    SoundManager& sound = MakeManager();
    struct Case {
        const char* what;
        std::function<void()> play;
        float volume, pitch, delay;
    };
    // Each row gives the expected volume, pitch and delay, with 1, 1 and 0 for whatever the call
    // does not set. PlaySoundWithDelay takes the pitch before the delay, so 0.8 is expected as
    // pitch and 0.3 as delay, at full volume.
    const Case cases[] = {
        {"PlaySound", [&] { sound.PlaySound("Tap"); }, 1, 1, 0},
        {"PlaySoundAtVolume", [&] { sound.PlaySoundAtVolume("Tap", 0.25f); }, 0.25f, 1, 0},
        {"PlaySoundAtPitch", [&] { sound.PlaySoundAtPitch("Tap", 1.5f); }, 1, 1.5f, 0},
        {"PlaySoundWithDelay", [&] { sound.PlaySoundWithDelay("Tap", 0.8f, 0.3f); }, 1, 0.8f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.play();
        // Voices from earlier rows are still alive, so the newest is taken from the back. The
        // count of 4 after the loop confirms that no play replaced another.
        VoiceInfo voice = audio.VoicesOf("Tap").back();
        EXPECT_EQ(voice.volume, c.volume);
        EXPECT_EQ(voice.pitch, c.pitch);
        EXPECT_FLOAT_EQ(voice.delayLeft, c.delay);
        EXPECT_FALSE(voice.positional);
    }
    EXPECT_EQ(audio.VoicesOf("Tap").size(), 4u);
}

TEST_F(AudioFixture, FadeAndStopReachEveryVoiceOfTheGroupOnly) {
    SoundManager& sound = MakeManager();
    sound.PlaySound("Hum");
    sound.PlaySound("Hum");
    sound.PlaySound("Tap");
    sound.PlaySound("Tap");

    sound.FadeOutSound("Hum", 0.5f);
    for (const VoiceInfo& v : audio.VoicesOf("Hum"))
        EXPECT_TRUE(v.fading);
    // 0.6 seconds outlasts the 0.5 second fade, so both Hum voices have ended while the two Tap
    // voices remain.
    world.Seconds(0.6f);
    EXPECT_TRUE(audio.VoicesOf("Hum").empty());
    EXPECT_EQ(audio.VoicesOf("Tap").size(), 2u);

    sound.StopSound("Tap");
    EXPECT_TRUE(audio.ActiveVoices().empty());
}

// Ambience is muted by the audio configuration. A new manager must not push its own switches onto
// the buses, or that mute would be lost.
TEST_F(AudioFixture, ManagerLeavesConfiguredBusesAloneUntilSettingsArrive) {
    MakeManager();
    EXPECT_TRUE(audio.IsBusMuted("Ambience"));
    EXPECT_FALSE(audio.IsBusMuted("SFX"));
    EXPECT_FALSE(audio.ArePlaylistsMuted());
}

TEST_F(AudioFixture, PlayerSettingsHandedOverEarlyAreAppliedWhenTheManagerWakes) {
    // No manager exists yet, so the pair (effects, music) is only stored. The second call
    // overwrites the first, which leaves effects off and music on for the manager made below.
    SoundManager::HandOverPlayerSettings(false, false);
    SoundManager::HandOverPlayerSettings(false, true);  // replaces the waiting one
    EXPECT_FALSE(audio.IsBusMuted("SFX"));

    std::size_t mark = audio.Trace().size();
    SoundManager& sound = MakeManager();
    EXPECT_EQ(TraceSince(mark), (Strings{"MuteBus SFX", "UnmuteAllPlaylists"}));
    EXPECT_FALSE(sound.IsSfxEnabled());

    // Consumed: a manager that comes later starts from the configuration again.
    Destroy(&sound.gameObject());
    // Destroy takes effect at the end of the frame, so a step is needed before the next manager is
    // made.
    world.Step();
    // The mute set by the first manager is still in force. It is lifted by hand so that the last
    // check tells whether the second manager muted the bus again.
    audio.UnmuteBus("SFX");
    SoundManager& next = MakeManager();
    EXPECT_TRUE(next.IsSfxEnabled());
    EXPECT_FALSE(audio.IsBusMuted("SFX"));
}

TEST_F(AudioFixture, PlayerSettingsHandedOverToALiveManagerApplyAtOnce) {
    SoundManager& sound = MakeManager();
    std::size_t mark = audio.Trace().size();
    // With a manager alive nothing waits: the effects value is applied first, then the music
    // value, within this call.
    SoundManager::HandOverPlayerSettings(true, false);
    EXPECT_EQ(TraceSince(mark), (Strings{"UnmuteBus SFX", "MuteAllPlaylists"}));
    EXPECT_TRUE(sound.IsSfxEnabled());
    EXPECT_TRUE(audio.ArePlaylistsMuted());
}
