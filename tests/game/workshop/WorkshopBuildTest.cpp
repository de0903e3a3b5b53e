/*
 * Exercises the workshop where a saber is assembled: previewing a held part, the cage that opens
 * around the saber, the tray conveyor and the controller that routes unlocked parts to trays.
 * Selecting a part puts a ghost on the saber, and what happens next depends on whether the part is
 * attached or let go. The Workshop fixture wires saber, previewer and spawner together, and Cage
 * extends it. Previews, tweens and spawns settle over frames, so most checks follow a stretch of
 * simulated time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/progression/PartUnlockManager.h"
#include "game/saber/SaberTestScene.h"
#include "game/workshop/BuildGameController.h"
#include "game/workshop/CrystalCage.h"
#include "game/workshop/PartPreviewer.h"
#include "game/workshop/SaberPartSpawner.h"
#include "game/workshop/WorkshopConveyor.h"

namespace {

using namespace sabertest;

// A saber with the default hilt, a previewer on it and a grip spawner holding two grips.
struct Workshop {
    // References are wired inside the Build callback, parts are attached after it, and the two
    // part pointers are read last, once the spawner has filled its tray.
    explicit Workshop(engine::testing::World& world) : scene(world) {
        world.Build([&] {
            saber = &scene.MakeSaber();
            previewer = &engine::GameObject::Create("Previewer").AddComponent<PartPreviewer>();
            previewer->saber = saber->PartController();
            spawner = &engine::GameObject::Create("GripTray").AddComponent<SaberPartSpawner>();
            spawner->partTypes = {PartType::GRIP};
            spawner->SpawnPartToTray(*scene.Library().FindPart("grip_wrapped"));
        });
        for (std::string_view id : {"pommel_iron", "grip_ridged", "switch_plain", "emitter_focus"})
            saber->PartController()->AddPart(scene.Part(id));
        world.Frames(2);  // the previewer listens from the frame after its enable
        held = spawner->SpawnedParts().front().Get();
        // Taken before any selection, so the tests can later tell the original grip from a ghost
        // or a replacement.
        onSaber = saber->PartController()->GetPart(PartType::GRIP, false);
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (SaberPart* part : saber->PartController()->Parts())
            ids.push_back(part->IsPreview() ? part->Data()->Id() + "(ghost)" : part->Data()->Id());
        return ids;
    }

    SaberScene scene;
    // Borrowed pointers to objects in the test's world, which must outlive this fixture.
    Saber* saber = nullptr;
    PartPreviewer* previewer = nullptr;
    SaberPartSpawner* spawner = nullptr;
    SaberPart* held = nullptr;
    SaberPart* onSaber = nullptr;
};

TEST(PartPreviewer, SelectingPutsAGhostOfTheHeldPartOnTheSaber) {
    engine::testing::World world;
    Workshop w(world);
    w.held->OnSelect();
    SaberPart* ghost = w.previewer->Preview();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->IsPreview());
    EXPECT_EQ(ghost->gameObject().name, w.held->gameObject().name + "_Preview");
    EXPECT_EQ(ghost->Data(), w.held->Data());
    // The ghost is sized by the held part's start scale, not by whatever scale that part has at
    // the moment.
    EXPECT_EQ(ghost->transform().localScale(), w.held->StartScale());
    EXPECT_EQ(w.saber->PartController()->GetPart(PartType::GRIP, true), ghost);
    EXPECT_FALSE(w.onSaber->gameObject().activeSelf());  // set aside, hidden in its tray
}

TEST(PartPreviewer, ReleasedOnTheStandTheReplacedPartGoesToItsTray) {
    engine::testing::World world;
    Workshop w(world);
    w.held->OnSelect();
    w.saber->PartController()->AddPart(*w.held);  // the stand attaches it
    // The previewer settles the outcome by the next frame: the ghost is gone, the held part keeps
    // the slot, and the old grip is visible again but detached.
    world.Frames(1);
    EXPECT_EQ(w.previewer->Preview(), nullptr);
    EXPECT_EQ(w.saber->PartController()->GetPart(PartType::GRIP, true), w.held);
    EXPECT_TRUE(w.onSaber->gameObject().activeSelf());
    EXPECT_FALSE(w.onSaber->IsConnected());
}

TEST(PartPreviewer, ReleasedElsewhereThePreviousPartComesBack) {
    engine::testing::World world;
    Workshop w(world);
    w.held->OnSelect();
    // No AddPart comes between select and deselect. That is the whole difference from a release on
    // the stand, and it makes the previewer put the original grip back.
    w.held->OnDeselect();
    world.Frames(1);
    EXPECT_EQ(w.previewer->Preview(), nullptr);
    EXPECT_EQ(w.saber->PartController()->GetPart(PartType::GRIP, true), w.onSaber);
    EXPECT_TRUE(w.onSaber->gameObject().activeSelf());
    EXPECT_FALSE(w.held->IsConnected());
}

TEST(PartPreviewer, ASecondSelectionDestroysTheFirstGhost) {
    engine::testing::World world;
    Workshop w(world);
    w.held->OnSelect();
    // A Ref turns false once its object is destroyed, whereas a plain pointer would dangle and
    // could not be tested.
    engine::Ref<SaberPart> first(w.previewer->Preview());
    // A part of another type, so the new ghost does not compete for the grip slot. The old ghost
    // has to be removed because a new selection began, not because its place was taken.
    SaberPart& other = w.scene.Part("switch_crossbar");
    other.OnSelect();
    world.Frames(1);
    EXPECT_FALSE(first);
    ASSERT_NE(w.previewer->Preview(), nullptr);
    EXPECT_EQ(w.previewer->Preview()->PartType(), PartType::SWITCH);
    // Counts ghosts on the saber itself, since the previewer could point at the new one while the
    // old one was still attached.
    int ghosts = 0;
    for (SaberPart* part : w.saber->PartController()->Parts())
        ghosts += part->IsPreview();
    EXPECT_EQ(ghosts, 1);
}

// The cage around the workshop saber, with a two-shape mesh.
struct Cage : Workshop {
    // The Workshop base is constructed first, so saber and previewer are already set when the cage
    // is wired to them.
    explicit Cage(engine::testing::World& world) : Workshop(world) {
        world.Build([&] {
            engine::GameObject& go = engine::GameObject::Create("Cage");
            auto& mesh = go.AddComponent<engine::SkinnedMeshRenderer>();
            cage = &go.AddComponent<CrystalCage>();
            cage->saber = saber;
            cage->skinnedMeshRenderer = &mesh;
            cage->partPreviewer = previewer;
            crystal = &scene.Part("crystal_azure");
            crystal->gameObject().SetActive(false);
            cage->defaultPart = crystal;
            // Deactivated last, after all references are set. The cage thus starts closed and
            // hidden, the same state that closing returns it to.
            go.SetActive(false);
        });
        world.Frames(1);
    }
    CrystalCage* cage = nullptr;
    SaberPart* crystal = nullptr;
};

TEST(CrystalCage, OpensPunchesLightsAndClosesWithItsContinuationOnce) {
    engine::testing::World world;
    Cage c(world);
    c.cage->Open(PartType::CRYSTAL);
    EXPECT_EQ(c.cage->CageState(), CrystalCage::State::OPENING);
    EXPECT_TRUE(engine::tween::IsTweening("OPENING"));
    // With no real crystal on the saber yet, the cage shows a preview as its target.
    ASSERT_NE(c.cage->TargetPart(), nullptr);
    EXPECT_TRUE(c.cage->TargetPart()->IsPreview());
    c.cage->Open(PartType::CRYSTAL);  // ignored while not closed
    world.Seconds(1.5f);
    EXPECT_EQ(c.cage->CageState(), CrystalCage::State::OPENED);

    SaberPart& real = c.scene.Part("crystal_amber");
    // Attaching a real crystal while the cage is open makes it the new target and starts the
    // "OPENED" tween; the blade is lit by the end of the following second.
    c.saber->PartController()->AddPart(real);
    EXPECT_EQ(c.cage->TargetPart(), &real);
    EXPECT_TRUE(engine::tween::IsTweening("OPENED"));
    world.Seconds(1.0f);
    EXPECT_TRUE(c.saber->BladeEmitter()->IsIgnited);

    int completions = 0;
    // Both calls pass a counting continuation, so a total of 1 shows that the second was dropped
    // rather than queued.
    c.cage->Close({}, [&] { ++completions; });
    c.cage->Close({}, [&] { ++completions; });  // ignored while closing
    EXPECT_EQ(c.cage->CageState(), CrystalCage::State::CLOSING);
    // The continuation must run between 0.7 and 0.9 seconds after the close. The extra second
    // afterwards would reveal a late second call.
    world.Seconds(0.7f);
    EXPECT_EQ(completions, 0);
    world.Seconds(0.2f);
    EXPECT_EQ(completions, 1);
    world.Seconds(1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(c.cage->CageState(), CrystalCage::State::CLOSED);
    EXPECT_FALSE(c.cage->gameObject().activeSelf());
    EXPECT_FALSE(c.saber->PartController()->freezeTransforms);
}

TEST(CrystalCage, CloseWhileClosedRunsNothing) {
    engine::testing::World world;
    Cage c(world);
    bool ran = false;
    // Both callbacks set the same flag, so a false value proves that neither of them ran.
    c.cage->Close([&] { ran = true; }, [&] { ran = true; });
    world.Seconds(2);
    EXPECT_FALSE(ran);
}

}  // namespace

namespace {

TEST(WorkshopConveyor, MovesOneTrayAtATimeWithinItsEnds) {
    engine::testing::World world;
    WorkshopConveyor* conveyor = nullptr;
    std::vector<engine::Transform*> trays;
    world.Build([&] {
        engine::GameObject& go = engine::GameObject::Create("Conveyor");
        conveyor = &go.AddComponent<WorkshopConveyor>();
        // Each move shifts the trays by this step. With three trays the position runs from 0 to 2.
        conveyor->distance = {1, 0, 0};
        conveyor->duration = 0.5f;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& tray = engine::GameObject::Create("Tray", &go.transform());
            tray.AddComponent<WorkshopTray>();
            trays.push_back(&tray.transform());
        }
    });
    int starts = 0, completes = 0;
    engine::Subscription s1 = WorkshopConveyor::OnStart.Subscribe([&] { ++starts; });
    engine::Subscription s2 = WorkshopConveyor::OnComplete.Subscribe([&] { ++completes; });
    conveyor->OnSwipeUp();  // already at the first tray
    EXPECT_EQ(starts, 0);
    conveyor->OnSwipeDown();
    conveyor->OnSwipeDown();  // ignored: the move still plays
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(conveyor->Position(), 1);
    // The move lasts 0.5 seconds: it is unfinished at 0.3 and complete at 0.6.
    world.Seconds(0.3f);
    EXPECT_EQ(completes, 0);
    world.Seconds(0.3f);
    EXPECT_EQ(completes, 1);
    // The last tray has moved one step as well, so the trays travel together and not one after
    // another.
    EXPECT_NEAR(trays[2]->localPosition().x, 1, 1e-4);
    conveyor->OnSwipeDown();
    world.Seconds(0.6f);
    // Already at position 2, so this swipe raises neither event, and the first tray ends at two
    // steps of 1, which is x = 2.
    conveyor->OnSwipeDown();  // past the last tray
    world.Seconds(0.6f);
    EXPECT_EQ(conveyor->Position(), 2);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(trays[0]->localPosition().x, 2, 1e-4);
}

}  // namespace

namespace {

TEST(BuildGameController, NamesWhatTheSceneLeftOutAndAnUnlockWithoutATray) {
    engine::testing::World world;
    SaberScene scene(world);
    world.Build([&] {
        auto& spawner = engine::GameObject::Create("GripTray").AddComponent<SaberPartSpawner>();
        spawner.partTypes = {PartType::GRIP};
        auto& controller =
            engine::GameObject::Create("Workshop").AddComponent<BuildGameController>();
        // Only grips get a tray and no saber is assigned, so the controller should complain about
        // the saber and about SWITCH, but not about GRIP.
        controller.partSpawners = {&spawner};
    });
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "no saber"));
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "no part spawner for part type SWITCH"));
    EXPECT_FALSE(world.ExpectLog(engine::LogType::Error, "no part spawner for part type GRIP"));
    // Each successful match uses up a log entry, so the empty loop drains the controller's
    // remaining errors and ends when none is left. The check that GRIP is not named has to come
    // before it.
    while (world.ExpectLog(engine::LogType::Error, "BuildGameController 'Workshop'")) {
    }
    // No spawner takes crystals, so the unlock ends in an error instead of a spawned part.
    Orvo::Game::PartUnlockManager::OnPartUnlocked.Raise(*scene.Library().FindPart("crystal_amber"));
    EXPECT_TRUE(
        world.ExpectLog(engine::LogType::Error,
                        "Trying to spawn part of type CRYSTAL with no matching spawn tray"));
    Orvo::Game::PartUnlockManager::OnPartUnlocked.Raise(*scene.Library().FindPart("grip_wrapped"));
    world.Frames(1);
    auto* spawner = engine::FindObjectOfType<SaberPartSpawner>();
    // An assertion rather than an expectation, because the next check reads index 1.
    ASSERT_EQ(spawner->SpawnedParts().size(), 2u);  // the owned grip, then the unlocked one
    EXPECT_EQ(spawner->SpawnedParts()[1]->gameObject().name,
              scene.Library().FindPart("grip_wrapped")->FormattedName(true));
}

}  // namespace
