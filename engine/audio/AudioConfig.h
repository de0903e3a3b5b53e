#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

// One clip a sound group can pick for a voice.
struct SoundVariation {
    std::string clip;
    float length = 0;  // seconds at pitch 1
    float pitch = 1;
    float volume = 1;
};

struct SoundGroup {
    std::string name;
    std::vector<SoundVariation> variations;
    std::string busName;  // empty: on no bus
    float volume = 1;
    bool loop = false;  // voices repeat their clip until stopped
};

struct AudioBus {
    std::string name;
    float volume = 1;
    bool mute = false;  // at load
};

struct PlaylistSong {
    std::string clip;
    float length = 0;
};

struct Playlist {
    std::string name;
    std::vector<PlaylistSong> songs;  // played in order, then again from the first
};

// A stored set of mixer levels: a level per bus (1 for a bus it does not name).
struct MixerSnapshot {
    std::string name;
    std::map<std::string, float, std::less<>> busVolumes;
    float LevelOf(std::string_view bus) const;
};

// The audio middleware's configuration asset, a JSON file under the resources folder:
//
//   { "buses":     [ { "name": "SFX", "volume": 1, "mute": false } ],
//     "groups":    [ { "name": "Button_Tap", "busName": "SFX", "volume": 1, "loop": false,
//                      "variations": [ { "clip": "tap_a", "length": 0.2, "pitch": 1,
//                                        "volume": 1 } ] } ],
//     "playlists": [ { "name": "Menu", "songs": [ { "clip": "menu", "length": 90 } ] } ],
//     "snapshots": [ { "name": "Default", "busVolumes": { "SFX": 1 } } ] }
//
// Every list and every member but the names, clips and lengths may be left out. An entry
// that is malformed (no name, a duplicate name, no variations or songs, a length that is not
// above 0, an unknown bus) is a logged error naming the file and the path; the entry is left
// out (a group with an unknown bus is kept on no bus) and the rest loads.
struct AudioConfig {
    std::vector<AudioBus> buses;
    std::vector<SoundGroup> groups;
    std::vector<Playlist> playlists;
    std::vector<MixerSnapshot> snapshots;  // the first is in force at load

    const AudioBus* FindBus(std::string_view name) const;
    const SoundGroup* FindGroup(std::string_view name) const;
    const Playlist* FindPlaylist(std::string_view name) const;
    const MixerSnapshot* FindSnapshot(std::string_view name) const;

    // Null only when the document is not an object.
    static std::shared_ptr<AudioConfig> FromJson(const JsonReader& reader);
    // A configuration built in code, with the reader's checks on its entries: variations and
    // songs with a length not above 0, then groups without variations and playlists without
    // songs are left out, each with a logged error. The same object when nothing is wrong.
    static std::shared_ptr<const AudioConfig> Checked(std::shared_ptr<const AudioConfig> config);
};

}  // namespace engine
