#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioConfig.h"
#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Transform.h"

namespace engine {

// Names one voice of one play. Empty when nothing was played. Ids are never reused, so a
// handle never reaches a later voice.
struct VoiceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(VoiceHandle, VoiceHandle) = default;
};

// What a voice sounds like now.
struct VoiceInfo {
    VoiceHandle handle;
    std::string group;
    std::string clip;  // the variation playing
    std::string bus;
    float volume = 1;           // the fraction asked for at play time
    float effectiveVolume = 1;  // heard: volume x variation x group x bus level x fade; 0 muted
    float pitch = 1;
    bool positional = false;
    Vector3 position;               // when positional: the point, or the followed object's
    bool followsTransform = false;  // following an object that still exists
    float delayLeft = 0;            // seconds before it starts
    float timeLeft = 0;             // seconds of sound left once started (infinite for loops)
    bool fading = false;
    bool muted = false;
    bool loop = false;
};

// Stand-in for the audio middleware: sound groups, buses, playlists and the mixer's
// snapshots, all addressed by name, with no audio device. Voices keep time on the unscaled
// clock (a paused game does not hold sounds), advanced at the start of each frame: a voice
// ends when its clip has played through at its pitch (loops run until stopped), a fade ends
// its voices when it reaches silence. Playlists play their songs one after another and start
// again after the last.
//
// Everything is observable: the query functions below, and one trace line per call and per
// voice or song change, kept in Trace() and written to Debug::Verbose (not to the engine log).
// Names the configuration does not know are logged warnings; the call then does nothing and
// plays return an empty handle.
class AudioMiddleware : public Subsystem {
public:
    static constexpr std::string_view kDefaultConfigPath = "Audio/AudioConfig";
    static constexpr std::size_t kTraceLength = 512;

    // The running engine's middleware.
    static AudioMiddleware& Get();

    // Loads the configuration asset through Resources; false (with the loader's error) when
    // it is missing or malformed. Loading or setting a configuration stops every voice and
    // playlist and takes the buses' mute states and the first snapshot from it. A set
    // configuration gets the file reader's checks (AudioConfig::Checked).
    bool LoadConfiguration(std::string_view resourcePath = kDefaultConfigPath);
    void SetConfiguration(std::shared_ptr<const AudioConfig> config);
    // Present once a configuration is loaded.
    bool IsPresent() const { return config_ != nullptr; }
    // True once the application has been asked to quit.
    bool IsShuttingDown() const;

    // Without `pitch` the variation's own pitch is used. `variation` picks a clip by name;
    // otherwise the group's variations take turns.
    VoiceHandle PlaySound(std::string_view group, float volume = 1, std::optional<float> pitch = {},
                          float delay = 0, std::string_view variation = {});
    VoiceHandle PlaySound3DAtVector3(std::string_view group, Vector3 position, float volume = 1,
                                     std::optional<float> pitch = {}, float delay = 0,
                                     std::string_view variation = {});
    // Follows `target` while it exists, then stays where it was last.
    VoiceHandle PlaySound3DFollowTransform(std::string_view group, Transform& target,
                                           float volume = 1, std::optional<float> pitch = {},
                                           float delay = 0, std::string_view variation = {});
    // False when the handle names no voice that is still playing or waiting.
    bool StopVoice(VoiceHandle voice);
    // Sets the pitch of every variation of the group: its voices now and later plays.
    void ChangeVariationPitch(std::string_view group, float pitch);
    // Voices of the group fade to silence over `fadeTime` seconds and end; waiting voices and
    // a fade time of 0 or less end them at once.
    void FadeOutAllOfSound(std::string_view group, float fadeTime);
    void StopAllOfSound(std::string_view group);
    void MuteBus(std::string_view bus);
    // Unmuting re-reads the mute state of the bus's voices (they are heard again at once).
    void UnmuteBus(std::string_view bus);
    void MuteAllPlaylists();
    void UnmuteAllPlaylists();
    // Plays the playlist from its first song (again, when it is already playing).
    void StartPlaylist(std::string_view playlist);
    // Moves the bus levels from where they are to the snapshot's over `time` seconds.
    void TransitionToSnapshot(std::string_view snapshot, float time);

    // Queries. Voices are listed in play order.
    std::vector<VoiceInfo> ActiveVoices() const;
    std::vector<VoiceInfo> VoicesOf(std::string_view group) const;
    std::optional<VoiceInfo> Voice(VoiceHandle voice) const;
    bool IsBusMuted(std::string_view bus) const;
    // The bus's configured volume times its level in the (blended) snapshot.
    float BusVolume(std::string_view bus) const;
    float VariationPitch(std::string_view group, std::string_view clip) const;
    bool ArePlaylistsMuted() const { return playlistsMuted_; }
    const std::string& CurrentPlaylist() const;
    // The clip of the song playing, empty when no playlist plays.
    std::string CurrentSong() const;
    float SongTimeLeft() const;
    // The snapshot last transitioned to (the configuration's first at load).
    const std::string& CurrentSnapshot() const;
    // Progress of the move to CurrentSnapshot(): 0 at its start, 1 once there.
    float SnapshotBlend() const { return snapshotBlend_; }
    const std::deque<std::string>& Trace() const { return trace_; }

    void FrameBegin() override;

private:
    struct PlayingVoice {
        VoiceHandle handle;
        const SoundGroup* group = nullptr;
        std::size_t variation = 0;
        float volume = 1;
        float pitch = 1;
        bool positional = false;
        Vector3 position;
        Ref<Transform> follow;
        double delayLeft = 0;
        double clipTime = 0;
        double fadeTotal = 0;
        double fadeLeft = 0;
        float fadeFrom = 1;
    };

    VoiceHandle Play(std::string_view call, std::string_view group, float volume,
                     std::optional<float> pitch, float delay, std::string_view variation,
                     const std::string& where, const Vector3* position, Transform* follow);
    const SoundGroup* GroupOrWarn(std::string_view call, std::string_view group);
    bool CheckPresent(std::string_view call, std::string_view name);
    bool Advance(PlayingVoice& v, double dt);  // false when the voice has ended
    void AdvancePlaylist(double dt);
    void AdvanceSnapshot(double dt);
    float FadeFactor(const PlayingVoice& v) const;
    float SnapshotLevel(std::string_view bus) const;
    VoiceInfo Describe(const PlayingVoice& v) const;
    std::vector<float>& PitchesOf(const SoundGroup& g);
    void Log(std::string line);

    std::shared_ptr<const AudioConfig> config_;
    std::vector<PlayingVoice> voices_;
    std::uint64_t nextVoice_ = 1;
    std::map<std::string, std::size_t, std::less<>> nextVariation_;
    std::map<std::string, std::vector<float>, std::less<>> pitches_;
    std::map<std::string, bool, std::less<>> busMuted_;
    bool playlistsMuted_ = false;
    const Playlist* playlist_ = nullptr;
    std::size_t song_ = 0;
    double songTime_ = 0;
    const MixerSnapshot* snapshot_ = nullptr;
    std::map<std::string, float, std::less<>> snapshotFrom_;
    float snapshotBlend_ = 1;
    float snapshotTime_ = 0;
    std::deque<std::string> trace_;
};

}  // namespace engine
