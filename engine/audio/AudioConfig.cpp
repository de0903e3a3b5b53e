/*
 * Turns the JSON audio asset into plain lists and offers lookups by name over them. Reading goes
 * kind by kind with one shared record of the names seen, and buses come first because groups and
 * snapshots are checked against them. A faulty entry is logged and skipped so that the rest still
 * loads. Configurations built in code skip the JSON path and get the checks on lengths and empty
 * lists through a separate pass.
 */
#include "engine/audio/AudioConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A linear search that returns the first match, or null. The pointer goes into the vector itself,
// so it lasts only as long as the configuration does and the list is not changed.
template <typename T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    for (const T& item : list)
        if (item.name == name) return &item;
    return nullptr;
}

// The elements of an optional list member.
std::vector<JsonReader> List(const JsonReader& owner, std::string_view key) {
    JsonReader list = owner[key];
    // A missing list is no error and reads as empty; only a member of another type is reported.
    if (list.IsNull()) return {};
    if (!list.IsArray()) {
        list.Error("a list");
        return {};
    }
    return list.Elements();
}

// The names read so far of one kind, so that a file of many entries is read in linear time.
using NameSet = std::unordered_set<std::string>;

// The names of every kind read so far.
struct ReadNames {
    NameSet buses, groups, playlists, snapshots;
};

// Reads the entry's name and takes it; an empty or already taken name is an error.
bool ReadName(const JsonReader& r, std::string& name, NameSet& taken) {
    if (!r.Read("name", name)) return false;
    if (name.empty()) {
        r["name"].Error("a name that is not empty");
        return false;
    }
    // The name is taken here, before the rest of the entry is read, so it stays taken even if the
    // entry is later left out. A second group "Tap" is refused although the first had no usable
    // variation.
    if (!taken.insert(name).second) {
        r["name"].Error("a name used once", "\"" + name + "\" is already defined");
        return false;
    }
    return true;
}

// A number that a float holds, read without a reader; anything else is left to the reader,
// which reports it.
bool FiniteFloat(const Json& value, float& out) {
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    // The range is checked before the cast: 1e39 is finite as a double but above the largest
    // float, about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max())
        return false;
    out = static_cast<float>(number);
    return true;
}

// Refuses zero, negative, infinite and NaN lengths. Playback takes the clip time of looping voices
// modulo the length, and a length of 0 would make that NaN.
bool ValidLength(float seconds) {
    return std::isfinite(seconds) && seconds > 0;
}

bool ReadLength(const JsonReader& r, float& out) {
    if (!r.Read("length", out)) return false;
    if (ValidLength(out)) return true;
    r["length"].Error("a length in seconds above 0");
    return false;
}

bool ReadClip(const JsonReader& r, std::string& clip, float& length) {
    bool ok = r.Read("clip", clip);
    // The clip was read first and its result kept, so an entry with both members bad has both read
    // rather than stopping at the first.
    return ReadLength(r, length) && ok;
}

// Must run before the groups and snapshots are read: it fills the set of bus names they are
// checked against.
void ReadBuses(const JsonReader& root, AudioConfig& config, ReadNames& names) {
    for (const JsonReader& r : List(root, "buses")) {
        AudioBus bus;
        if (!ReadName(r, bus.name, names.buses)) continue;
        r.Read("volume", bus.volume, false);
        r.Read("mute", bus.mute, false);
        config.buses.push_back(std::move(bus));
    }
}

void ReadGroups(const JsonReader& root, AudioConfig& config, ReadNames& names) {
    for (const JsonReader& r : List(root, "groups")) {
        SoundGroup group;
        if (!ReadName(r, group.name, names.groups)) continue;
        r.Read("volume", group.volume, false);
        r.Read("loop", group.loop, false);
        // An unknown bus costs the group only its routing: the name is cleared and the group still
        // loads, on no bus.
        if (r.Read("busName", group.busName, false) && !group.busName.empty() &&
            !names.buses.contains(group.busName)) {
            r["busName"].Error("the name of a bus", "no bus \"" + group.busName + "\"");
            group.busName.clear();
        }
        for (const JsonReader& v : List(r, "variations")) {
            SoundVariation variation;
            if (!ReadClip(v, variation.clip, variation.length)) continue;
            v.Read("pitch", variation.pitch, false);
            v.Read("volume", variation.volume, false);
            group.variations.push_back(std::move(variation));
        }
        // Also catches a list whose variations were all refused above. Playback picks a variation
        // modulo their count, so a group in the configuration must have at least one.
        if (group.variations.empty()) {
            r["variations"].Error("a list of at least one variation");
            continue;
        }
        config.groups.push_back(std::move(group));
    }
}

void ReadPlaylists(const JsonReader& root, AudioConfig& config, ReadNames& names) {
    for (const JsonReader& r : List(root, "playlists")) {
        Playlist playlist;
        if (!ReadName(r, playlist.name, names.playlists)) continue;
        for (const JsonReader& s : List(r, "songs")) {
            PlaylistSong song;
            if (ReadClip(s, song.clip, song.length)) playlist.songs.push_back(std::move(song));
        }
        // Playback reads the first song without a check, so a playlist with no usable song is not
        // kept.
        if (playlist.songs.empty()) {
            r["songs"].Error("a list of at least one song");
            continue;
        }
        config.playlists.push_back(std::move(playlist));
    }
}

void ReadSnapshots(const JsonReader& root, AudioConfig& config, ReadNames& names) {
    for (const JsonReader& r : List(root, "snapshots")) {
        MixerSnapshot snapshot;
        if (!ReadName(r, snapshot.name, names.snapshots)) continue;
        JsonReader levels = r["busVolumes"];
        // Bad levels do not drop the snapshot. It is kept with the levels that could be read, and
        // the buses left out count as 1.
        if (!levels.IsNull() && !levels.IsObject()) {
            levels.Error("an object of bus names and volumes");
        } else if (levels.IsObject()) {
            // A member reader is made only for a fault: finding a member by key searches the
            // object, which would make a snapshot of many buses quadratic to read.
            for (const auto& item : levels.value().items()) {
                const std::string& bus = item.key();
                float volume = 1;
                if (!names.buses.contains(bus))
                    levels[bus].Error("the name of a bus", "no bus \"" + bus + "\"");
                else if (FiniteFloat(item.value(), volume) || levels[bus].Get(volume))
                    snapshot.busVolumes[bus] = volume;
            }
        }
        config.snapshots.push_back(std::move(snapshot));
    }
}

}  // namespace

// The map compares transparently, so a string_view is looked up without building a string.
float MixerSnapshot::LevelOf(std::string_view bus) const {
    auto it = busVolumes.find(bus);
    return it == busVolumes.end() ? 1.0f : it->second;
}

const AudioBus* AudioConfig::FindBus(std::string_view name) const {
    return FindByName(buses, name);
}
const SoundGroup* AudioConfig::FindGroup(std::string_view name) const {
    return FindByName(groups, name);
}
const Playlist* AudioConfig::FindPlaylist(std::string_view name) const {
    return FindByName(playlists, name);
}
const MixerSnapshot* AudioConfig::FindSnapshot(std::string_view name) const {
    return FindByName(snapshots, name);
}

namespace {

// Leaves out the clips whose length is not above 0, logging each; true when any was.
template <typename Clip>
bool DropBadLengths(std::vector<Clip>& clips, const std::string& owner) {
    // The predicate returns true to erase, and the number erased becomes the result that tells the
    // caller whether anything changed.
    return std::erase_if(clips, [&](const Clip& clip) {
               if (ValidLength(clip.length)) return false;
               Debug::LogError("Audio configuration: clip '" + clip.clip + "' of " + owner +
                               " needs a length in seconds above 0; it is left out");
               return true;
           }) > 0;
}

// Leaves out the entries without clips, logging each; true when any was.
template <typename Entry, typename Clips>
bool DropEmpty(std::vector<Entry>& entries, Clips Entry::*clips, const char* kind,
               const char* what) {
    return std::erase_if(entries, [&](const Entry& e) {
               if (!(e.*clips).empty()) return false;
               Debug::LogError(std::string("Audio configuration: ") + kind + " '" + e.name +
                               "' needs a list of at least one " + what + "; it is left out");
               return true;
           }) > 0;
}

}  // namespace

// Null passes straight through. The work is done on a copy because the given object is const and
// may be shared.
std::shared_ptr<const AudioConfig> AudioConfig::Checked(std::shared_ptr<const AudioConfig> config) {
    if (!config) return config;
    auto copy = std::make_shared<AudioConfig>(*config);
    bool changed = false;
    for (SoundGroup& group : copy->groups)
        changed |= DropBadLengths(group.variations, "sound group '" + group.name + "'");
    for (Playlist& playlist : copy->playlists)
        changed |= DropBadLengths(playlist.songs, "playlist '" + playlist.name + "'");
    // Runs after the bad lengths are dropped, since that can empty an entry: a group whose only
    // variation has length 0 loses it above and is then left out here.
    changed |= DropEmpty(copy->groups, &SoundGroup::variations, "sound group", "variation");
    changed |= DropEmpty(copy->playlists, &Playlist::songs, "playlist", "song");
    // With nothing dropped the caller's own object is returned and the copy discarded, so pointers
    // into it stay good.
    if (!changed) return config;
    return copy;
}

std::shared_ptr<AudioConfig> AudioConfig::FromJson(const JsonReader& reader) {
    if (!reader.IsObject()) {
        reader.Error("an object with buses, groups, playlists and snapshots");
        return nullptr;
    }
    auto config = std::make_shared<AudioConfig>();
    // Lives for one read only, so names are unique within a document and per kind: a bus and a
    // group may share a name.
    ReadNames names;
    ReadBuses(reader, *config, names);
    ReadGroups(reader, *config, names);
    ReadPlaylists(reader, *config, names);
    ReadSnapshots(reader, *config, names);
    return config;
}

}  // namespace engine
