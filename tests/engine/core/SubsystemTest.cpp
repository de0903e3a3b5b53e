/*
 * Checks that a subsystem created from inside a running hook still gets that same hook in the
 * current frame. GetSubsystem creates the object on first request, the hooks report through
 * globals, and a World steps the engine frame by frame. The tests set those globals before they
 * step the World, since the hooks read them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

// The hooks write through this pointer without a null check, so it must point at a live log while
// a World that holds them steps.
std::vector<std::string>* g_log = nullptr;

struct Late : Subsystem {
    void FrameBegin() override { g_log->push_back("late begin"); }
    void Update() override { g_log->push_back("late update"); }
};

// Creates another subsystem from inside its first hook of a frame.
struct Maker : Subsystem {
    void FrameBegin() override {
        g_log->push_back("maker begin");
        Engine::Current().GetSubsystem<Late>();
    }
    void Update() override { g_log->push_back("maker update"); }
};

}  // namespace

TEST(Subsystem, OneCreatedInsideAHookJoinsTheFrameAfterTheOthers) {
    std::vector<std::string> log;
    g_log = &log;
    {
        World world;
        world.engine().GetSubsystem<Maker>();
        world.Step();
    }
    g_log = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"maker begin", "late begin", "maker update",
                                             "late update"}));
}

namespace {

enum class Phase { FrameBegin, FixedStep, Update, PreLateUpdate, LateUpdate, FrameEnd };
Phase g_spawnIn = Phase::FrameBegin;
// Indexed by the value of Phase, so its size has to match the number of enumerators.
int g_extraHooks[6] = {};

// Counts the hooks of the phase the spawner creates it in.
template <int N>
struct Extra : Subsystem {
    void Count(Phase p) {
        if (p == g_spawnIn) ++g_extraHooks[static_cast<int>(p)];
    }
    void FrameBegin() override { Count(Phase::FrameBegin); }
    void FixedStep(float) override { Count(Phase::FixedStep); }
    void Update() override { Count(Phase::Update); }
    void PreLateUpdate() override { Count(Phase::PreLateUpdate); }
    void LateUpdate() override { Count(Phase::LateUpdate); }
    void FrameEnd() override { Count(Phase::FrameEnd); }
};

// Creates nine subsystems (enough to move the list) inside one hook.
struct Spawner : Subsystem {
    template <int... N>
    static void Make(std::integer_sequence<int, N...>) {
        (Engine::Current().GetSubsystem<Extra<N>>(), ...);
    }
    void Spawn(Phase p) {
        // Runs again in the second step, where GetSubsystem hands back the nine existing objects;
        // hence the totals of 9 and then 18.
        if (p == g_spawnIn) Make(std::make_integer_sequence<int, 9>{});
    }
    void FrameBegin() override { Spawn(Phase::FrameBegin); }
    void FixedStep(float) override { Spawn(Phase::FixedStep); }
    void Update() override { Spawn(Phase::Update); }
    void PreLateUpdate() override { Spawn(Phase::PreLateUpdate); }
    void LateUpdate() override { Spawn(Phase::LateUpdate); }
    void FrameEnd() override { Spawn(Phase::FrameEnd); }
};

}  // namespace

TEST(Subsystem, OnesCreatedInsideEveryPhaseJoinThatPhase) {
    for (Phase phase : {Phase::FrameBegin, Phase::FixedStep, Phase::Update, Phase::PreLateUpdate,
                        Phase::LateUpdate, Phase::FrameEnd}) {
        SCOPED_TRACE(static_cast<int>(phase));
        g_spawnIn = phase;
        // The counters are global and would otherwise carry over from the previous round.
        std::fill(std::begin(g_extraHooks), std::end(g_extraHooks), 0);
        World world;
        world.engine().GetSubsystem<Spawner>();
        // The FixedStep round relies on one fixed step in this frame: a second one would add
        // another nine to the count.
        world.Step(0.02f);
        EXPECT_EQ(g_extraHooks[static_cast<int>(phase)], 9);
        world.Step(0.02f);
        EXPECT_EQ(g_extraHooks[static_cast<int>(phase)], 18);
    }
}
