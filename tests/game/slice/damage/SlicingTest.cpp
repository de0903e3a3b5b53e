/*
 * Drives knives, direct slice requests and a plane slicer through a simulated world and checks
 * when a request gets through, when a target dies and what its halves carry on. Two recorders
 * collect the static death and slice-finished events, so a test declares them before the steps it
 * wants observed. The knife tests place the blade by hand and then step physics, while the
 * cooldown tests call Slice directly with chosen times and ids. Results are read after a step,
 * because a cut is finished later than the touch or the request that caused it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/slicing/Sliceable.h"
#include "engine/testing/World.h"
#include "game/slice/SliceTestObjects.h"
#include "game/slice/damage/RagdollSliceableBase.h"
#include "game/slice/damage/SimplePlaneSlicer.h"
#include "game/slice/damage/TimedObjectSliceable.h"

using engine::testing::World;
using Orvo::Game::DamageableSliceable;
using Orvo::Game::INoRepeatSliceable;
using Orvo::Game::SliceableObject;
using namespace slicetest;

namespace {

// Records each death through a Ref, because a dead target is destroyed once it has been cut. The
// callback captures `this`, so the recorder must stay at its address while subscribed. The
// subscription is declared after the vector it fills and is therefore destroyed before it.
struct Deaths {
    std::vector<engine::Ref<DamageableSliceable>> targets;
    engine::Subscription subscription = DamageableSliceable::OnDeathEvent.Subscribe(
        [this](DamageableSliceable& t) { targets.emplace_back(&t); });
};

// Copies each result out of the event so that it can be read after the step. A finished slice is
// not always a real cut: the event also arrives with wasCut false, so the size of the list counts
// finished requests.
struct Cuts {
    std::vector<engine::SliceResult> results;
    engine::Subscription subscription = engine::Sliceable::sliceFinished.Subscribe(
        [this](engine::Sliceable&, const engine::SliceResult& r) { results.push_back(r); });
};

// Moves the knife to `x` and steps one physics frame.
void SweepTo(World& world, Orvo::Game::Saber::SliceKnife& knife, float x) {
    knife.transform().SetPosition({x, 0.5f, 0});
    world.Step(kFixedStep);
}

}  // namespace

TEST(Slicing, ATargetOfHealthOneDiesAtTheTouchAndIsCutAtTheEndOfThatFrame) {
    World world;
    Deaths deaths;
    Cuts cuts;
    // Held as a Ref rather than a reference, since the check after the cut asks whether the target
    // still exists.
    engine::Ref<DamageableSliceable> target = &MakeTarget({0, 0, 0});
    auto& knife = MakeKnife({-3, 0.5f, 0});
    world.Step(kFixedStep);
    SweepTo(world, knife, -1.5f);
    EXPECT_TRUE(deaths.targets.empty());
    // Health has to be read inside the death event; after the sweep the target is gone and can no
    // longer be asked.
    int healthAtDeath = 0;
    engine::Subscription atDeath = DamageableSliceable::OnDeathEvent.Subscribe(
        [&](DamageableSliceable& t) { healthAtDeath = t.Health(); });
    SweepTo(world, knife, 0);  // the touch: dead in the fixed step, cut at the frame's end
    ASSERT_EQ(deaths.targets.size(), 1u);
    EXPECT_EQ(healthAtDeath, DamageableSliceable::CurrentHealth_Sliced_Value);
    // The size is asserted, not merely expected, because the next lines index the first result.
    ASSERT_EQ(cuts.results.size(), 1u);
    EXPECT_FALSE(target);  // the original is gone, its halves stand in its place
    const engine::SliceResult& cut = cuts.results[0];
    ASSERT_TRUE(cut.wasCut);
    // The plane holds the blade (+y) and the sweep (+x): its normal is along z.
    EXPECT_NEAR(std::abs(cut.plane.normal.z), 1.0f, 1e-5f);
    for (const auto& half : {cut.negative, cut.positive}) {
        auto* piece = half->GetComponent<DamageableSliceable>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->Health(), DamageableSliceable::CurrentHealth_Sliced_Value);
        EXPECT_TRUE(half->GetComponent<SliceableObject>()->IsDead());
        // The halves carry the cooldown of the cut.
        EXPECT_GT(half->GetComponent<SliceableObject>()->timeToSlice, engine::Time::time());
    }
    // Sweeping back and forth through the halves never raises the death again.
    for (float x : {1.5f, 0.0f, -1.5f, 0.0f})
        SweepTo(world, knife, x);
    EXPECT_EQ(deaths.targets.size(), 1u);
}

// Each touch takes one health, so 3 goes to 2, then 1, and the third touch kills. The knife
// returns to x = -3 between touches so that every sweep to 0 enters the target anew.
TEST(Slicing, ATargetOfHealthThreeDiesAtTheThirdTouch) {
    World world;
    Deaths deaths;
    DamageableSliceable& target = MakeTarget({0, 0, 0}, 3);
    auto& knife = MakeKnife({-3, 0.5f, 0});
    world.Step(kFixedStep);
    for (int touch = 1; touch <= 3; ++touch) {
        SweepTo(world, knife, 0);
        EXPECT_EQ(deaths.targets.size(), touch == 3 ? 1u : 0u) << touch;
        // The third touch gets the target cut and replaced at the end of the frame, so the
        // reference may be read only after the first two.
        if (touch < 3) {
            EXPECT_EQ(target.Health(), 3 - touch);
        }
        SweepTo(world, knife, -3);
    }
}

// The target stands at x = 5, away from the resting knife, so the slice in this test comes from
// the direct call alone.
TEST(Slicing, AKnifeThatDidNotMoveGivesADegeneratePlaneAndNoVelocity) {
    World world;
    Cuts cuts;
    DamageableSliceable& target = MakeTarget({5, 0, 0});
    auto& knife = MakeKnife({0, 0.5f, 0});
    world.Step(kFixedStep);
    // After this second step the knife has stood in the same place for a whole frame, so there is
    // no sweep to span a plane with.
    world.Step(kFixedStep);
    const Orvo::Game::SliceData data = knife.GetSlicePlane(*target.Sliceable());
    EXPECT_EQ(data.slicePlane.normal, engine::Vector3{});
    // A zero normal is still a legal request: it finishes and raises the event, but with wasCut
    // false.
    target.Sliceable()->Slice(data.slicePlane, data.sliceID, {});
    world.Step(kFixedStep);
    ASSERT_EQ(cuts.results.size(), 1u);
    EXPECT_FALSE(cuts.results[0].wasCut);
    knife.transform().SetPosition({1, 0.5f, 0});
    // One unit moved in a step of no length has a direction but no usable speed; dividing by the
    // zero time would give an infinite velocity.
    world.Step(0);
    EXPECT_EQ(knife.Velocity(), engine::Vector3{});
    EXPECT_EQ(knife.MoveDirection(), (engine::Vector3{1, 0, 0}));
}

// Requests at given game times with given ids; which ones each kind of sliceable accepts.
TEST(Slicing, TheCooldownGuardsOfEachSliceableKind) {
    struct Request {
        float at;  // seconds of game time after the first
        int id;
    };
    struct Case {
        const char* kind;
        std::vector<Request> requests;
        std::vector<bool> accepted;
    };
    // With id 0 the waiting time alone decides: about 0.5 s for object and character, about 1 s
    // for timed. The third object request at 0.55 s restarts the wait, so 0.65 s is refused. With
    // other ids, an object needs both the wait and a new id: 8 is refused at 0.1 s, accepted at
    // 0.55 s and refused as a repeat at 1.2 s. Character and timed let a new id through at once
    // and refuse a repeated one.
    const std::vector<Case> cases = {
        {"object", {{0, 0}, {0.45f, 0}, {0.55f, 0}, {0.65f, 0}}, {true, false, true, false}},
        {"object", {{0, 7}, {0.1f, 8}, {0.55f, 8}, {1.2f, 8}}, {true, false, true, false}},
        {"character", {{0, 0}, {0.45f, 0}, {0.55f, 0}}, {true, false, true}},
        {"character", {{0, 7}, {0.1f, 7}, {0.2f, 8}}, {true, false, true}},
        {"timed", {{0, 0}, {0.95f, 0}, {1.05f, 0}}, {true, false, true}},
        {"timed", {{0, 3}, {0.1f, 4}, {0.2f, 4}}, {true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        World world;
        engine::GameObject& go = engine::GameObject::Create("Sliced");
        go.AddComponent<engine::MeshFilter>().SetSharedMesh(Crate());
        go.AddComponent<engine::MeshRenderer>();
        INoRepeatSliceable* sliceable = nullptr;
        if (std::string(c.kind) == "object")
            sliceable = &go.AddComponent<SliceableObject>();
        else if (std::string(c.kind) == "character")
            sliceable = &go.AddComponent<Orvo::Game::SliceableCharacter>();
        else
            sliceable = &go.AddComponent<Orvo::Game::TimedObjectSliceable>();
        // A cross-cast from the slicing interface to the engine component; the reference form
        // throws if the object is not an engine::Sliceable.
        auto& component = dynamic_cast<engine::Sliceable&>(*sliceable);
        // The cut data tells whether a request got through (the mesh work is not needed).
        int prepared = 0;
        engine::Subscription s = engine::Sliceable::sliceFinished.Subscribe(
            [&](engine::Sliceable& which, const engine::SliceResult&) {
                // The event is shared by all sliceables, so it is filtered by address.
                if (&which == &component) ++prepared;
            });
        world.Step(kFixedStep);
        const float start = engine::Time::time();
        std::vector<bool> accepted;
        for (const Request& r : c.requests) {
            // Game time advances in steps of 0.05 s. The small tolerance keeps rounding from
            // adding a step: 0.45 s is nine steps, and a sum slightly below it would otherwise run
            // on to 0.50 s, right at the limit under test.
            while (engine::Time::time() - start < r.at - 1e-4f)
                world.Step(0.05f);
            const int before = prepared;
            sliceable->Slice(engine::Plane({0, 0, 1}, engine::Vector3{5, 0, 5}), r.id, {});
            // Two steps without time let the request finish while the game clock, and with it the
            // cooldown, stays where it was.
            world.Step(0);
            world.Step(0);
            accepted.push_back(prepared > before);
        }
        EXPECT_EQ(accepted, c.accepted);
    }
}

TEST(Slicing, CooldownsStandStillWhileTheGameIsPaused) {
    World world;
    engine::GameObject& go = engine::GameObject::Create("Sliced");
    go.AddComponent<engine::MeshFilter>().SetSharedMesh(Crate());
    go.AddComponent<engine::MeshRenderer>();
    auto& sliceable = go.AddComponent<SliceableObject>();
    world.Step(kFixedStep);
    sliceable.Slice(engine::Plane({0, 0, 1}, engine::Vector3{5, 0, 5}), 0, {});
    // timeToSlice is a point in game time, not a remaining duration, so it can be compared with
    // Time::time() directly.
    const float until = sliceable.timeToSlice;
    engine::Time::SetTimeScale(0);
    world.Seconds(2);
    EXPECT_LT(engine::Time::time(), until);
    // The time scale is global, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

TEST(Slicing, APlaneSlicerWithoutASliceableDoesNothing) {
    World world;
    Cuts cuts;
    engine::GameObject& go = engine::GameObject::Create("Box");
    auto& slicer = go.AddComponent<Orvo::Game::SimplePlaneSlicer>();
    // The plane is supplied, which leaves the missing sliceable as the one reason for nothing to
    // happen.
    slicer.planeReference = &go.transform();
    slicer.PerformSlice();
    world.Step();
    EXPECT_TRUE(cuts.results.empty());
}
