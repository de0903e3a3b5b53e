/*
 * Reads animator controllers from JSON and checks the result, the errors and the loading by
 * resource name. The text is parsed to a tree, FromJson builds the controller from it, and the
 * names of states and parameters end up as indices. One test takes a sound document through to a
 * running Animator, one feeds in a document full of faults and checks what is kept, and one loads
 * the sound document from a file. Behaviour types named in the JSON must be registered before the
 * document is read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AnimatorFixture.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"

using namespace animtest;
using engine::testing::World;

namespace {

// The name given to the reader comes back at the front of its messages, as in "Door.json:
// $.updateMode", which the fault test matches.
std::shared_ptr<AnimatorController> Read(std::string_view text) {
    auto json = ParseJson(text, "Door.json");
    EXPECT_TRUE(json.has_value());
    return AnimatorController::FromJson(JsonReader(*json, "Door.json"));
}

struct Offset : StateMachineBehaviour {
    std::string parameter = "Idle_Offset";
    float value = 0;
    // Both keys may be left out: a failed read is accepted when the key is absent, and the default
    // stays. A key that is present but cannot be read makes the result false.
    bool Read(const JsonReader& r) {
        bool ok = r.Read("parameter", parameter, false) || !r.Has("parameter");
        return ok && (r.Read("value", value, false) || !r.Has("value"));
    }
    // Runs on machine entry and so overrides the parameter's default: Speed is 2.5 in the document
    // but reads 1 after the first step.
    void OnStateMachineEnter(Animator& a, int) override { a.SetFloat(parameter, value); }
};

// Shut and the any-state list name states that come later in the text, so a destination can be
// resolved only after the states behind it are read.
constexpr std::string_view kDoor = R"({
  "name": "Door",
  "updateMode": "UnscaledTime",
  "parameters": [
    {"name": "IsOpen", "type": "Bool"},
    {"name": "Knock", "type": "Trigger"},
    {"name": "Speed", "type": "Float", "default": 2.5},
    {"name": "Count", "type": "Int", "default": 3}
  ],
  "layers": [{
    "name": "Base Layer",
    "defaultState": "Shut",
    "behaviours": [{"type": "JsonTestOffset", "parameter": "Speed", "value": 1}],
    "anyStateTransitions": [
      {"to": "Rattle", "conditions": [{"parameter": "Knock", "mode": "If"}],
       "canTransitionToSelf": false}
    ],
    "states": [
      {"name": "Shut", "loop": true,
       "transitions": [{"to": "Opening", "conditions": [{"parameter": "IsOpen", "mode": "If"}],
                        "duration": 0.1}]},
      {"name": "Opening", "length": 0.5, "speedParameter": "Speed",
       "events": [{"time": 0.5, "function": "Creak", "int": 2, "string": "loud"}],
       "transitions": [{"to": "Shut", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Rattle", "length": 0.2}
    ]
  }]
})";

}  // namespace

TEST(AnimatorControllerJson, ReadsEveryPartOfTheFormat) {
    RegisterStateMachineBehaviour<Offset>("JsonTestOffset");
    World world;
    auto c = Read(kDoor);
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->prepared());
    EXPECT_EQ(c->name, "Door");
    EXPECT_EQ(c->updateMode, AnimatorUpdateMode::UnscaledTime);
    ASSERT_EQ(c->parameters.size(), 4u);
    EXPECT_EQ(c->parameters[1].type, Type::Trigger);
    EXPECT_FLOAT_EQ(c->parameters[2].defaultFloat, 2.5f);
    EXPECT_EQ(c->parameters[3].defaultInt, 3);
    ASSERT_EQ(c->layers.size(), 1u);
    const auto& layer = c->layers[0];
    EXPECT_EQ(layer.defaultStateIndex, 0);
    ASSERT_EQ(layer.states.size(), 3u);
    const auto& opening = layer.states[1];
    EXPECT_FLOAT_EQ(opening.length, 0.5f);
    // Speed is the third parameter, so its name resolves to index 2.
    EXPECT_EQ(opening.speedParameterIndex, 2);
    ASSERT_EQ(opening.events.size(), 1u);
    EXPECT_EQ(opening.events[0].functionName, "Creak");
    EXPECT_EQ(opening.events[0].intParameter, 2);
    EXPECT_EQ(opening.events[0].stringParameter, "loud");
    EXPECT_EQ(opening.transitions[0].destinationIndex, 0);
    EXPECT_TRUE(opening.transitions[0].hasExitTime);
    EXPECT_FLOAT_EQ(layer.states[0].transitions[0].duration, 0.1f);
    EXPECT_FALSE(layer.anyStateTransitions[0].canTransitionToSelf);
    EXPECT_EQ(layer.states[2].length, 0.2f);
    EXPECT_FLOAT_EQ(layer.states[0].length, 1);  // the default length

    Animator& a = MakeAnimator(c);
    EXPECT_EQ(a.updateMode, AnimatorUpdateMode::UnscaledTime);
    world.Step();
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1);  // the behaviour's setting, on machine entry
    a.SetTrigger("Knock");
    world.Step();
    EXPECT_EQ(Current(a), "Rattle");
}

TEST(AnimatorControllerJson, FaultyEntriesAreDroppedWithErrorsThatNameThem) {
    World world;
    // Faults are handled in two ways. An entry that cannot be used is dropped, while a number out
    // of range moves to the nearest allowed value: length -2 becomes 0, event time 1.5 becomes 1
    // and duration -1 becomes 0. An unknown default state falls back to the first one.
    auto c = Read(R"({
      "name": "Broken",
      "updateMode": "Sideways",
      "parameters": [{"name": "Go", "type": "Bool"}, {"name": "Go", "type": "Int"},
                     {"type": "Float"}],
      "layers": [
        {"name": "Empty", "states": []},
        {"name": "Base Layer", "defaultState": "Nowhere", "states": [
          {"name": "A", "length": "long"},
          {"name": "A", "length": 1,
           "behaviours": [{"type": "NoSuchBehaviour"}],
           "transitions": [
             {"to": "Ghost"},
             {"to": "B", "conditions": [{"parameter": "Missing", "mode": "If"}]},
             {"to": "B", "conditions": [{"parameter": "Go", "mode": "Greater"}]},
             {"to": "B", "conditions": [{"parameter": "Go", "mode": "Sometimes"}]},
             {"to": "B", "duration": -1, "conditions": [{"parameter": "Go", "mode": "If"}]}
           ]},
          {"name": "B", "length": -2, "events": [{"time": 1.5, "function": "Late"}]},
          {"name": "B"}
        ]}
      ]
    })");
    ASSERT_TRUE(c);
    for (const char* text : {
             "Door.json: $.updateMode: expected an update mode",
             "Door.json: $.parameters[2].name: expected a string",
             "Door.json: $.layers[1].states[0].length: expected a number",
             "Door.json: $.layers[1].states[1].behaviours[0].type: expected a registered",
             "Door.json: $.layers[1].states[1].transitions[3].conditions[0].mode",
             "parameter 'Go': the name is used twice",
             "layer 'Empty': a layer needs at least one state",
             "default state 'Nowhere' is not a state of the layer",
             "state 'A' transition to 'Ghost': the destination is not a state",
             "condition on unknown parameter 'Missing'",
             "condition on 'Go' uses a mode its type does not allow",
             "duration must be a number of seconds of 0 or more",
             "state 'B': length must be a number of seconds of 0 or more",
             "event 'Late': time must be a normalized time from 0 to 1",
             "state 'B': the name is used twice",
         })
        EXPECT_TRUE(world.ExpectLog(LogType::Error, text)) << text;
    // Guards against follow-on errors. The first A is dropped for its length, so the second A is
    // no duplicate and adds no message.
    EXPECT_EQ(world.CountLogs(LogType::Error), 15) << "one error per fault";

    EXPECT_EQ(c->parameters.size(), 1u);
    // Empty is gone, so index 0 is now the layer that was second in the text. The messages still
    // count by position in the text, as in $.layers[1].
    ASSERT_EQ(c->layers.size(), 1u);
    const auto& layer = c->layers[0];
    ASSERT_EQ(layer.states.size(), 2u);  // the first "A" (bad length) and the second "B" go
    EXPECT_EQ(layer.states[0].length, 1);
    EXPECT_EQ(layer.states[1].length, 0);
    EXPECT_EQ(layer.states[1].events[0].time, 1);
    ASSERT_EQ(layer.states[0].transitions.size(), 1u);  // only the fixable one stays
    EXPECT_EQ(layer.states[0].transitions[0].duration, 0);
    EXPECT_EQ(layer.defaultStateIndex, 0);
}

TEST(AnimatorControllerJson, LoadsThroughResourcesOnce) {
    World world;
    std::string oldRoot = Resources::Root();
    auto folder = world.dataPath() / "Resources" / "Animators";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the load.
    std::ofstream(folder / "Door.json") << kDoor;
    RegisterStateMachineBehaviour<Offset>("JsonTestOffset");
    Resources::SetRoot(world.dataPath().string());
    auto first = Resources::Load<AnimatorController>("Animators/Door");
    auto second = Resources::Load<AnimatorController>("Animators/Door");
    auto missing = Resources::Load<AnimatorController>("Animators/NoSuchController");
    // Restored before the first ASSERT, which leaves the test on failure and would keep the
    // changed root for later tests.
    Resources::SetRoot(oldRoot);
    ASSERT_TRUE(first);
    // Compares pointers: the second load must return the same object, not an equal copy.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->layers[0].states.size(), 3u);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "NoSuchController"));
}
