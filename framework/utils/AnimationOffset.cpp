/*
 * Puts a random float on an animator parameter, either when a component is enabled or when a state
 * machine is entered. Both paths share SetOffset, and the state machine variant can take its
 * parameter name and range from a controller file through Read.
 */
#include "framework/utils/AnimationOffset.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Assets::App::Scripts::Utils {
namespace {

void SetOffset(engine::Animator& animator, const std::string& parameter, engine::Vector2 range) {
    animator.SetFloat(parameter, engine::Random::Range(range.x, range.y));
}

}  // namespace

void AnimationOffset::OnEnable() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator) SetOffset(*animator, offsetParameter, offsetRange);
}

void StateMachineOffset::Register() {
    engine::RegisterStateMachineBehaviour<StateMachineOffset>("StateMachineOffset");
}

bool StateMachineOffset::Read(const engine::JsonReader& reader) {
    if (!reader.Read("offsetParameter", offsetParameter, false)) return false;
    // Starts from the current range, so a file without the field keeps the default.
    std::vector<float> range{offsetRange.x, offsetRange.y};
    if (!reader.Read("offsetRange", range, false)) return false;
    // The size is checked before indexing; a wrong count is reported and leaves offsetRange as it
    // was, though offsetParameter may already have been replaced.
    if (range.size() != 2) {
        reader["offsetRange"].Error("two numbers [x, y]");
        return false;
    }
    offsetRange = {range[0], range[1]};
    return true;
}

void StateMachineOffset::OnStateMachineEnter(engine::Animator& animator, int) {
    SetOffset(animator, offsetParameter, offsetRange);
}

}  // namespace Assets::App::Scripts::Utils
