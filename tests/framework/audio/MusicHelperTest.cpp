/*
 * Checks that MusicHelper starts the menu playlist from its first song when a level is left, and
 * that it listens only while enabled. The tests raise the notifications themselves and read the
 * current playlist and song from the middleware.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AudioFixture.h"
#include "framework/audio/MusicHelper.h"

using namespace engine;
using Orvo::Audio::MusicHelper;

namespace {

// Stand-ins for the level-complete screen's continue and the level controller's quit.
struct LevelNotifications {
    Event<> onContinue;
    Event<bool> onLevelQuit;
};

}  // namespace

struct MusicHelperTest : AudioFixture {
    // Static, so the captureless lambdas below can reach it. It therefore outlives each test: a
    // helper that failed to unsubscribe would upset the listener counts of the next one.
    static inline LevelNotifications notifications;

    MusicHelper& MakeHelper() {
        MusicHelper* helper = nullptr;
        world.Build([&] {
            helper = &GameObject::Create("Music").AddComponent<MusicHelper>();
            helper->menuPlaylistName = "Menu";
            helper->continueEvent = &notifications.onContinue;
            helper->levelQuitEvent = &notifications.onLevelQuit;
        });
        return *helper;
    }
};

TEST_F(MusicHelperTest, LeavingALevelRestartsTheMenuPlaylist) {
    MakeHelper();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"continue after a won level", [] { notifications.onContinue.Raise(); }},
        {"quit a failed level", [] { notifications.onLevelQuit.Raise(true); }},
        {"quit a level", [] { notifications.onLevelQuit.Raise(false); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        // Puts the level music back on, so each way of leaving has to switch the playlist itself.
        audio.StartPlaylist("Level");
        leave();
        EXPECT_EQ(audio.CurrentPlaylist(), "Menu");
        // "menu_a" lasts 2 s and "menu_b" 1 s, so 2.5 s is halfway through the second song.
        world.Seconds(2.5f);
        ASSERT_EQ(audio.CurrentSong(), "menu_b");
        // The menu playlist is already playing here, and leaving must still restart it.
        leave();  // from the first song again
        EXPECT_EQ(audio.CurrentSong(), "menu_a");
    }
}

TEST_F(MusicHelperTest, ListensOnlyWhileEnabled) {
    MusicHelper& helper = MakeHelper();
    EXPECT_EQ(notifications.onContinue.Count(), 1u);
    EXPECT_EQ(notifications.onLevelQuit.Count(), 1u);

    audio.StartPlaylist("Level");
    helper.SetEnabled(false);
    EXPECT_TRUE(notifications.onContinue.Empty());
    notifications.onContinue.Raise();
    notifications.onLevelQuit.Raise(true);
    // Both notifications were raised while the helper was disabled, so the level music goes on.
    EXPECT_EQ(audio.CurrentPlaylist(), "Level");

    Destroy(&helper.gameObject());
    world.Step();
    EXPECT_TRUE(notifications.onLevelQuit.Empty());

    // A helper without notifications wired stays quiet.
    GameObject::Create("Unwired").AddComponent<MusicHelper>().menuPlaylistName = "Menu";
    EXPECT_EQ(audio.CurrentPlaylist(), "Level");
}
