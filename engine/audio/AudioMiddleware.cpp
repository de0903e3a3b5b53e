/*
 * Simulates sound playback as bookkeeping: it tracks voices, a playlist, bus mutes and mixer
 * snapshots over time, and reports what would be heard. Calls by name are resolved against the
 * current configuration, with a warning and a trace line when that fails. The frame step moves
 * voices, playlist and snapshot blend forward, and the queries compute volumes and remaining times
 * from that state on demand. Voices, playlist and snapshot hold raw pointers into the
 * configuration, so replacing it resets them all.
 */
#include "engine/audio/AudioMiddleware.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Absorbs float residue of summed frame times, so a 1 s clip ends after 1 s of frames.
constexpr double kTimeEpsilon = 1e-5;

std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

std::string Voices(std::size_t n) {
    return std::to_string(n) + (n == 1 ? " voice" : " voices");
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

AudioMiddleware& AudioMiddleware::Get() {
    return Engine::Current().GetSubsystem<AudioMiddleware>();
}

void AudioMiddleware::Log(std::string line) {
    Debug::Verbose("Audio: " + line);
    // The line is moved into the trace only after it has been printed. The trace then drops its
    // oldest line once it is longer than kTraceLength.
    trace_.push_back(std::move(line));
    if (trace_.size() > kTraceLength) trace_.pop_front();
}

// ---------------------------------------------------------------- configuration

bool AudioMiddleware::LoadConfiguration(std::string_view resourcePath) {
    auto config = Resources::Load<AudioConfig>(resourcePath);
    // A failed load returns before anything is touched, so the previous configuration and its
    // voices carry on.
    if (!config) {
        Log("LoadConfiguration " + Quoted(resourcePath) + " failed");
        return false;
    }
    SetConfiguration(config);
    return true;
}

void AudioMiddleware::SetConfiguration(std::shared_ptr<const AudioConfig> config) {
    // The old configuration may be freed here, while voices, playlist and snapshot still point
    // into it. They are cleared below before anything reads them. The voice counter is not reset,
    // so a handle from before does not match a voice started later.
    config_ = AudioConfig::Checked(std::move(config));
    voices_.clear();
    nextVariation_.clear();
    pitches_.clear();
    busMuted_.clear();
    playlistsMuted_ = false;
    playlist_ = nullptr;
    song_ = 0;
    songTime_ = 0;
    snapshot_ = nullptr;
    snapshotFrom_.clear();
    snapshotBlend_ = 1;
    snapshotTime_ = 0;
    if (!config_) {
        Log("configuration removed");
        return;
    }
    // Seeds the run-time mutes from the file's flags; MuteBus and UnmuteBus then change only this
    // map, never the configuration.
    for (const AudioBus& bus : config_->buses)
        busMuted_[bus.name] = bus.mute;
    // The first snapshot applies at once, since the blend was set to 1 above. With no snapshots
    // every bus has level 1.
    if (!config_->snapshots.empty()) snapshot_ = &config_->snapshots.front();
    Log("configuration: " + std::to_string(config_->groups.size()) + " groups, " +
        std::to_string(config_->buses.size()) + " buses, " +
        std::to_string(config_->playlists.size()) + " playlists, " +
        std::to_string(config_->snapshots.size()) + " snapshots");
}

bool AudioMiddleware::IsShuttingDown() const {
    return Application::IsQuitRequested();
}

bool AudioMiddleware::CheckPresent(std::string_view call, std::string_view name) {
    if (config_) return true;
    std::string line =
        std::string(call) + " " + Quoted(name) + " ignored: no audio configuration is loaded";
    Debug::LogWarning("Audio: " + line);
    Log(line);
    return false;
}

const SoundGroup* AudioMiddleware::GroupOrWarn(std::string_view call, std::string_view group) {
    if (!CheckPresent(call, group)) return nullptr;
    if (const SoundGroup* g = config_->FindGroup(group)) return g;
    std::string line = std::string(call) + ": no sound group named " + Quoted(group);
    Debug::LogWarning("Audio: " + line);
    Log(line);
    return nullptr;
}

// The configuration is const, so pitches that can change at run time live in this table, copied
// from the group on first use. Entries run parallel to the group's variations, so both share one
// index.
std::vector<float>& AudioMiddleware::PitchesOf(const SoundGroup& g) {
    auto it = pitches_.find(g.name);
    if (it != pitches_.end()) return it->second;
    std::vector<float> pitches;
    for (const SoundVariation& v : g.variations)
        pitches.push_back(v.pitch);
    return pitches_.emplace(g.name, std::move(pitches)).first->second;
}

// ---------------------------------------------------------------- voices

VoiceHandle AudioMiddleware::Play(std::string_view call, std::string_view group, float volume,
                                  std::optional<float> pitch, float delay,
                                  std::string_view variation, const std::string& where,
                                  const Vector3* position, Transform* follow) {
    const SoundGroup* g = GroupOrWarn(call, group);
    if (!g) return {};
    std::size_t index = 0;
    if (!variation.empty()) {
        auto it = std::find_if(g->variations.begin(), g->variations.end(),
                               [&](const SoundVariation& v) { return v.clip == variation; });
        if (it == g->variations.end()) {
            std::string line = std::string(call) + ": sound group " + Quoted(group) +
                               " has no variation " + Quoted(variation);
            Debug::LogWarning("Audio: " + line);
            Log(line);
            return {};
        }
        index = static_cast<std::size_t>(it - g->variations.begin());
    } else {
        // Untouched counters start at 0, so a group of three variations plays 0, 1, 2, 0 and so
        // on. A variation asked for by name does not move the counter.
        index = nextVariation_[g->name]++ % g->variations.size();
    }
    PlayingVoice v;
    v.handle = {nextVoice_++};
    v.group = g;
    v.variation = index;
    v.volume = std::max(volume, 0.0f);
    // A pitch given by the caller wins over the table, which may hold a value set by
    // ChangeVariationPitch.
    v.pitch = pitch.value_or(PitchesOf(*g)[index]);
    v.positional = position || follow;
    // A target to follow takes precedence over a fixed position; with neither, the voice sits at
    // the origin and is not positional.
    v.position = follow ? follow->position() : (position ? *position : Vector3::zero());
    v.follow = follow;
    v.delayLeft = std::max(delay, 0.0f);
    voices_.push_back(v);
    Log(std::string(call) + " " + g->name + where + " volume " + Num(volume) + " pitch " +
        (pitch ? Num(*pitch) : std::string("default")) + " delay " + Num(delay) + " -> voice " +
        std::to_string(v.handle.id) + " (" + g->variations[index].clip + ")");
    return v.handle;
}

VoiceHandle AudioMiddleware::PlaySound(std::string_view group, float volume,
                                       std::optional<float> pitch, float delay,
                                       std::string_view variation) {
    return Play("PlaySound", group, volume, pitch, delay, variation, "", nullptr, nullptr);
}

VoiceHandle AudioMiddleware::PlaySound3DAtVector3(std::string_view group, Vector3 position,
                                                  float volume, std::optional<float> pitch,
                                                  float delay, std::string_view variation) {
    std::string where =
        " at (" + Num(position.x) + ", " + Num(position.y) + ", " + Num(position.z) + ")";
    return Play("PlaySound3DAtVector3", group, volume, pitch, delay, variation, where, &position,
                nullptr);
}

VoiceHandle AudioMiddleware::PlaySound3DFollowTransform(std::string_view group, Transform& target,
                                                        float volume, std::optional<float> pitch,
                                                        float delay, std::string_view variation) {
    return Play("PlaySound3DFollowTransform", group, volume, pitch, delay, variation,
                " following " + target.name(), nullptr, &target);
}

// Removes the voice at once, without a fade. A handle whose voice has already ended is only
// traced, without a warning, and gives false.
bool AudioMiddleware::StopVoice(VoiceHandle voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [&](const PlayingVoice& v) { return v.handle == voice; });
    if (it == voices_.end()) {
        Log("StopVoice " + std::to_string(voice.id) + ": not playing");
        return false;
    }
    Log("StopVoice " + std::to_string(voice.id) + " (" + it->group->name + ")");
    voices_.erase(it);
    return true;
}

void AudioMiddleware::ChangeVariationPitch(std::string_view group, float pitch) {
    const SoundGroup* g = GroupOrWarn("ChangeVariationPitch", group);
    if (!g) return;
    auto& pitches = PitchesOf(*g);
    // Sets every variation of the group to the same pitch for later plays. The loop below also
    // changes voices already playing, including those started with a pitch of their own.
    std::fill(pitches.begin(), pitches.end(), pitch);
    for (PlayingVoice& v : voices_)
        if (v.group == g) v.pitch = pitch;
    Log("ChangeVariationPitch " + g->name + " " + Num(pitch));
}

void AudioMiddleware::FadeOutAllOfSound(std::string_view group, float fadeTime) {
    const SoundGroup* g = GroupOrWarn("FadeOutAllOfSound", group);
    if (!g) return;
    std::size_t count = 0;
    std::erase_if(voices_, [&](PlayingVoice& v) {
        if (v.group != g) return false;
        ++count;
        // A voice still waiting for its delay has made no sound, so it is removed rather than
        // faded, as is every voice when the fade time is not above 0. Both kinds still count in
        // the log line.
        if (fadeTime <= 0 || v.delayLeft > 0) return true;
        // Must be taken before the fade fields are overwritten, so that a second fade starts from
        // the present level. Halfway through a first fade the factor is 0.5, and the new fade then
        // runs from 0.5 to 0 instead of jumping back to 1.
        v.fadeFrom = FadeFactor(v);
        v.fadeTotal = v.fadeLeft = fadeTime;
        return false;
    });
    Log("FadeOutAllOfSound " + g->name + " over " + Num(fadeTime) + " s (" + Voices(count) + ")");
}

void AudioMiddleware::StopAllOfSound(std::string_view group) {
    const SoundGroup* g = GroupOrWarn("StopAllOfSound", group);
    if (!g) return;
    auto count = std::erase_if(voices_, [&](const PlayingVoice& v) { return v.group == g; });
    Log("StopAllOfSound " + g->name + " (" + Voices(count) + ")");
}

// Returns false when the voice is over and should be removed. Time passes through the delay first,
// and only what is left of the frame reaches the fade and the clip.
bool AudioMiddleware::Advance(PlayingVoice& v, double dt) {
    // Copied on every step, delay included, so the voice still has its latest position if follow
    // later tests false.
    if (v.follow) v.position = v.follow->position();
    double play = dt;
    if (v.delayLeft > 0) {
        v.delayLeft -= dt;
        if (v.delayLeft > kTimeEpsilon) return true;
        // The delay may end inside a frame, and the overshoot is played: with 0.1 s left and a
        // frame of 0.25 s, delayLeft becomes -0.15 and the clip gets 0.15 s.
        play = std::max(-v.delayLeft, 0.0);
        v.delayLeft = 0;
    }
    if (v.fadeTotal > 0) {
        v.fadeLeft -= play;
        // The end of a fade ends the voice, even a looping one.
        if (v.fadeLeft <= kTimeEpsilon) return false;
    }
    const SoundVariation& clip = v.group->variations[v.variation];
    // Pitch scales clip time but not the fade: at pitch 2 a 1 s clip ends after 0.5 s. A negative
    // pitch runs at its absolute speed, and at pitch 0 the clip never reaches its end.
    v.clipTime += play * std::fabs(v.pitch);
    if (v.group->loop) {
        // Keeps the remainder, so a loop does not lose time at the seam: 1.1 s into a 1 s clip
        // becomes 0.1 s.
        v.clipTime = std::fmod(v.clipTime, static_cast<double>(clip.length));
        return true;
    }
    return v.clipTime < clip.length - kTimeEpsilon;
}

// A fadeTotal of 0 means no fade is running. Otherwise the level falls linearly from fadeFrom:
// starting at 0.5, with 1 s of 2 s left, it is 0.25.
float AudioMiddleware::FadeFactor(const PlayingVoice& v) const {
    if (v.fadeTotal <= 0) return 1.0f;
    return v.fadeFrom * static_cast<float>(std::max(v.fadeLeft, 0.0) / v.fadeTotal);
}

// ---------------------------------------------------------------- buses, playlists, snapshots

void AudioMiddleware::MuteBus(std::string_view bus) {
    if (!CheckPresent("MuteBus", bus)) return;
    if (!config_->FindBus(bus)) {
        Debug::LogWarning("Audio: MuteBus: no bus named " + Quoted(bus));
        Log("MuteBus: no bus named " + Quoted(bus));
        return;
    }
    // Muting does not pause or remove voices. They keep advancing and are reported with an
    // effective volume of 0.
    busMuted_[std::string(bus)] = true;
    Log("MuteBus " + std::string(bus));
}

void AudioMiddleware::UnmuteBus(std::string_view bus) {
    if (!CheckPresent("UnmuteBus", bus)) return;
    if (!config_->FindBus(bus)) {
        Debug::LogWarning("Audio: UnmuteBus: no bus named " + Quoted(bus));
        Log("UnmuteBus: no bus named " + Quoted(bus));
        return;
    }
    busMuted_[std::string(bus)] = false;
    Log("UnmuteBus " + std::string(bus));
}

void AudioMiddleware::MuteAllPlaylists() {
    if (!CheckPresent("MuteAllPlaylists", "")) return;
    playlistsMuted_ = true;
    Log("MuteAllPlaylists");
}

void AudioMiddleware::UnmuteAllPlaylists() {
    if (!CheckPresent("UnmuteAllPlaylists", "")) return;
    playlistsMuted_ = false;
    Log("UnmuteAllPlaylists");
}

void AudioMiddleware::StartPlaylist(std::string_view playlist) {
    if (!CheckPresent("StartPlaylist", playlist)) return;
    const Playlist* p = config_->FindPlaylist(playlist);
    if (!p) {
        Debug::LogWarning("Audio: StartPlaylist: no playlist named " + Quoted(playlist));
        Log("StartPlaylist: no playlist named " + Quoted(playlist));
        return;
    }
    playlist_ = p;
    song_ = 0;
    songTime_ = 0;
    // Taking the first song needs a non-empty playlist, which the check in SetConfiguration
    // ensures. Starting the playlist that is already running begins it again.
    Log("StartPlaylist " + p->name + ": song " + p->songs.front().clip);
}

// Does not look at the playlist mute, so songs keep moving while muted.
void AudioMiddleware::AdvancePlaylist(double dt) {
    if (!playlist_) return;
    songTime_ += dt;
    // A loop, because one long frame can pass several songs. With songs of 2 s and 3 s, 1.5 s into
    // the first, a frame of 4 s gives 5.5 s, leaves 3.5 s for the second and ends 0.5 s into the
    // first again.
    while (songTime_ + kTimeEpsilon >= playlist_->songs[song_].length) {
        // The tolerance can end a song slightly early, which would leave a tiny negative time
        // without the clamp.
        songTime_ = std::max(songTime_ - playlist_->songs[song_].length, 0.0);
        song_ = (song_ + 1) % playlist_->songs.size();
        Log("playlist " + playlist_->name + ": song " + playlist_->songs[song_].clip);
    }
}

void AudioMiddleware::TransitionToSnapshot(std::string_view snapshot, float time) {
    if (!CheckPresent("TransitionToSnapshot", snapshot)) return;
    const MixerSnapshot* s = config_->FindSnapshot(snapshot);
    if (!s) {
        Debug::LogWarning("Audio: TransitionToSnapshot: no mixer snapshot named " +
                          Quoted(snapshot));
        Log("TransitionToSnapshot: no mixer snapshot named " + Quoted(snapshot));
        return;
    }
    // Stores the level each bus has now, which must happen before the target and blend change
    // below. A transition started midway thus goes on from the blended level: a bus halfway from 1
    // to 0 starts the next one at 0.5.
    for (const AudioBus& bus : config_->buses)
        snapshotFrom_[bus.name] = SnapshotLevel(bus.name);
    snapshot_ = s;
    snapshotTime_ = std::max(time, 0.0f);
    // A time of 0 or less applies the snapshot at once. It also keeps AdvanceSnapshot from
    // dividing by zero, as that returns early at a blend of 1.
    snapshotBlend_ = snapshotTime_ > 0 ? 0.0f : 1.0f;
    Log("TransitionToSnapshot " + s->name + " over " + Num(time) + " s");
}

void AudioMiddleware::AdvanceSnapshot(double dt) {
    if (snapshotBlend_ >= 1.0f) return;
    snapshotBlend_ = static_cast<float>(snapshotBlend_ + dt / snapshotTime_);
    if (snapshotBlend_ + kTimeEpsilon >= 1.0f) {
        snapshotBlend_ = 1.0f;
        Log("snapshot " + snapshot_->name + " reached");
    }
}

// Blends linearly from the stored level to the target: from 1 to 0.2 at a blend of 0.5 gives 0.6.
// A bus without a stored level starts from 1.
float AudioMiddleware::SnapshotLevel(std::string_view bus) const {
    float target = snapshot_ ? snapshot_->LevelOf(bus) : 1.0f;
    if (snapshotBlend_ >= 1.0f) return target;
    auto it = snapshotFrom_.find(bus);
    float from = it == snapshotFrom_.end() ? 1.0f : it->second;
    return Mathf::Lerp(from, target, snapshotBlend_);
}

// ---------------------------------------------------------------- frame

void AudioMiddleware::FrameBegin() {
    // Unscaled time, so sounds and fades keep their pace when the game's time scale changes.
    double dt = Time::unscaledDeltaTime();
    std::erase_if(voices_, [&](PlayingVoice& v) {
        if (Advance(v, dt)) return false;
        Log("voice " + std::to_string(v.handle.id) + " (" + v.group->name + ") ended");
        return true;
    });
    AdvancePlaylist(dt);
    AdvanceSnapshot(dt);
}

// ---------------------------------------------------------------- queries

VoiceInfo AudioMiddleware::Describe(const PlayingVoice& v) const {
    const SoundVariation& clip = v.group->variations[v.variation];
    VoiceInfo info;
    info.handle = v.handle;
    info.group = v.group->name;
    info.clip = clip.clip;
    info.bus = v.group->busName;
    info.volume = v.volume;
    info.pitch = v.pitch;
    info.positional = v.positional;
    info.followsTransform = static_cast<bool>(v.follow);
    // Asks the target directly, so the position is current even if the target moved after the last
    // frame step.
    info.position = info.followsTransform ? v.follow->position() : v.position;
    info.delayLeft = static_cast<float>(std::max(v.delayLeft, 0.0));
    info.loop = v.group->loop;
    // Real seconds, not clip seconds: 0.5 s of clip left at pitch 2 gives 0.25. A remaining delay
    // is not included, and voices that do not end by themselves report infinity.
    info.timeLeft = info.loop || v.pitch == 0.0f
                        ? std::numeric_limits<float>::infinity()
                        : static_cast<float>((clip.length - v.clipTime) / std::fabs(v.pitch));
    info.fading = v.fadeTotal > 0;
    info.muted = !info.bus.empty() && IsBusMuted(info.bus);
    // The product of all levels: voice 0.5, clip 1, group 1, bus 0.8 and fade 0.5 give 0.2. A
    // voice still in its delay is not zeroed here; delayLeft tells it apart.
    info.effectiveVolume =
        info.muted ? 0.0f
                   : v.volume * clip.volume * v.group->volume * BusVolume(info.bus) * FadeFactor(v);
    return info;
}

std::vector<VoiceInfo> AudioMiddleware::ActiveVoices() const {
    std::vector<VoiceInfo> out;
    for (const PlayingVoice& v : voices_)
        out.push_back(Describe(v));
    return out;
}

std::vector<VoiceInfo> AudioMiddleware::VoicesOf(std::string_view group) const {
    std::vector<VoiceInfo> out;
    for (const PlayingVoice& v : voices_)
        if (v.group->name == group) out.push_back(Describe(v));
    return out;
}

std::optional<VoiceInfo> AudioMiddleware::Voice(VoiceHandle voice) const {
    for (const auto& v : voices_)
        if (v.handle == voice) return Describe(v);
    return std::nullopt;
}

bool AudioMiddleware::IsBusMuted(std::string_view bus) const {
    auto it = busMuted_.find(bus);
    return it != busMuted_.end() && it->second;
}

// Leaves the mute out, which callers ask for separately. An empty or unknown bus gives 1, so a
// group on no bus plays at its own level.
float AudioMiddleware::BusVolume(std::string_view bus) const {
    const AudioBus* b = config_ && !bus.empty() ? config_->FindBus(bus) : nullptr;
    return b ? b->volume * SnapshotLevel(bus) : 1.0f;
}

float AudioMiddleware::VariationPitch(std::string_view group, std::string_view clip) const {
    const SoundGroup* g = config_ ? config_->FindGroup(group) : nullptr;
    if (!g) return 0;
    for (std::size_t i = 0; i < g->variations.size(); ++i) {
        if (g->variations[i].clip != clip) continue;
        auto it = pitches_.find(g->name);
        // The table exists only once the group has been played or repitched; until then the
        // configured pitch holds. This lookup does not create it, as the method is const.
        return it == pitches_.end() ? g->variations[i].pitch : it->second[i];
    }
    return 0;
}

// Returns a reference, so the empty case needs a string that outlives the call. The name of a
// running playlist belongs to the configuration and should be copied if kept beyond it.
const std::string& AudioMiddleware::CurrentPlaylist() const {
    return playlist_ ? playlist_->name : Empty();
}

std::string AudioMiddleware::CurrentSong() const {
    return playlist_ ? playlist_->songs[song_].clip : std::string();
}

float AudioMiddleware::SongTimeLeft() const {
    return playlist_ ? static_cast<float>(playlist_->songs[song_].length - songTime_) : 0.0f;
}

const std::string& AudioMiddleware::CurrentSnapshot() const {
    return snapshot_ ? snapshot_->name : Empty();
}

}  // namespace engine
