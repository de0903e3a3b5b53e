/*
 * Checks two ways of putting a random value into a float parameter of an animator: a component
 * that does it when its object becomes active, and a controller behaviour that does it once the
 * state machine runs. Both tests register the behaviour type and then parse a controller from JSON
 * in which only the behaviour entry varies.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Json.h"
#include "engine/testing/World.h"
#include "framework/utils/AnimationOffset.h"

using namespace engine;
using namespace Assets::App::Scripts::Utils;
using engine::testing::World;

namespace {

std::shared_ptr<AnimatorController> Controller(const char* behaviour) {
    Json doc = Json::parse(std::string(R"({"name": "Idle",
        "parameters": [{"name": "Idle_Offset", "type": "Float"}, {"name": "Sway", "type": "Float"}],
        "layers": [{"name": "Base Layer", "behaviours": [)") +
                           behaviour + R"(], "states": [{"name": "Idle", "length": 1}]}]})");
    return AnimatorController::FromJson(JsonReader(doc, "Idle.json"));
}

}  // namespace

TEST(AnimationOffset, EnablingAndEnteringTheStateMachineSetARandomOffset) {
    StateMachineOffset::Register();
    World world;
    GameObject& go = GameObject::Create("Dancer");
    go.SetActive(false);
    auto& animator = go.AddComponent<Animator>();
    animator.SetRuntimeAnimatorController(
        Controller(R"({"type": "StateMachineOffset", "offsetParameter": "Sway",
                       "offsetRange": [5, 6]})"));
    auto& offset = go.AddComponent<AnimationOffset>();  // finds its object's animator
    // This range does not overlap the 5 to 6 of the controller's behaviour, so a value tells which
    // of the two wrote it.
    offset.offsetRange = {2, 3};

    for (int i = 0; i < 3; ++i) {
        go.SetActive(true);
        float value = animator.GetFloat("Idle_Offset");
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 3.0f);
        // Zero lies outside 2 to 3, so the next pass succeeds only if activation writes the
        // parameter again.
        animator.SetFloat("Idle_Offset", 0);
        go.SetActive(false);
    }
    go.SetActive(true);
    world.Frames(2);
    EXPECT_GE(animator.GetFloat("Sway"), 5.0f);
    EXPECT_LE(animator.GetFloat("Sway"), 6.0f);
}

TEST(AnimationOffset, StateMachineOffsetRefusesABadRange) {
    StateMachineOffset::Register();
    World world;
    auto controller = Controller(R"({"type": "StateMachineOffset", "offsetRange": [1]})");
    world.ExpectLog(LogType::Error, "offsetRange: expected two numbers");
    world.ExpectLog(LogType::Error, "valid settings of behaviour \"StateMachineOffset\"");
    ASSERT_TRUE(controller);
    // The rejected behaviour is dropped, while the controller and its layer still load.
    EXPECT_TRUE(controller->layers.at(0).behaviours.empty());
}
