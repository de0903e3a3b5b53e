#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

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
