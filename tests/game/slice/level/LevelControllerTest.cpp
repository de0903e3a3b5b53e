/*
 * Plays levels through a full scene and checks the order in which the controller raises its events
 * and opens its screens for a win, a failure, a death, a revive, a quit and a restore. The scene
 * writes events, screens and scene loads into one trace, which a test clears just before the
 * action it examines. Checks made without a step in between show what happens inside the call
 * itself; checks after a step show what is put off to a later frame. The countdown takes about two
 * seconds, so most tests wait 2.5 s to have the cart running before they act.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/slice/level/LevelTestScene.h"
#include "game/slice/level/MeshRendererAggregate.h"
#include "game/slice/level/SliceableSpawner.h"

using engine::testing::World;
using namespace leveltest;

TEST(SliceGameController, ReadyThenGoStartsTheCart) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    EXPECT_EQ(s.countdown->textGUI->text(), "READY?");
    EXPECT_EQ(level.LevelData()->LevelState, States::Active);
    world.Seconds(2.1f);
    // The entire trace is compared, so nothing but the start may be raised during the countdown.
    EXPECT_EQ(s.trace, (Trace{"OnGameStart"}));
    EXPECT_EQ(s.countdown->textGUI->text(), "GO!");
    world.Seconds(1);
    EXPECT_GT(level.DollyController()->Position(), 1.5f);
    // The position is checked both on the dolly and in the level record, because a restore later
    // relies on the recorded one.
    EXPECT_GT(level.LevelData()->DollyPosition(), 1.5f);
}

TEST(SliceGameController, AFailedLevelOpensItsScreenBeforeTheLevelEnd) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(2.5f);
    s.trace.clear();
    // No target has been cut, so completing the level counts as a failure.
    s.Trigger().TriggerLevelComplete();
    // No step lies between the trigger and this check: both screens are opened and the end raised
    // within the call, in this order.
    EXPECT_EQ(s.trace, (Trace{"LevelFailedScreen", "SliceScreen", "OnLevelEnd failed"}));
    EXPECT_EQ(level.LevelData()->LevelState, States::LevelFailed);
    EXPECT_FALSE(s.slice->data->showPowerButton);
    EXPECT_TRUE(s.slice->data->pulseDestructionMeter);
    // Its return-to-map button reports a failed quit.
    s.trace.clear();
    s.failed->data->onReturnToMapPressed();
    // The first entry is enough here, since leaving the level can add further entries after it.
    EXPECT_EQ(s.trace.front(), "OnLevelQuit failed");
}

TEST(SliceGameController, AWonLevelEndsAtOnceAndOpensTheCompleteScreenAfter) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(2.5f);
    s.trace.clear();
    // One cut target is enough to win this level; it is made before the trace is cleared, so the
    // death event does not mix with the end.
    s.Targets().front()->ApplyDamage(1);
    EXPECT_EQ(s.trace, (Trace{"OnTrackedTargetDeath"}));
    s.trace.clear();
    s.Trigger().TriggerLevelComplete();
    // Unlike a failure, a win raises the end alone within the call; the complete screen follows a
    // frame later.
    EXPECT_EQ(s.trace, (Trace{"OnLevelEnd won"}));
    EXPECT_EQ(level.LevelData()->LevelState, States::LevelComplete);
    world.Step();
    EXPECT_EQ(s.trace, (Trace{"OnLevelEnd won", "LevelCompleteScreen"}));
    // Compares addresses: the screen must be given the running level's own record, not a copy with
    // equal values.
    EXPECT_EQ(s.complete->data->levelData, level.LevelData().get());
}

TEST(SliceGameController, ATargetThatDiesTwiceIsCountedOnce) {
    World world;
    LevelScene s(world, 2);
    SliceGameController& level = s.Play();
    DamageableSliceable* target = s.Targets().front();
    target->ApplyDamage(1);
    // The second blow hits an already dead target. It must neither raise the death event again nor
    // raise either counter past 1.
    target->ApplyDamage(1);
    EXPECT_EQ(s.trace, (Trace{"OnTrackedTargetDeath"}));
    EXPECT_EQ(level.LevelData()->NumDestroyedSliceables(), 1);
    EXPECT_EQ(level.LevelData()->TotalSlicedTargets(), 1);
}

TEST(SliceGameController, TheRequiredShareDecidesTheLevel) {
    struct Case {
        int cut;
        bool beaten;
    };
    // Of ten targets with a required share of 0.8, eight cut give exactly 0.8 and win, while seven
    // give 0.7 and fail. Reaching the share exactly is therefore enough.
    for (const Case& c : {Case{8, true}, Case{7, false}}) {
        World world;
        LevelScene s(world, 10);
        // Boots without starting a level, because the required share has to be changed in the
        // content before the level is loaded from it. Every level of every planet is changed, so
        // it does not matter which one is current.
        s.Boot();
        for (auto& planet : s.flow.content->PlanetLibrary()->Content())
            for (auto& level : planet->levelData)
                level->destructionPercent = 0.8f;
        s.flow.gameManager->LoadCurrentLevel();
        // The level must exist and have reported its initialisation before its targets are
        // collected.
        ASSERT_TRUE(world.FramesUntil([&] {
            return s.Level() && !s.trace.empty() && s.trace.back() == "OnGameInitialised";
        }));
        std::vector<DamageableSliceable*> targets = s.Targets();
        for (int i = 0; i < c.cut; ++i)
            targets[static_cast<std::size_t>(i)]->ApplyDamage(1);
        s.trace.clear();
        s.Trigger().TriggerLevelComplete();
        // Either way the level end is the last entry: a failure puts its screens before it, and
        // the screen of a win comes only in a later frame.
        EXPECT_EQ(s.trace.back(), c.beaten ? "OnLevelEnd won" : "OnLevelEnd failed") << c.cut;
    }
}

TEST(SliceGameController, APendingEndDoesNothingAfterAQuitOrAnEnd) {
    struct Case {
        const char* what;
        bool quit;
    };
    for (const Case& c : {Case{"quit", true}, Case{"ended at once", false}}) {
        SCOPED_TRACE(c.what);
        World world;
        LevelScene s(world);
        SliceGameController& level = s.Play();
        world.Seconds(2.5f);
        // The delay turns the trigger into a pending end, which leaves room for a quit or an
        // immediate end to come first.
        s.Trigger().delay = 2;
        s.trace.clear();
        s.Trigger().TriggerLevelComplete();
        // The flag is set as soon as the trigger fires, while the end itself is still waiting.
        EXPECT_TRUE(LevelCompleteTrigger::LevelCompleteTriggered());
        if (c.quit)
            level.QuitSliceGame();
        else
            s.Trigger().TriggerLevelCompleteInstantly();
        const Trace before = s.trace;
        // Outlasts the delay of 2 s, so a pending end that was not cancelled would have been
        // raised by now.
        world.Seconds(3);
        int ends = 0;
        for (const std::string& line : s.trace)
            ends += line.rfind("OnLevelEnd", 0) == 0;
        // The loop counts entries that begin with the event's name, so won and failed ends both
        // count. After a quit there must be none; after the immediate end exactly one, where a
        // surviving pending end would make two.
        EXPECT_EQ(ends, c.quit ? 0 : 1);
        if (c.quit) {
            EXPECT_EQ(before.front(), "OnLevelQuit");
        }
    }
}

TEST(SliceGameController, DelayedEndWaitsWhileTheGameIsPaused) {
    World world;
    LevelScene s(world);
    s.Play();
    world.Seconds(2.5f);
    s.Trigger().delay = 2;
    int completions = 0;
    engine::Subscription notified =
        LevelCompleteTrigger::OnLevelCompletionTrigger.Subscribe([&] { ++completions; });
    s.trace.clear();
    s.Trigger().TriggerLevelComplete();
    // The completion notice goes out at the trigger, not at the end of the delay.
    EXPECT_EQ(completions, 1);
    engine::Time::SetTimeScale(0);
    // Longer than the delay itself, so a timer on real time would end the level during the pause.
    world.Seconds(3);
    EXPECT_TRUE(s.trace.empty());
    engine::Time::SetTimeScale(1);
    world.Seconds(2.1f);
    EXPECT_EQ(s.trace.front(), "LevelFailedScreen");
}

TEST(SliceGameController, WithoutALevelRecordTheLevelIsBeatenAndRetryReloadsTheScene) {
    World world;
    LevelScene s(world);
    s.Boot();
    // Loads the scene directly instead of through the game manager, which leaves the current level
    // record empty; the test then has to initialise the controller itself.
    s.flow.scenes->LoadScene(kSliceLevel);
    ASSERT_TRUE(world.FramesUntil([&] { return s.Level() != nullptr; }));
    ASSERT_EQ(s.flow.levels->CurrentLevelData(), nullptr);
    SliceGameController* first = s.Level();
    first->Initialise();
    world.Seconds(2.5f);
    s.trace.clear();
    // No target was cut before this, yet the level is won: without a record there is no required
    // share to miss.
    s.Trigger().TriggerLevelComplete();
    world.Step();
    EXPECT_EQ(s.trace, (Trace{"OnLevelEnd won", "LevelCompleteScreen"}));
    s.trace.clear();
    s.complete->data->onRetry();
    ASSERT_TRUE(world.FramesUntil(
        [&] { return !s.trace.empty() && s.trace.back() == "OnGameInitialised"; }));
    EXPECT_NE(s.Level(), nullptr);
    // The scene's name comes first in the trace, which shows that the retry loaded the scene again
    // rather than resetting the controller in place.
    EXPECT_EQ(s.trace.front(), kSliceLevel);
    EXPECT_EQ(s.Level()->LevelData()->LevelState, States::Active);
}

TEST(SliceGameController, DeathOpensGameOverAndTheReviveCountsDownAgain) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(2.5f);
    s.trace.clear();
    level.Player()->ApplyDamage(1);
    EXPECT_EQ(s.trace, (Trace{"GameOverScreen"}));
    EXPECT_EQ(level.LevelData()->LevelState, States::GameOver);
    // Kept as the reference for both checks below: the cart must stay here while the game-over
    // screen is open, and the revive moves it relative to this point.
    const float stoppedAt = level.DollyController()->Position();
    world.Seconds(1);
    EXPECT_FLOAT_EQ(level.DollyController()->Position(), stoppedAt);
    // Asserted because the revive below depends on the offer being open.
    ASSERT_TRUE(s.over->data->ShowAdButton);
    s.trace.clear();
    s.over->data->onRevive();
    EXPECT_EQ(level.Player()->Health(), 1);
    // The revive sets the cart back by 5 but not before the start of the track: stopped at 8 it
    // resumes from 3, stopped at 3 it resumes from 0.
    EXPECT_FLOAT_EQ(level.DollyController()->Position(), std::max(0.0f, stoppedAt - 5));
    EXPECT_EQ(level.LevelData()->LevelState, States::Active);
    world.Seconds(2.1f);
    // The screen returns and the level continues within the revive; the start follows only after a
    // new countdown of about two seconds.
    EXPECT_EQ(s.trace, (Trace{"SliceScreen", "OnContinueLevel", "OnGameStart"}));
}

TEST(SliceGameController, DyingDuringTheRevivesReadyStopsTheCountdown) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(2.5f);
    level.Player()->ApplyDamage(1);
    s.over->data->onRevive();
    // Halfway through the new countdown, so its start is still pending when the player dies again.
    world.Seconds(1);
    level.Player()->ApplyDamage(1);
    // Cleared after the second death, so its game-over screen is dropped and an entry found later
    // could come only from the countdown.
    s.trace.clear();
    world.Seconds(3);
    EXPECT_TRUE(s.trace.empty());
    // Leaving through the game-over screen reports a failed quit.
    s.over->data->onExit();
    EXPECT_EQ(s.trace.front(), "OnLevelQuit failed");
}

TEST(SliceGameController, QuittingDuringPlayIsNotAFailure) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(2.5f);
    s.trace.clear();
    level.QuitSliceGame();
    // The entry carries no "failed", unlike a quit from the failed or the game-over screen.
    EXPECT_EQ(s.trace.front(), "OnLevelQuit");
}

// A held failed run restored into the reloaded scene: the hidden stretches and spawner groups
// are shown, the level fails again and the cart waits where the run stood.
TEST(SliceGameController, ARestoreShowsTheLevelAndEndsItAgainWhereTheCartStood) {
    World world;
    LevelScene s(world);
    SliceGameController& level = s.Play();
    world.Seconds(3);
    // A separate record filled from the running level, so it can be marked as failed without
    // changing the state of the level in play.
    auto held = std::make_shared<Orvo::Game::Saber::LevelData>();
    held->Initialize(*level.LevelData());
    held->LevelState = States::LevelFailed;
    // Makes sure the held position differs clearly from the 0.5 to which the cart is moved later;
    // otherwise the final check could pass without a restore.
    ASSERT_GT(held->DollyPosition(), 1);

    DamageableSliceable& crate = slicetest::MakeTarget({-3, 0, 10});
    engine::GameObject& group = engine::GameObject::Create("Group");
    engine::ParticleSystem& puff = group.AddComponent<engine::ParticleSystem>();
    // The particles must not start by themselves, so that seeing them play after the restore
    // proves that the spawner started them.
    puff.main.playOnAwake = false;
    // The group is switched off while the spawner is added and given its sliceables, then switched
    // on again; that activation finds the list filled and hides the crate.
    group.SetActive(false);
    auto& spawner = group.AddComponent<Orvo::Game::SliceableSpawner>();
    spawner.sliceables.emplace_back(crate.GetComponent<Orvo::Game::SliceableObject>());
    spawner.spawnParticles = &puff;
    group.SetActive(true);
    EXPECT_FALSE(crate.gameObject().activeSelf());
    engine::GameObject& stretch = engine::GameObject::Create("Stretch");
    auto& aggregate = stretch.AddComponent<Orvo::Utils::MeshRendererAggregate>();
    auto* renderer = crate.GetComponent<engine::MeshRenderer>();
    aggregate.meshRenderers.emplace_back(renderer);
    world.Step();  // the aggregate's start hides its renderer
    EXPECT_FALSE(renderer->enabled());
    EXPECT_FALSE(puff.isPlaying());

    // Moves the cart away from the held position, so that its final place must come from the
    // restored record.
    level.DollyController()->SetPosition(0.5f);
    s.trace.clear();
    level.Initialise(held);
    EXPECT_TRUE(crate.gameObject().activeSelf());
    EXPECT_TRUE(puff.isPlaying());
    EXPECT_TRUE(renderer->enabled());
    // The restored failure runs through the same screens and end event, in the same order, as a
    // level that fails in play, and does so within the call.
    EXPECT_EQ(s.trace, (Trace{"LevelFailedScreen", "SliceScreen", "OnLevelEnd failed"}));
    world.Frames(3);
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error,
                                "Couldn't find proximityLookAtTarget script"));  // no camera here
    // After three frames the cart must stand exactly at the held position with no speed; a cart
    // that had started to drive would have left it.
    EXPECT_EQ(level.DollyController()->Position(), held->DollyPosition());
    EXPECT_EQ(level.DollyController()->CurrentSpeed(), 0);
}
