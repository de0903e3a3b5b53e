/*
 * Plays sounds, playlists and mixer snapshots through the one shared AudioMiddleware and checks
 * voices, levels, traces and logged warnings. Most tests first write a JSON configuration into a
 * temporary assets folder and load it, then advance a World in fixed frames so that clips, fades
 * and blends run for a known time. A voice is looked up by its handle, and the lookup comes back
 * empty once the voice has ended. Wrong names and bad configuration entries show up as log
 * messages, not exceptions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// The numbers keep the sums short: tap_b lasts 1 s at pitch 2 and so plays for 0.5 s, as long as
// tap_a at pitch 1. The Default snapshot names no bus and leaves the buses at their own volumes,
// while Paused multiplies them. The UI bus starts muted.
constexpr const char* kConfig = R"({
  "buses": [ { "name": "SFX" }, { "name": "Music", "volume": 0.8 }, { "name": "UI", "mute": true } ],
  "groups": [
    { "name": "Button_Tap", "busName": "SFX", "volume": 0.5,
      "variations": [ { "clip": "tap_a", "length": 0.5 }, { "clip": "tap_b", "length": 1.0, "pitch": 2 } ] },
    { "name": "Saber_Idle", "busName": "SFX", "loop": true,
      "variations": [ { "clip": "hum", "length": 2 } ] },
    { "name": "Menu_Open", "busName": "UI", "variations": [ { "clip": "open", "length": 1 } ] }
  ],
  "playlists": [
    { "name": "Menu", "songs": [ { "clip": "menu_a", "length": 2 }, { "clip": "menu_b", "length": 1 } ] },
    { "name": "Level", "songs": [ { "clip": "level", "length": 60 } ] }
  ],
  "snapshots": [
    { "name": "Default" },
    { "name": "Paused", "busVolumes": { "SFX": 0.2, "Music": 0.5 } }
  ]
})";

// Lengths and delays in these tests are whole numbers of this step; 0.25 s, for example, is 5
// frames.
constexpr float kFrame = 0.05f;

// A fresh engine with the sample configuration written under a temporary assets folder.
struct AudioTest : ::testing::Test {
    // The order of members matters: root is built from world's data path, so world must come
    // first.
    World world;
    std::filesystem::path root = world.dataPath() / "assets";
    AudioMiddleware& audio = AudioMiddleware::Get();

    AudioTest() { Resources::SetRoot(root.string()); }
    // Puts the usual root back, so that later tests do not look for resources in this test's
    // temporary folder.
    ~AudioTest() override { Resources::SetRoot("assets"); }

    void Write(const std::string& text, const std::string& name = "AudioConfig") {
        std::filesystem::create_directories(root / "Resources" / "Audio");
        // The unnamed stream closes at the end of the statement, so the text is complete on disk
        // before anything loads it.
        std::ofstream(root / "Resources" / "Audio" / (name + ".json")) << text;
    }
    void Load() {
        Write(kConfig);
        // A failed ASSERT leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(audio.LoadConfiguration());
    }
    std::string LastTrace() const { return audio.Trace().empty() ? "" : audio.Trace().back(); }
};

}  // namespace

TEST_F(AudioTest, ConfigurationLoadsAndMalformedEntriesAreReportedAndLeftOut) {
    EXPECT_FALSE(audio.IsPresent());
    // No file has been written yet, so this load fails and the middleware stays not present.
    EXPECT_FALSE(audio.LoadConfiguration());
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "AudioConfig.json"));
    EXPECT_FALSE(audio.IsPresent());

    // Nearly every entry here has one fault, and loading still succeeds with what is left. Each
    // message names the JSON path of its fault, which is why the positions of the entries matter
    // to the checks below.
    Write(R"({
      "buses": [ { "name": "SFX" }, { "name": "SFX" } ],
      "groups": [
        { "name": "Good", "busName": "SFX", "variations": [ { "clip": "a", "length": 1 } ] },
        { "name": "NoVariations", "variations": [] },
        { "name": "ZeroLength", "variations": [ { "clip": "z", "length": 0 } ] },
        { "name": "StrayBus", "busName": "Nope", "variations": [ { "clip": "s", "length": 1 } ] },
        { "variations": [ { "clip": "x", "length": 1 } ] }
      ],
      "playlists": [ { "name": "Empty", "songs": [] } ],
      "snapshots": [ { "name": "Quiet", "busVolumes": { "SFX": 0.1, "Ghost": 0 } } ]
    })",
          "Broken");
    ASSERT_TRUE(audio.LoadConfiguration("Audio/Broken"));
    EXPECT_TRUE(
        world.ExpectLog(LogType::Error, "Broken.json: $.buses[1].name: expected a name used once"));
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "$.groups[1].variations: expected a list of at least one variation"));
    EXPECT_TRUE(world.ExpectLog(
        LogType::Error, "$.groups[2].variations[0].length: expected a length in seconds above 0"));
    // Dropping its only variation leaves this group with none, so it earns a second message and is
    // dropped as well.
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.groups[2].variations: expected"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.groups[3].busName: expected the name of a bus"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "$.groups[4].name: expected a string"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "$.playlists[0].songs: expected a list of at least one song"));
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "$.snapshots[0].busVolumes.Ghost: expected the name of a bus"));
    EXPECT_TRUE(audio.IsPresent());
    EXPECT_TRUE(audio.PlaySound("Good"));
    EXPECT_TRUE(audio.PlaySound("StrayBus"));  // kept, on no bus
    EXPECT_FALSE(audio.PlaySound("ZeroLength"));
    // The first snapshot listed applies as soon as loading is done. It loses its unknown bus but
    // keeps its level for SFX.
    EXPECT_EQ(audio.CurrentSnapshot(), "Quiet");
    EXPECT_FLOAT_EQ(audio.BusVolume("SFX"), 0.1f);
}

TEST_F(AudioTest, VoicesEndWhenTheirClipEndsOnUnscaledTime) {
    Load();
    // Calls that name no variation take the variations in turn: tap_a, tap_b, then tap_a again.
    VoiceHandle a = audio.PlaySound("Button_Tap");           // tap_a, 0.5 s
    VoiceHandle b = audio.PlaySound("Button_Tap");           // tap_b, 1 s at pitch 2
    VoiceHandle c = audio.PlaySound("Button_Tap", 1, 0.5f);  // tap_a at half speed: 1 s
    // Empty braces for the pitch keep the variation's own; the next two arguments are the delay in
    // seconds and the variation wanted.
    VoiceHandle d = audio.PlaySound("Button_Tap", 1, {}, 0.25f, "tap_b");
    VoiceHandle hum = audio.PlaySound("Saber_Idle");
    ASSERT_TRUE(a && b && c && d && hum);
    EXPECT_EQ(audio.Voice(b)->clip, "tap_b");
    // Time left is length divided by pitch: 1 s / 2 = 0.5 s.
    EXPECT_FLOAT_EQ(audio.Voice(b)->timeLeft, 0.5f);
    EXPECT_FLOAT_EQ(audio.Voice(d)->delayLeft, 0.25f);
    // A looping voice has no end, so it must be stopped or faded out.
    EXPECT_TRUE(std::isinf(audio.Voice(hum)->timeLeft));

    Time::SetTimeScale(0);  // a paused game does not hold sounds
    // Nine frames: tap_a has 0.05 s left, and the delay of d ran out after five.
    world.Seconds(0.45f, kFrame);
    EXPECT_TRUE(audio.Voice(a));
    EXPECT_FALSE(audio.Voice(d)->delayLeft > 0);
    world.Seconds(0.05f, kFrame);
    EXPECT_FALSE(audio.Voice(a));
    EXPECT_FALSE(audio.Voice(b));
    EXPECT_TRUE(audio.Voice(c));
    EXPECT_TRUE(audio.Voice(d));  // started after 0.25 s, 0.5 s long
    // Now 0.75 s in all, which is d's 0.25 s delay plus its 0.5 s of sound.
    world.Seconds(0.25f, kFrame);
    EXPECT_FALSE(audio.Voice(d));
    world.Seconds(0.25f, kFrame);
    EXPECT_FALSE(audio.Voice(c));
    world.Seconds(5, kFrame);
    EXPECT_TRUE(audio.Voice(hum));
    EXPECT_EQ(audio.ActiveVoices().size(), 1u);
    // Voices are numbered from 1 in the order they were played, so voice 3 is c, the last one to
    // end.
    EXPECT_EQ(LastTrace(), "voice 3 (Button_Tap) ended");
}

TEST_F(AudioTest, StoppingAndFadingVoices) {
    Load();
    VoiceHandle first = audio.PlaySound("Saber_Idle", 0.5f);
    VoiceHandle second = audio.PlaySound("Saber_Idle");
    // The delay of 5 s outlasts the whole test, so this voice is never heard.
    VoiceHandle waiting = audio.PlaySound("Saber_Idle", 1, {}, 5);
    VoiceHandle other = audio.PlaySound("Menu_Open");
    EXPECT_TRUE(audio.StopVoice(second));
    EXPECT_FALSE(audio.StopVoice(second));  // the same voice again: nothing left to stop
    EXPECT_FALSE(audio.StopVoice({}));
    EXPECT_TRUE(audio.Voice(first));

    EXPECT_FLOAT_EQ(audio.Voice(first)->effectiveVolume, 0.5f);
    audio.FadeOutAllOfSound("Saber_Idle", 1);
    EXPECT_FALSE(audio.Voice(waiting));  // nothing heard yet: ended at once
    EXPECT_TRUE(audio.Voice(first)->fading);
    world.Seconds(0.5f, kFrame);
    // Half of a 1 s fade takes 0.5 down to 0.25.
    EXPECT_NEAR(audio.Voice(first)->effectiveVolume, 0.25f, 1e-3f);
    audio.FadeOutAllOfSound("Saber_Idle", 0.25f);  // a new fade starts from where it is
    world.Seconds(0.1f, kFrame);
    // 0.1 s is 40% of the new fade, so 60% of 0.25 is left: 0.15.
    EXPECT_NEAR(audio.Voice(first)->effectiveVolume, 0.15f, 1e-3f);
    world.Seconds(0.15f, kFrame);
    EXPECT_FALSE(audio.Voice(first));
    // Fades reach only the named group. This 1 s clip is 0.75 s in, and it is also the single
    // voice still active at the end.
    EXPECT_TRUE(audio.Voice(other));

    audio.PlaySound("Saber_Idle");
    // A fade of 0 seconds ends the voice at once, without waiting for a step.
    audio.FadeOutAllOfSound("Saber_Idle", 0);
    EXPECT_TRUE(audio.VoicesOf("Saber_Idle").empty());
    audio.PlaySound("Button_Tap");
    audio.StopAllOfSound("Button_Tap");
    EXPECT_TRUE(audio.VoicesOf("Button_Tap").empty());
    EXPECT_EQ(audio.ActiveVoices().size(), 1u);
    EXPECT_EQ(LastTrace(), "StopAllOfSound Button_Tap (1 voice)");
}

TEST_F(AudioTest, PositionalVoicesAtAPointOrFollowingAnObject) {
    Load();
    GameObject& saber = GameObject::Create("Saber");
    VoiceHandle at = audio.PlaySound3DAtVector3("Saber_Idle", {1, 2, 3});
    VoiceHandle follow = audio.PlaySound3DFollowTransform("Saber_Idle", saber.transform(), 0.7f);
    VoiceHandle flat = audio.PlaySound("Saber_Idle");
    // A pitch that was not given is traced as "default", and the clip chosen stands in brackets.
    EXPECT_EQ(LastTrace(), "PlaySound Saber_Idle volume 1 pitch default delay 0 -> voice 3 (hum)");
    EXPECT_EQ(audio.Voice(at)->position, Vector3(1, 2, 3));
    EXPECT_TRUE(audio.Voice(follow)->followsTransform);
    EXPECT_FALSE(audio.Voice(flat)->positional);

    saber.transform().SetPosition({4, 0, 0});
    world.Step(kFrame);
    saber.transform().SetPosition({5, 0, 0});
    // No step has run since the move, so the position is read from the object at the time of the
    // query.
    EXPECT_EQ(audio.Voice(follow)->position, Vector3(5, 0, 0));
    Destroy(&saber);
    // The voice lets go of the destroyed object during the step and falls back to a fixed
    // position.
    world.Step(kFrame);
    auto info = audio.Voice(follow);
    ASSERT_TRUE(info);  // keeps playing where the object was last seen
    EXPECT_FALSE(info->followsTransform);
    EXPECT_EQ(info->position, Vector3(5, 0, 0));
    EXPECT_EQ(audio.Voice(at)->position, Vector3(1, 2, 3));
}

TEST_F(AudioTest, PitchChangesReachPlayingAndLaterVoices) {
    Load();
    VoiceHandle a = audio.PlaySound("Button_Tap");           // tap_a, pitch 1
    VoiceHandle b = audio.PlaySound("Button_Tap", 1, 3.0f);  // tap_b with its own pitch
    // Without a variation name the change covers the whole group. It even replaces the pitch of 3
    // that b was given when played.
    audio.ChangeVariationPitch("Button_Tap", 0.5f);
    EXPECT_FLOAT_EQ(audio.Voice(a)->pitch, 0.5f);
    EXPECT_FLOAT_EQ(audio.Voice(b)->pitch, 0.5f);
    // The time left is worked out again: 0.5 s of clip at pitch 0.5 lasts 1 s.
    EXPECT_FLOAT_EQ(audio.Voice(a)->timeLeft, 1.0f);
    EXPECT_FLOAT_EQ(audio.VariationPitch("Button_Tap", "tap_b"), 0.5f);
    VoiceHandle c = audio.PlaySound("Button_Tap");
    EXPECT_FLOAT_EQ(audio.Voice(c)->pitch, 0.5f);
    world.Seconds(0.5f, kFrame);
    // Time left counts real seconds, not seconds of the clip, so 0.5 s of play takes off 0.5
    // whatever the pitch.
    EXPECT_NEAR(audio.Voice(a)->timeLeft, 0.5f, 1e-3f);
}

TEST_F(AudioTest, BusMutesAndSnapshotLevels) {
    Load();
    EXPECT_TRUE(audio.IsBusMuted("UI"));  // as configured
    VoiceHandle tap = audio.PlaySound("Button_Tap");
    VoiceHandle menu = audio.PlaySound("Menu_Open");
    // The group's volume of 0.5 times the bus level of 1.
    EXPECT_FLOAT_EQ(audio.Voice(tap)->effectiveVolume, 0.5f);
    EXPECT_TRUE(audio.Voice(menu)->muted);
    EXPECT_EQ(audio.Voice(menu)->effectiveVolume, 0.0f);

    audio.MuteBus("SFX");
    EXPECT_TRUE(audio.Voice(tap)->muted);  // muted voices go on playing
    audio.UnmuteBus("SFX");
    // A mute set by the configuration can be lifted at run time like any other.
    audio.UnmuteBus("UI");
    EXPECT_FLOAT_EQ(audio.Voice(tap)->effectiveVolume, 0.5f);
    EXPECT_FALSE(audio.Voice(menu)->muted);
    audio.MuteBus("Nope");
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "MuteBus: no bus named \"Nope\""));

    VoiceHandle hum = audio.PlaySound("Saber_Idle");
    EXPECT_EQ(audio.CurrentSnapshot(), "Default");
    EXPECT_FLOAT_EQ(audio.BusVolume("Music"), 0.8f);
    audio.TransitionToSnapshot("Paused", 1);
    EXPECT_EQ(audio.CurrentSnapshot(), "Paused");
    // The snapshot's name changes at once, but the levels have yet to move.
    EXPECT_EQ(audio.SnapshotBlend(), 0.0f);
    world.Seconds(0.5f, kFrame);
    EXPECT_NEAR(audio.SnapshotBlend(), 0.5f, 1e-3f);
    // Halfway from 1 to 0.2 is 0.6, and the playing hum follows its bus.
    EXPECT_NEAR(audio.BusVolume("SFX"), 0.6f, 1e-3f);
    EXPECT_NEAR(audio.Voice(hum)->effectiveVolume, 0.6f, 1e-3f);
    audio.TransitionToSnapshot("Default", 0.5f);  // from the levels reached
    world.Seconds(0.25f, kFrame);
    // The blend starts at 0.6, not at Paused's own 0.2; halfway from there to 1 is 0.8.
    EXPECT_NEAR(audio.BusVolume("SFX"), 0.8f, 1e-3f);
    world.Seconds(0.25f, kFrame);
    // Compared exactly: a finished blend must end on 1 and not just close to it.
    EXPECT_EQ(audio.SnapshotBlend(), 1.0f);
    EXPECT_FLOAT_EQ(audio.BusVolume("SFX"), 1.0f);
    audio.TransitionToSnapshot("Paused", 0);
    // The bus's own 0.8 times the snapshot's 0.5; a transition of 0 seconds is complete without a
    // step.
    EXPECT_FLOAT_EQ(audio.BusVolume("Music"), 0.4f);
    EXPECT_EQ(audio.SnapshotBlend(), 1.0f);
}

TEST_F(AudioTest, PlaylistsPlaySongsInTurnAndMuteTogether) {
    Load();
    EXPECT_EQ(audio.CurrentPlaylist(), "");
    audio.StartPlaylist("Menu");
    EXPECT_EQ(audio.CurrentSong(), "menu_a");
    EXPECT_EQ(LastTrace(), "StartPlaylist Menu: song menu_a");
    world.Seconds(2, kFrame);
    EXPECT_EQ(audio.CurrentSong(), "menu_b");
    world.Seconds(1, kFrame);
    EXPECT_EQ(audio.CurrentSong(), "menu_a");  // round again
    // Playing 1 s into menu_a makes the restart visible: without it 1 s would be left, not 2.
    world.Seconds(1, kFrame);
    audio.StartPlaylist("Menu");  // starting it again starts from its first song
    EXPECT_NEAR(audio.SongTimeLeft(), 2.0f, 1e-4f);

    audio.MuteAllPlaylists();
    EXPECT_TRUE(audio.ArePlaylistsMuted());
    // The mute belongs to playlists as a whole, so changing to another one does not lift it.
    audio.StartPlaylist("Level");
    EXPECT_EQ(audio.CurrentPlaylist(), "Level");
    EXPECT_TRUE(audio.ArePlaylistsMuted());
    audio.UnmuteAllPlaylists();
    EXPECT_FALSE(audio.ArePlaylistsMuted());
}

TEST_F(AudioTest, UnknownNamesAndAMissingConfigurationWarnAndDoNothing) {
    EXPECT_FALSE(audio.PlaySound("Button_Tap"));
    EXPECT_TRUE(world.ExpectLog(
        LogType::Warning, "PlaySound \"Button_Tap\" ignored: no audio configuration is loaded"));
    audio.StartPlaylist("Menu");
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "StartPlaylist \"Menu\" ignored"));

    Load();
    // Gives the last checks something to lose: after the failing calls, this playlist must still
    // be current.
    audio.StartPlaylist("Menu");
    // Each call returns whether a sound started. The functions that start no voice return false by
    // hand, so one check fits the whole table.
    struct Case {
        std::function<bool()> call;
        const char* warning;
    };
    Transform& t = GameObject::Create("Thing").transform();
    const Case cases[] = {
        {[&] { return bool(audio.PlaySound("Nope")); }, "PlaySound: no sound group named \"Nope\""},
        {[&] { return bool(audio.PlaySound3DAtVector3("Nope", {})); },
         "PlaySound3DAtVector3: no sound group named \"Nope\""},
        {[&] { return bool(audio.PlaySound3DFollowTransform("Nope", t)); },
         "PlaySound3DFollowTransform: no sound group named \"Nope\""},
        {[&] { return bool(audio.PlaySound("Button_Tap", 1, {}, 0, "tap_z")); },
         "sound group \"Button_Tap\" has no variation \"tap_z\""},
        {[&] {
             audio.FadeOutAllOfSound("Nope", 1);
             return false;
         },
         "FadeOutAllOfSound: no sound group"},
        {[&] {
             audio.StopAllOfSound("Nope");
             return false;
         },
         "StopAllOfSound: no sound group"},
        {[&] {
             audio.ChangeVariationPitch("Nope", 2);
             return false;
         },
         "ChangeVariationPitch: no sound group"},
        {[&] {
             audio.UnmuteBus("Nope");
             return false;
         },
         "UnmuteBus: no bus named \"Nope\""},
        {[&] {
             audio.StartPlaylist("Nope");
             return false;
         },
         "StartPlaylist: no playlist named \"Nope\""},
        {[&] {
             audio.TransitionToSnapshot("Nope", 1);
             return false;
         },
         "TransitionToSnapshot: no mixer snapshot named \"Nope\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        EXPECT_FALSE(c.call());
        // ExpectLog takes the entry it finds, so a warning from one case cannot satisfy another.
        EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning));
    }
    EXPECT_TRUE(audio.ActiveVoices().empty());
    EXPECT_EQ(audio.CurrentPlaylist(), "Menu");
    EXPECT_EQ(audio.CurrentSnapshot(), "Default");
}

TEST_F(AudioTest, ShuttingDownOnceTheApplicationQuits) {
    Load();
    EXPECT_FALSE(audio.IsShuttingDown());
    Application::Quit();
    // The flag is set by Quit itself, before any further frame, and stays set after one.
    EXPECT_TRUE(audio.IsShuttingDown());
    world.Step(kFrame);
    EXPECT_TRUE(audio.IsShuttingDown());
}

TEST_F(AudioTest, ASetConfigurationGetsTheReadersChecks) {
    // Built in code, this configuration never passes through the JSON reader, so SetConfiguration
    // must refuse the same faults by itself.
    auto config = std::make_shared<AudioConfig>();
    config->groups.push_back({"Silent", {}, "", 1, false});
    // NaN is not above 0 either, so it has to be refused just like a zero length.
    config->groups.push_back({"Broken", {{"zero", 0}, {"nan", NAN}}, "", 1, false});
    config->groups.push_back({"Good", {{"zero", 0}, {"tap", 0.5f}}, "", 1, false});
    config->playlists.push_back({"Empty", {}});
    config->playlists.push_back({"Stuck", {{"still", 0}}});
    config->playlists.push_back({"Menu", {{"bad", -1}, {"menu", 2}}});
    audio.SetConfiguration(config);
    for (const char* text :
         {"'Silent' needs a list of at least one variation",
          "'Broken' needs a list of at least one variation",
          "'Empty' needs a list of at least one song", "'Stuck' needs a list of at least one song"})
        EXPECT_TRUE(world.ExpectLog(LogType::Error, text)) << text;
    // The five are zero and nan in Broken, zero in Good, still in Stuck and bad in Menu.
    EXPECT_EQ(world.CountLogs(LogType::Error, "needs a length in seconds above 0"), 5);
    // The body is empty because each call takes one entry; the loop stops when none is left.
    while (world.ExpectLog(LogType::Error, "needs a length in seconds above 0")) {
    }

    for (const char* group : {"Silent", "Broken"})
        EXPECT_FALSE(audio.PlaySound(group)) << group;
    // One bad variation does not cost the group its good one.
    EXPECT_TRUE(audio.PlaySound("Good"));
    audio.StartPlaylist("Stuck");
    world.Frames(3, kFrame);  // a song of no length would spin the playlist for ever
    audio.StartPlaylist("Menu");
    // The song with the negative length is gone, so the playlist starts with the next.
    EXPECT_EQ(audio.CurrentSong(), "menu");
}
