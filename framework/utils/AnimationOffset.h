#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/math/Vector.h"

namespace Assets::App::Scripts::Utils {

// Sets a random float in [offsetRange.x, offsetRange.y] on an animator's `offsetParameter`
// each time it is enabled, so copies of one animation do not move in step. Uses its own
// object's animator when `animator` is empty.
class AnimationOffset : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> animator;
    std::string offsetParameter = "Idle_Offset";
    engine::Vector2 offsetRange{0, 1};

    void OnEnable() override;
};

// The same random float, set on the animator whose state machine this behaviour sits on each
// time that state machine is entered. Controller files name it "StateMachineOffset", with
// optional "offsetParameter" (text) and "offsetRange" ([x, y]).
class StateMachineOffset : public engine::StateMachineBehaviour {
public:
    std::string offsetParameter = "Idle_Offset";
    engine::Vector2 offsetRange{0, 1};

    // Makes the type known to controller files.
    static void Register();
    bool Read(const engine::JsonReader& reader);
    void OnStateMachineEnter(engine::Animator& animator, int stateMachinePathHash) override;
};

}  // namespace Assets::App::Scripts::Utils
