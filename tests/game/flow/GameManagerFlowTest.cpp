/*
 * Follows the game manager through level select, levels, the workshop, bonus orders and the steps
 * after a level. Fades, scene loads, screens and controller initialisation append to one shared
 * trace, which tests clear before the action of interest and then compare whole, so a missing,
 * extra or misplaced step fails. Gameplay is not played: tests raise the static
 * SliceGameController events themselves. Start gives a scene ready for use, while tests that call
 * Build change the content first, then mark the mediator initialised and wait for the level select
 * to finish opening.
 */
#include <gtest/gtest.h>

#include "FlowTestScene.h"
#include "engine/core/Scene.h"
#include "engine/sdk/EngineAnalytics.h"
#include "game/content/PlanetLibraryExtensions.h"

using namespace flowtest;
using engine::LogType;
using engine::testing::World;
namespace Planets = Orvo::Libraries::PlanetLibraryExtensions;

namespace {

// Loads the level at the player's progress and runs until its controller is initialised.
TracingLevelController* PlayCurrentLevel(World& world, FlowScene& s) {
    s.gameManager->LoadCurrentLevel();
    // The empty check guards back(), and rfind at position 0 is a prefix test that also accepts
    // "Initialise(held)". An older such entry still at the back, with a controller present, would
    // end the wait at once, so call this before any level has run.
    EXPECT_TRUE(world.FramesUntil([&] {
        return !s.trace.empty() && s.Level() && s.trace.back().rfind("Initialise", 0) == 0;
    }));
    return s.Level();
}

// The slot matches the "#" suffix in the trace, which tells one controller instance from another.
// The component is dereferenced, so it must not be null.
std::string Id(const engine::Component* c) {
    return std::to_string(c->gameObject().Id().slot);
}

}  // namespace

TEST(GameManagerFlow, LoadingALevelFadesLoadsAndInitialisesItsController) {
    World world;
    FlowScene s(world);
    s.Start();
    TracingLevelController* level = PlayCurrentLevel(world, s);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kTestLevel, "Initialise #" + Id(level)}));
    EXPECT_EQ(s.levels->CurrentLevelData(), s.gameManager->CurrentLevel());
}

TEST(GameManagerFlow, ARetryInitialisesTheNewControllerNeverTheOutgoingOne) {
    World world;
    FlowScene s(world);
    s.Start();
    TracingLevelController* first = PlayCurrentLevel(world, s);
    // Taken as a string now, because the retry replaces this controller and its pointer must not
    // be used afterwards.
    std::string firstId = Id(first);
    s.trace.clear();
    s.gameManager->OnSliceGameRetry();
    world.Frames(5);
    ASSERT_NE(s.Level(), nullptr);
    // A retry reloads the scene without a fade, whereas LoadLevel below puts FastFadeOut first. In
    // both, a single Initialise entry with the new id shows that the outgoing controller was not
    // initialised again.
    EXPECT_EQ(s.trace, (Trace{kTestLevel, "Initialise #" + Id(s.Level())}));
    EXPECT_NE(Id(s.Level()), firstId);
    // The level-complete screen's retry loads the level from inside the level scene.
    std::string secondId = Id(s.Level());
    s.trace.clear();
    s.gameManager->LoadLevel(s.gameManager->CurrentLevel());
    world.Seconds(1);
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kTestLevel, "Initialise #" + Id(s.Level())}));
    EXPECT_NE(Id(s.Level()), secondId);
}

TEST(GameManagerFlow, WorkshopDetourResumesTheHeldRunState) {
    World world;
    FlowScene s(world);
    // The level id set in the constants below must name a registered scene for the detour to have
    // somewhere to go.
    engine::SceneManager::Register("Workshop", [] { engine::GameObject::Create("Bench"); });
    s.Build();
    auto constants = s.content->PlanetLibrary()->Constants();
    constants.buildlevelId = "Workshop";
    Constants<Orvo::Libraries::PlanetLibrary>::Set(*s.content->PlanetLibrary(), constants);
    s.mediator->SetInitialized(true);
    world.FramesUntil([&] { return s.levelSelect->HasFinishedOpening(); });
    TracingLevelController* level = PlayCurrentLevel(world, s);
    // The test shares ownership of the run state, so it can later check that the very same object
    // came back and not an equal copy. The 0.4 is a marker that must survive the detour.
    std::shared_ptr<LevelData> run = level->LevelData();
    run->planetLevelData = s.levels->CurrentLevelData();
    run->targetPercent = 0.4f;
    s.trace.clear();
    s.gameManager->ArmouryScreen_OnBuildButtonPressed();
    world.Seconds(0.5f);
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", "Workshop"}));
    EXPECT_EQ(s.Level(), nullptr);
    EXPECT_EQ(s.gameManager->HeldLevelData(), run);  // kept while its scene is gone
    s.trace.clear();
    s.gameManager->OnBuildComplete(false);
    world.Seconds(1);
    ASSERT_NE(s.Level(), nullptr);
    // "Initialise(held)" marks a controller started from the kept state, where a normal load
    // traces plain "Initialise".
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kTestLevel, "Initialise(held) #" + Id(s.Level())}));
    EXPECT_EQ(s.Level()->held, run);
    EXPECT_FLOAT_EQ(s.Level()->held->targetPercent, 0.4f);
    // The hand-over empties the manager's slot. A state left behind would make the next exit from
    // the workshop resume a level instead of going to level select.
    EXPECT_EQ(s.gameManager->HeldLevelData(), nullptr);
    // Leaving the workshop again without a held level goes to level select and the armoury.
    s.trace.clear();
    s.gameManager->OnBuildQuit(false);
    world.Seconds(1);
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kFallback, "LevelSelectScreen", "ArmouryScreen"}));
}

TEST(GameManagerFlow, PostLevelChainRunsInOrderAndPresentsTheFirstUnlockablePart) {
    World world;
    FlowScene s(world);
    s.Start();
    s.userData->SetLevelProgress(3);  // grip "A" can be unlocked from progress 3 on
    PlayCurrentLevel(world, s);
    // This entry is added by the test itself, to place the moment the empty screen is shown after
    // the fallback scene has loaded.
    engine::Subscription shown =
        s.empty->OnShow.Subscribe([&] { s.trace.push_back("EmptyScreen shown"); });
    // Both flags are raised so that the rank and progress stages each appear in the chain instead
    // of being skipped.
    s.fake.rankRisen = true;
    s.fake.partProgress = true;
    s.trace.clear();
    s.gameManager->InitiatePostLevelFlow(false);
    world.Seconds(1.5f);
    // The chain waits at each stage for its callback. The Step after each one lets the next stage
    // open before the test answers it.
    s.fake.rankClaim();
    world.Step();
    s.fake.progressDone();  // no part unlocked by the progress
    world.Step();
    s.fake.boxDone();
    world.Seconds(0.5f);
    ASSERT_TRUE(s.unlockScreen->data.has_value());
    EXPECT_EQ(s.unlockScreen->data->item->Id(), "A");
    // The box opened before the unlock screen must be the one belonging to the part then
    // presented.
    EXPECT_EQ(s.fake.boxOpened, s.unlockScreen->data->item->BoxTemplate());
    s.unlockScreen->data->OnClosing();  // the player claims
    world.Seconds(1);
    // The fallback scene loads twice: first behind the empty screen, to host the rank, progress
    // and box stages, then again after the claim, on the way to level select. The first load uses
    // the slow fade pair, the second the fast fade.
    EXPECT_EQ(s.trace, (Trace{"FadeOut", "EmptyScreen", kFallback, "EmptyScreen shown",
                              "the fade ends", "FadeIn", "rank", "progress", "box",
                              "UnlockPartScreen", "FastFadeOut", kFallback, "LevelSelectScreen"}));
}

TEST(GameManagerFlow, PostLevelWithoutProgressGoesStraightBack) {
    for (bool bonus : {false, true}) {
        World world;
        FlowScene s(world);
        s.Start();
        PlayCurrentLevel(world, s);
        s.fake.rankRisen = bonus;  // a bonus level shows no progress whatever is pending
        s.trace.clear();
        s.gameManager->InitiatePostLevelFlow(bonus);
        world.Seconds(1);
        // No empty screen and no second load: with nothing to present, the flow makes one fast
        // trip to level select.
        EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kFallback, "LevelSelectScreen"})) << bonus;
    }
}

// Each press of level select presents at most one pending matter: the gift, then the order, then
// the armoury once both are answered. Answering one returns to the level select screen, and the
// next press moves on.
TEST(GameManagerFlow, PendingGiftComesBeforeThePendingOrder) {
    World world;
    FlowScene s(world);
    s.Build();
    auto order = std::make_shared<Orvo::Libraries::CustomerRequestData>();
    order->SetId("order1");
    s.content->CustomerLibrary()->SetContent({order});
    auto* first = Planets::GetPlanetLevelData(*s.content->PlanetLibrary(), 0);
    first->gift = std::make_shared<Orvo::Libraries::AbstractGiftBase>();
    // The level refers to its order by id, so this must match the id of the entry put in the
    // customer library above.
    first->hasOrder = true;
    first->orderId = "order1";
    s.mediator->SetInitialized(true);
    world.FramesUntil([&] { return s.levelSelect->HasFinishedOpening(); });
    s.trace.clear();

    s.gameManager->OnLevelSelect();
    s.gameManager->OnLevelSelect();  // pressed again while the gift is pending
    EXPECT_EQ(s.trace, (Trace{"gift one_1", "gift one_1"}));
    // The claim is recorded by hand before the sequence end is raised, so that the next press
    // finds the gift answered.
    s.userData->SetGiftAsClaimed("one_1");
    s.fake.giftSequenceFinished.Raise();
    // Two presses asked for the gift, yet one finish adds one LevelSelectScreen: the second press
    // must not leave a second handler waiting.
    EXPECT_EQ(s.trace, (Trace{"gift one_1", "gift one_1", "LevelSelectScreen"}));

    s.trace.clear();
    s.gameManager->OnLevelSelect();
    EXPECT_EQ(s.trace, (Trace{"CustomerRequestScreen"}));
    ASSERT_TRUE(s.orderScreen->data.has_value());
    EXPECT_EQ(s.orderScreen->data->RequestData(), order.get());
    // OnReject returns the handler; the second pair of parentheses calls it.
    s.orderScreen->data->OnReject()();
    EXPECT_EQ(s.trace, (Trace{"CustomerRequestScreen", "reject order1", "LevelSelectScreen"}));

    s.trace.clear();
    s.gameManager->OnLevelSelect();  // nothing pending any more
    EXPECT_EQ(s.trace, (Trace{"ArmouryScreen"}));
}

// Without a gift screen the stand-in declines the current level's gift, so the pick goes on
// to the armoury and the level can be played; a level without a pending gift is left alone.
TEST(GameManagerFlow, TheStandInDeclinesAPendingGiftItCannotPresent) {
    World world;
    FlowScene s(world);
    s.Start();
    Orvo::Game::StandInProgression standIn;
    // Replaces the scene's fake progression, which would have traced a "gift" entry. Its absence
    // from the traces below shows that nothing was presented.
    s.gameManager->SetProgression(&standIn);
    auto* first = Planets::GetPlanetLevelData(*s.content->PlanetLibrary(), 0);
    first->gift = std::make_shared<Orvo::Libraries::AbstractGiftBase>();

    s.gameManager->OnLevelSelect();
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "the gift of level 'one_1'; it is declined"));
    EXPECT_TRUE(s.userData->HasRejectedGift("one_1"));
    EXPECT_FALSE(s.userData->HasClaimedGift("one_1"));
    // Declining happens within the press, which then carries on to the armoury without a stop at
    // level select.
    EXPECT_EQ(s.trace, (Trace{"ArmouryScreen"}));

    s.trace.clear();
    s.gameManager->OnLevelSelect();  // answered: nothing more to decline or warn about
    EXPECT_EQ(world.CountLogs(LogType::Warning, "it is declined"), 1);
    EXPECT_EQ(s.trace, (Trace{"ArmouryScreen"}));
}

// Without an order screen the pending order is declined as its screen's reject would: the
// refusal is recorded and the game returns to the level select.
TEST(GameManagerFlow, AnOrderWithoutItsScreenIsDeclined) {
    World world;
    FlowScene s(world);
    s.Start();
    auto order = std::make_shared<Orvo::Libraries::CustomerRequestData>();
    order->SetId("order1");
    s.content->CustomerLibrary()->SetContent({order});
    auto* first = Planets::GetPlanetLevelData(*s.content->PlanetLibrary(), 0);
    first->hasOrder = true;
    first->orderId = "order1";
    s.ui->customerRequestScreen = nullptr;

    s.gameManager->OnLevelSelect();
    EXPECT_TRUE(world.ExpectLog(LogType::Warning,
                                "no customer-order screen to show the order 'order1'; it is "
                                "declined"));
    // Unlike a declined gift, a declined order ends the press at level select; the armoury is not
    // opened.
    EXPECT_EQ(s.trace, (Trace{"reject order1", "LevelSelectScreen"}));
}

TEST(GameManagerFlow, LevelEndAdvancesTheProgressAndSavesAfterEveryHandler) {
    struct Case {
        int progress;
        int played;
        bool beaten;
        bool bonus;
        // Progress moves on by one just when the level is beaten, is not a bonus, is the one at
        // the current progress and is not the last. Winning level 1 at progress 1 gives 2,
        // replaying level 0 at progress 2 leaves 2, and level 4 stays at 4 because none follows.
        int expected;
    } cases[] = {
        {1, 1, true, false, 2},   // the current level won
        {2, 0, true, false, 2},   // an earlier level replayed
        {1, 1, false, false, 1},  // lost
        {1, 1, true, true, 1},    // a bonus level
        {4, 4, true, false, 4},   // the final level is played again and again
    };
    for (const Case& c : cases) {
        World world;
        FlowScene s(world);
        s.Start();
        s.userData->SetLevelProgress(c.progress);
        // Makes this the current level record. The run raised below names no level, so the manager
        // has to take the played level from here.
        s.levels->TryLoadLevel(Planets::GetPlanetLevelData(*s.content->PlanetLibrary(), c.played),
                               {});
        world.Step();
        std::vector<std::string> order;
        // Subscribed after Start, so it stands for a handler that changes data after the manager's
        // own has run. Saving inside the event could miss such changes.
        engine::Subscription later = SliceGameController::OnLevelEnd.Subscribe(
            [&](const LevelData&, bool, bool) { order.push_back("banked"); });
        engine::Subscription saved =
            SaveManager::OnSave.Subscribe([&](const std::string&) { order.push_back("saved"); });
        LevelData run;
        SliceGameController::OnLevelEnd.Raise(run, c.beaten, c.bonus);
        // Nothing is saved yet: the save waits for the next Step, when the handlers have finished.
        EXPECT_EQ(order, (std::vector<std::string>{"banked"}));
        world.Step();
        EXPECT_EQ(order, (std::vector<std::string>{"banked", "saved"}));
        EXPECT_EQ(s.userData->LevelProgress(), c.expected) << c.progress << c.played;
    }
}

TEST(GameManagerFlow, LevelEndWithoutALevelRecordStillSaves) {
    World world;
    FlowScene s(world);
    s.Start();
    int saves = 0;
    engine::Subscription saved =
        SaveManager::OnSave.Subscribe([&](const std::string&) { ++saves; });
    LevelData run;
    run.targetPercent = 0;
    SliceGameController::OnLevelEnd.Raise(run, true, false);
    world.Step();
    EXPECT_EQ(saves, 1);
    // The run counts as beaten, but with no level loaded there is nothing to compare with the
    // progress, so it stays at 0.
    EXPECT_EQ(s.userData->LevelProgress(), 0);
}

TEST(GameManagerFlow, BonusLevelNeedsAnActiveOrder) {
    World world;
    FlowScene s(world);
    s.Start();
    s.gameManager->LoadBonusLevel();
    world.Seconds(0.5f);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "CustomerRequestManager does not contain an active request"));
    // The missing order is caught before the fade starts, so the player is not left on a dark
    // screen.
    EXPECT_TRUE(s.trace.empty());
    auto order = std::make_shared<Orvo::Libraries::CustomerRequestData>();
    order->bonusLevel = kTestLevel;
    s.fake.active = order.get();
    s.gameManager->LoadBonusLevel();
    world.Seconds(1);
    ASSERT_NE(s.Level(), nullptr);
    EXPECT_EQ(s.trace, (Trace{"FastFadeOut", kTestLevel, "Initialise #" + Id(s.Level())}));
    EXPECT_EQ(s.levels->CurrentLevelData(), nullptr);  // a bonus level is not a level record
}

TEST(GameManagerFlow, QuittingABonusLevelClearsTheOrder) {
    World world;
    FlowScene s(world);
    s.Start();
    PlayCurrentLevel(world, s);
    s.trace.clear();
    s.gameManager->OnSliceGameQuit(true);
    world.Seconds(1);
    // The order is cleared before the fade and scene load begin, not once level select is reached.
    EXPECT_EQ(s.trace, (Trace{"clear request", "FastFadeOut", kFallback, "LevelSelectScreen"}));
}

// The level events name the level played; a retry or a quit names the level at the progress.
TEST(GameManagerFlow, LevelReportsNameThePlayedLevelOrTheLevelAtTheProgress) {
    World world;
    FlowScene s(world);
    s.Start();
    s.analytics->Initialise();
    auto& events = engine::sdk::EngineAnalytics::Get().Events();
    // Gives "none" when the event or its parameter is missing, so a failed comparison stays
    // readable and no null is dereferenced.
    auto levelOf = [&](const char* event) {
        const auto* last = events.Last(event);
        const auto* name = last ? engine::sdk::FindParam(last->params, "level_name") : nullptr;
        return name ? std::get<std::string>(*name) : std::string("none");
    };
    // Progress points at "one_3" while the level loaded is "one_1", so every later check can tell
    // which of the two a report used.
    s.userData->SetLevelProgress(2);
    s.gameManager->LoadLevel(Planets::GetPlanetLevelData(*s.content->PlanetLibrary(), 0));
    world.Seconds(1);
    SliceGameController::OnGameInitialised.Raise(false);
    EXPECT_EQ(levelOf("LevelStart"), "one_1");
    EXPECT_EQ(s.userData->TotalLevelAttempts(), 1);
    LevelData run;
    SliceGameController::OnLevelEnd.Raise(run, false, false);
    SliceGameController::OnLevelRetry.Raise();  // failed twice: at the end and on the retry
    EXPECT_EQ(events.Count("LevelFailed"), 2);
    // Last returns the retry's report, the second of the two, so this name comes from the progress
    // and not from the level played.
    EXPECT_EQ(levelOf("LevelFailed"), "one_3");
    SliceGameController::OnLevelQuit.Raise(true);
    EXPECT_EQ(levelOf("LevelQuit"), "one_3");
    run.totalTargetCount = 1;  // none standing: all destroyed
    SliceGameController::OnLevelEnd.Raise(run, true, false);
    EXPECT_EQ(levelOf("LevelComplete"), "one_1");
    EXPECT_EQ(s.userData->LevelProgress(), 2);  // an earlier level does not advance it
    // A bonus level counts no attempt and reports neither its start nor its end.
    SliceGameController::OnGameInitialised.Raise(true);
    SliceGameController::OnLevelEnd.Raise(run, true, true);
    EXPECT_EQ(events.Count("LevelStart"), 1);
    EXPECT_EQ(events.Count("LevelComplete"), 1);
    EXPECT_EQ(s.userData->TotalLevelAttempts(), 1);
    // Level ends put their save off to the next Step; this lets it run while the scene still
    // exists.
    world.Step();
}
