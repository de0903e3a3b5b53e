/*
 * Checks bursts of particles that fly to a target and raise a counter as they land. The helper
 * shares the gap between the counter's value and the wanted total over the particles, the
 * attractor moves them, each arrival adds one share, and the end of the flight sets the exact
 * total. PlayEffectFromPosition puts a copy of the template and a delay in front of this, while
 * AttractParticles starts with a system the test has filled itself. Several tests cut the flight
 * or the delay short and expect the same final total. The last two drive the attractor without a
 * helper.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"
#include "framework/ui/ParticleAttractor.h"
#include "framework/ui/TallyParticleHelper.h"

using namespace engine;
using Brightforge::UI::ITallyCounter;
using Brightforge::UI::ParticleAttractor;
using Brightforge::UI::TallyParticleHelper;
using engine::testing::World;

namespace {

// Keeps added shares and final sets in separate lists, so a test can tell what the arrivals did
// from the correction at the end. The animation flag is ignored and values change at once.
struct FakeCounter : ITallyCounter {
    float value = 0;
    std::vector<int> adds;
    std::vector<float> sets;
    float CurrentValue() const override { return value; }
    void SetTally(float v, bool) override {
        value = v;
        sets.push_back(v);
    }
    void AddToTally(int amount) override {
        value += static_cast<float>(amount);
        adds.push_back(amount);
    }
};

// Still particles that live long enough for any flight here.
void MakeStill(ParticleSystem& ps) {
    // With emission off and no start speed, particles come only from explicit Emit calls and any
    // movement is the attractor's doing. World space lets their positions be compared directly
    // with scene coordinates.
    ps.main.playOnAwake = false;
    ps.main.startSpeed = 0;
    ps.main.startLifetime = 20;
    ps.main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps.emission.enabled = false;
    ps.shape.enabled = false;
}

struct Rig {
    FakeCounter* counter;
    ParticleAttractor* attractor;
    ParticleSystem* particles;
    TallyParticleHelper* helper;
};

Rig MakeRig() {
    Rig r{};
    r.counter = &GameObject::Create("Counter").AddComponent<FakeCounter>();
    auto& target = GameObject::Create("Target");
    target.transform().SetPosition({0, 5, 0});
    r.attractor = &target.AddComponent<ParticleAttractor>();
    auto& templ = GameObject::Create("Template");
    r.particles = &templ.AddComponent<ParticleSystem>();
    MakeStill(*r.particles);
    r.helper = &GameObject::Create("Helper").AddComponent<TallyParticleHelper>();
    r.helper->tallyCounter = r.counter;
    r.helper->attractor = r.attractor;
    r.helper->tallyParticles = r.particles;
    return r;
}

// Finds every particle system in the scene except the template. A hand-made "Burst" system would
// be counted too, so this suits only tests that go through PlayEffectFromPosition.
std::vector<ParticleSystem*> Copies(const Rig& r) {
    std::vector<ParticleSystem*> out;
    for (ParticleSystem* ps : FindObjectsOfType<ParticleSystem>())
        if (ps != r.particles) out.push_back(ps);
    return out;
}

}  // namespace

TEST(TallyParticleHelper, EffectFliesACopyAndFillsTheCounterToTheTarget) {
    World world;
    Rig r = MakeRig();
    r.counter->value = 100;
    r.helper->SetColor(Color::red());
    // Ten particles share the 50 between 100 and 150, so each arrival should add 5. The 0.5 is the
    // delay in seconds before they start to move.
    r.helper->PlayEffectFromPosition(10, 150, 0.5f, {1, 0, 0});

    ASSERT_EQ(Copies(r).size(), 1u);
    ParticleSystem* copy = Copies(r).front();
    // The copy is filled during the call, before the delay begins, and the template itself emits
    // nothing.
    EXPECT_EQ(copy->particleCount(), 10);
    EXPECT_EQ(r.particles->particleCount(), 0);
    std::vector<Particle> live(10);
    copy->GetParticles(live);
    EXPECT_EQ(live[0].position, Vector3(1, 0, 0));
    EXPECT_EQ(live[0].startColor, Color::red());
    // Work is counted from the request and not from the first movement, so the delay is covered as
    // well.
    EXPECT_TRUE(r.helper->isWorking());

    world.Seconds(0.45f);  // still in the delay: nothing has moved
    EXPECT_TRUE(r.helper->isWorking());
    EXPECT_TRUE(r.counter->adds.empty());
    copy->GetParticles(live);
    EXPECT_EQ(live[3].position, Vector3(1, 0, 0));

    ASSERT_TRUE(world.FramesUntil([&] { return !r.helper->isWorking(); }, 120));
    EXPECT_EQ(r.counter->adds, std::vector<int>(10, 5));
    // The closing set happens even though ten adds of 5 have already brought the counter to 150.
    EXPECT_EQ(r.counter->sets, std::vector<float>{150});
    EXPECT_EQ(r.counter->value, 150);
    // The copy is looked for only after one more frame, which gives its removal time to take
    // effect.
    world.Step();
    EXPECT_TRUE(Copies(r).empty());
}

TEST(TallyParticleHelper, SharesAreRoundedAndTheEndCorrectsTheCounter) {
    struct Case {
        int emit, from, to, expired;
        int share;
    };
    // Shares are (to - from) / emit, rounded to the nearest whole number with halves going to the
    // even one. Four adds of 2 reach only 8 of 10 and four adds of 4 overshoot 14 with 16, so the
    // final set is what makes the total right in both directions.
    const Case cases[] = {
        {10, 100, 150, 3, 5},  // lost particles never arrive: 7 adds, then the correction
        {10, 0, 7, 0, 1},      // 0.7 rounds to 1: 10 over, corrected down
        {4, 0, 10, 0, 2},      // 2.5 rounds to the even 2
        {4, 0, 14, 0, 4},      // 3.5 rounds to the even 4
        {0, 3, 9, 0, 0},       // nothing to share over
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.emit) + " for " + std::to_string(c.from) + "->" +
                     std::to_string(c.to));
        World world;
        Rig r = MakeRig();
        r.counter->value = static_cast<float>(c.from);
        auto& go = GameObject::Create("Burst");
        auto& ps = go.AddComponent<ParticleSystem>();
        MakeStill(ps);
        // The case with a count of 0 still gets two live particles. Their arrivals must each add 0
        // and not divide by zero.
        ps.Emit(c.emit == 0 ? 2 : c.emit);
        std::vector<Particle> live(static_cast<std::size_t>(ps.particleCount()));
        ps.GetParticles(live);
        for (int i = 0; i < c.expired; ++i)
            live[static_cast<std::size_t>(i)].remainingLifetime = 0.2f;
        // GetParticles filled a separate vector, so the shortened lifetimes count only once
        // written back. At 0.2 s these particles die before they can reach the target.
        ps.SetParticles(live);

        int completed = 0, firstHits = 0;
        // The share is worked out from the count passed here, not from the particles alive: with 3
        // of 10 lost, the other 7 still add 5 each and reach 135 before the set to 150.
        r.helper->AttractParticles(
            c.emit, c.to, &ps, [&] { ++completed; }, [&] { ++firstHits; }, true);
        ASSERT_TRUE(world.FramesUntil([&] { return completed > 0; }, 120));
        const int arrived = static_cast<int>(live.size()) - c.expired;
        EXPECT_EQ(r.counter->adds, std::vector<int>(static_cast<std::size_t>(arrived), c.share));
        // The first-hit callback runs once per flight, however many particles land.
        EXPECT_EQ(firstHits, 1);
        EXPECT_EQ(r.counter->sets, std::vector<float>{static_cast<float>(c.to)});
        world.Step();
        EXPECT_FALSE(GameObject::Find("Burst"));
        // Checked again after a further frame, since removing the system must not complete the
        // flight a second time.
        EXPECT_EQ(completed, 1);
    }
}

TEST(TallyParticleHelper, WithoutAddToTallyOnlyTheEndSetsTheCounter) {
    World world;
    Rig r = MakeRig();
    auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    MakeStill(ps);
    ps.Emit(3);
    bool done = false;
    r.helper->AttractParticles(
        3, 30, &ps, [&] { done = true; }, nullptr, false);
    ASSERT_TRUE(world.FramesUntil([&] { return done; }, 120));
    // With the last argument false, arrivals leave the counter alone and it goes straight from 0
    // to 30 at the end.
    EXPECT_TRUE(r.counter->adds.empty());
    EXPECT_EQ(r.counter->value, 30);
}

TEST(TallyParticleHelper, MissingPartsWarnAndStillComplete) {
    struct Case {
        const char* missing;
        const char* warning;
        bool counterSet;
    };
    // A missing attractor or system still moves the counter to the total, because only the flight
    // is impossible. Without a counter there is nothing to set, yet the completion callback runs
    // all the same.
    const Case cases[] = {
        {"counter", "Helper has no tally counter. Aborting...", false},
        {"attractor", "Helper has a null attractor! Aborting...", true},
        {"system", "Helper has a null particle system to attract! Aborting...", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        World world;
        Rig r = MakeRig();
        auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
        MakeStill(ps);
        ps.Emit(4);
        if (std::string(c.missing) == "counter") r.helper->tallyCounter = nullptr;
        if (std::string(c.missing) == "attractor") r.helper->attractor = nullptr;
        ParticleSystem* system = std::string(c.missing) == "system" ? nullptr : &ps;
        int completed = 0;
        r.helper->AttractParticles(
            4, 40, system, [&] { ++completed; }, nullptr, true);
        // No frame has run since the call, so completion must happen inside it; a caller waiting
        // for the callback would otherwise hang.
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning));
        EXPECT_EQ(r.counter->sets, c.counterSet ? std::vector<float>{40} : std::vector<float>{});
        EXPECT_TRUE(r.counter->adds.empty());
        // Empty callbacks are allowed.
        r.helper->AttractParticles(4, 40, system, nullptr, nullptr, true);
        EXPECT_TRUE(world.ExpectLog(LogType::Warning, c.warning));
    }
}

TEST(TallyParticleHelper, EffectWithoutTemplateStillEndsAtTheTarget) {
    World world;
    Rig r = MakeRig();
    r.helper->tallyParticles = nullptr;
    r.helper->PlayEffectFromPosition(5, 25, 0.1f, {});
    // The missing template is not noticed until the delay is over, so the effect counts as working
    // first and the warning comes after 0.1 s.
    EXPECT_TRUE(r.helper->isWorking());
    world.Seconds(0.2f);
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "has a null particle system to attract!"));
    EXPECT_FALSE(r.helper->isWorking());
    EXPECT_EQ(r.counter->value, 25);
}

TEST(TallyParticleHelper, SeveralEffectsFlyAtOnceAndTheCountNeverGoesNegative) {
    World world;
    Rig r = MakeRig();
    // A decrement with nothing in flight must leave the count at zero. At -1, the next effect
    // would only bring it back to 0 and isWorking would be false during its flight.
    r.helper->DecrementActiveAttractions();
    EXPECT_FALSE(r.helper->isWorking());
    r.helper->PlayEffectFromPosition(4, 40, 0.1f, {});
    world.Seconds(0.5f);
    r.helper->PlayEffectFromPosition(4, 80, 0.1f, {2, 0, 0});
    // Both copies exist only if the first flight is still going 0.5 s after its request, so the
    // two effects really overlap.
    EXPECT_EQ(Copies(r).size(), 2u);
    ASSERT_TRUE(world.FramesUntil([&] { return r.counter->sets.size() == 1; }, 120));
    EXPECT_TRUE(r.helper->isWorking());  // the second is still in flight
    ASSERT_TRUE(world.FramesUntil([&] { return !r.helper->isWorking(); }, 120));
    EXPECT_EQ(r.counter->sets, (std::vector<float>{40, 80}));
    r.helper->DecrementActiveAttractions();
    EXPECT_FALSE(r.helper->isWorking());
}

TEST(TallyParticleHelper, DeactivatedAttractorEndsTheEffect) {
    World world;
    Rig r = MakeRig();
    r.helper->PlayEffectFromPosition(10, 100, 0, {});
    world.Seconds(0.3f);
    // Disabling only the component leaves the flight running.
    r.attractor->SetEnabled(false);
    world.Step();
    EXPECT_TRUE(r.helper->isWorking());
    // Deactivated while the component is off: the flight still finishes.
    r.attractor->gameObject().SetActive(false);
    // No frame runs after the deactivation: the flight has to finish inside SetActive, with the
    // counter at its total, because an inactive object would not carry it on.
    EXPECT_FALSE(r.helper->isWorking());
    EXPECT_EQ(r.counter->value, 100);
    world.Step();
    EXPECT_TRUE(Copies(r).empty());
    // A flight asked of an inactive attractor ends at once.
    r.helper->PlayEffectFromPosition(3, 130, 0, {});
    world.Step();
    EXPECT_FALSE(r.helper->isWorking());
    EXPECT_EQ(r.counter->value, 130);
}

TEST(TallyParticleHelper, RoutineStoppedDuringTheDelayStillEndsTheEffect) {
    // Deactivating and destroying the helper both cut off the delay, and either way the promised
    // total must reach the counter and the waiting copy must go.
    for (bool destroy : {false, true}) {
        World world;
        Rig r = MakeRig();
        r.counter->value = 10;
        r.helper->PlayEffectFromPosition(5, 60, 1.0f, {});
        world.Seconds(0.3f);
        ASSERT_EQ(Copies(r).size(), 1u);
        if (destroy)
            Destroy(&r.helper->gameObject());
        else
            r.helper->gameObject().SetActive(false);
        world.Step();
        // After destruction the helper can't be asked any more, so only the counter and the copies
        // are checked.
        if (!destroy) {
            EXPECT_FALSE(r.helper->isWorking());
        }
        EXPECT_EQ(r.counter->sets, std::vector<float>{60}) << destroy;
        EXPECT_TRUE(Copies(r).empty()) << destroy;
        world.Seconds(1.0f);
        // By now 1.3 s have passed, beyond the 1 s delay, so a routine that had survived would
        // have set the counter a second time.
        EXPECT_EQ(r.counter->sets.size(), 1u);
    }
}

TEST(ParticleAttractor, FlightFollowsTheCurveToTheStartingGoal) {
    World world;
    auto& target = GameObject::Create("Target");
    target.transform().SetPosition({0, 10, 0});
    auto& attractor = target.AddComponent<ParticleAttractor>();
    // The checks below need an exact path, with x staying 0 and y near 5 halfway to the goal at
    // 10.
    attractor.randomRange = 0;
    auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    MakeStill(ps);
    EmitParams params;
    params.position = Vector3::zero();
    params.randomSeed = 7;  // every particle starts with the same seed
    ps.Emit(params, 3);

    std::vector<std::pair<float, float>> collects;
    int finished = 0;
    // Each arrival reports the fraction collected so far and the total at the start, so three
    // particles give 1/3, 2/3 and 1, each with a total of 3.
    attractor.AttractSystem(
        &ps, [&](float ratio, float total) { collects.emplace_back(ratio, total); },
        [&] { ++finished; });
    std::vector<Particle> live(3);
    ps.GetParticles(live);
    EXPECT_EQ(live[0].randomSeed, 7u);  // taken seeds are raised and kept in the system
    EXPECT_EQ(live[1].randomSeed, 8u);
    EXPECT_EQ(live[2].randomSeed, 9u);

    target.transform().SetPosition({50, 0, 0});  // a later move is not followed
    world.Seconds(0.5f);
    ASSERT_EQ(ps.GetParticles(live), 3);
    EXPECT_NEAR(live[0].position.y, 5, 0.2f);
    // The target now stands at x = 50, so an x of exactly 0 shows that the goal was fixed when the
    // flight began.
    EXPECT_EQ(live[0].position.x, 0);
    ASSERT_TRUE(world.FramesUntil([&] { return finished > 0; }, 60));
    EXPECT_EQ(collects, (std::vector<std::pair<float, float>>{
                            {1.0f / 3, 3.0f}, {2.0f / 3, 3.0f}, {1.0f, 3.0f}}));
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_EQ(finished, 1);
}

TEST(ParticleAttractor, SystemWithoutParticlesFinishesAtOnce) {
    World world;
    auto& attractor = GameObject::Create("Target").AddComponent<ParticleAttractor>();
    auto& ps = GameObject::Create("Burst").AddComponent<ParticleSystem>();
    MakeStill(ps);
    int finished = 0;
    attractor.AttractSystem(&ps, nullptr, [&] { ++finished; });
    attractor.AttractSystem(nullptr, nullptr, [&] { ++finished; });
    // Both calls finish before returning, with no frame run, whether the system is empty or null.
    EXPECT_EQ(finished, 2);
    // Without callbacks the same early finish must have nothing to call and still get through the
    // next frame.
    attractor.AttractSystem(&ps, nullptr, nullptr);
    world.Step();
}
