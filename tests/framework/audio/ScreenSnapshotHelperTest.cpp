/*
 * Checks that ScreenSnapshotHelper turns the state changes of the view it sits on into mixer
 * snapshot moves. Each row pairs a screen event with a snapshot and a fade time. ViewWith makes a
 * view with such rows, the tests load, cover and close views, and MovesSince picks the resulting
 * moves out of the middleware's trace. Comparing whole lists also fixes the order of moves and
 * rules out extra ones.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "framework/audio/ScreenSnapshotHelper.h"
#include "support/ScreenTestScene.h"

using namespace engine;
using Brightforge::Audio::ScreenSnapshotData;
using Brightforge::Audio::ScreenSnapshotHelper;
using Brightforge::Audio::ScreenStateEvent;
using Lines = std::vector<std::string>;

namespace {

// Adds nothing to the base screen, so it asks for no snapshot of its own.
struct Screen : UIScreen<> {};

struct SnapshotFixture : AudioFixture {
    ScreenTestScene scene;

    // Runs after the base constructor and replaces its configuration, so the base's groups and
    // playlists do not exist in these tests.
    SnapshotFixture() {
        auto config = std::make_shared<AudioConfig>();
        config->buses = {{"SFX"}, {"Music"}};
        config->snapshots = {{"Default", {}},
                             {"Menu", {{"Music", 0.5f}}},
                             {"Quiet", {{"SFX", 0}}},
                             {"Muffled", {{"Music", 0.2f}}}};
        audio.SetConfiguration(config);
    }

    Screen& ViewWith(const std::string& name, std::vector<ScreenSnapshotData> rows) {
        Screen& view = scene.AddView<Screen>(name);
        world.Build([&] {
            view.gameObject().AddComponent<ScreenSnapshotHelper>().snapshotTransitions =
                std::move(rows);
        });
        return view;
    }

    // Snapshot moves asked of the mixer since `mark`.
    Lines MovesSince(std::size_t mark) const {
        // The trace holds other calls too; lines are kept in the order they were written.
        Lines moves;
        for (const std::string& line : TraceSince(mark))
            if (line.starts_with("TransitionToSnapshot")) moves.push_back(line);
        return moves;
    }

    // Gives loads, closes and the helper's start time to finish before a test reads the trace.
    void Settle() { world.Frames(60); }
};

}  // namespace

TEST_F(SnapshotFixture, FollowsTheViewThroughOpenCoverUncoverAndClose) {
    // The ManualTrigger row must stay silent: its 3 s move appears in none of the lists below.
    Screen& menu = ViewWith("Menu", {{ScreenStateEvent::Show, "Menu", 0.5f},
                                     {ScreenStateEvent::Defocus, "Muffled", 0.25f},
                                     {ScreenStateEvent::Refocus, "Menu", 0},
                                     {ScreenStateEvent::Hide, "Quiet", 2},
                                     {ScreenStateEvent::Hide, "Default", 1},
                                     {ScreenStateEvent::ManualTrigger, "Muffled", 3}});
    Screen& popup = scene.AddView<Screen>("Popup");
    std::size_t mark = audio.Trace().size();

    menu.Load();  // opened before the helper has started: it catches up at its start
    Settle();
    EXPECT_EQ(MovesSince(mark), Lines{"TransitionToSnapshot Menu over 0.5 s"});
    EXPECT_EQ(audio.BusVolume("Music"), 0.5f);

    mark = audio.Trace().size();
    // Loading with true keeps the menu open underneath, so it gets Defocus now and Refocus once
    // the popup closes, but no Hide or Show.
    popup.Load(true);
    Settle();
    popup.CloseSelf();
    Settle();
    EXPECT_EQ(MovesSince(mark), (Lines{"TransitionToSnapshot Muffled over 0.25 s",
                                       "TransitionToSnapshot Menu over 0 s"}));

    mark = audio.Trace().size();
    popup.Load(false);  // closes the menu and takes its place
    Settle();
    // One handler for the two Hide rows: each row once, first row first.
    EXPECT_EQ(MovesSince(mark), (Lines{"TransitionToSnapshot Quiet over 2 s",
                                       "TransitionToSnapshot Default over 1 s"}));
    // Both Hide rows ran, and the later one decides the snapshot that stays.
    EXPECT_EQ(audio.CurrentSnapshot(), "Default");
}

TEST_F(SnapshotFixture, ACoveredViewGetsNoShowAtStartButItsRefocusLater) {
    Screen& menu = ViewWith(
        "Menu", {{ScreenStateEvent::Show, "Menu", 1}, {ScreenStateEvent::Refocus, "Quiet", 1}});
    Screen& popup = scene.AddView<Screen>("Popup");
    std::size_t mark = audio.Trace().size();
    menu.Load();
    // No frame runs between the two loads, so the helper first starts when its view is already
    // covered. The Show is dropped, not delayed: uncovering brings only the Refocus row.
    popup.Load(true);  // covers the menu before its helper starts
    Settle();
    EXPECT_TRUE(MovesSince(mark).empty());

    popup.CloseSelf();
    Settle();
    EXPECT_EQ(MovesSince(mark), Lines{"TransitionToSnapshot Quiet over 1 s"});
}

TEST_F(SnapshotFixture, RowsAreReadAgainAtEachTransitionButNewEventsGetNoHandler) {
    Screen& menu = ViewWith("Menu", {{ScreenStateEvent::Hide, "Quiet", 1}});
    menu.Load();
    Settle();
    auto& helper = *menu.GetComponent<ScreenSnapshotHelper>();
    // Hide had a row when the helper started, so its handler exists and reads the new row. Show
    // had none, so the row added for it here is not acted on.
    helper.snapshotTransitions = {{ScreenStateEvent::Hide, "Muffled", 3},
                                  {ScreenStateEvent::Show, "Menu", 1}};
    Screen& other = scene.AddView<Screen>("Other");
    std::size_t mark = audio.Trace().size();
    other.Load(false);
    Settle();
    // Shows the menu again; a handler for Show would add a "Menu" move to the list.
    menu.Load(false);
    Settle();
    EXPECT_EQ(MovesSince(mark), Lines{"TransitionToSnapshot Muffled over 3 s"});
}

TEST_F(SnapshotFixture, AnEmptyListOrADestroyedHelperNeverTouchesTheMixer) {
    Screen& plain = ViewWith("Plain", {});
    Screen& gone = ViewWith("Gone", {{ScreenStateEvent::Show, "Menu", 1},
                                     {ScreenStateEvent::Hide, "Quiet", 1},
                                     {ScreenStateEvent::Defocus, "Quiet", 1}});
    gone.Load();
    Settle();
    // Removes the helper alone. Its view stays open and goes on through cover, uncover and close,
    // the changes its rows once answered.
    Destroy(gone.GetComponent<ScreenSnapshotHelper>());
    world.Step();

    // Taken after "Gone" was shown, so the move from its Show row is not counted.
    std::size_t mark = audio.Trace().size();
    plain.Load(true);
    Settle();
    plain.CloseSelf();
    Settle();
    plain.Load(false);  // closes "Gone"
    Settle();
    EXPECT_TRUE(MovesSince(mark).empty());
}

TEST_F(SnapshotFixture, WithoutAViewItLogsAndDoesNothing) {
    world.Build([&] {
        GameObject::Create("Loose").AddComponent<ScreenSnapshotHelper>().snapshotTransitions = {
            {ScreenStateEvent::Show, "Menu", 1}};
    });
    // The component starts in this step, finds no view on its object and reports the object by
    // name.
    world.Step();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "ScreenSnapshotHelper: no UIView on Loose"));
}
