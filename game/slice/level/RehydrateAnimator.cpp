/*
 * Saves an animator's layer states and parameter values into two maps on disable and writes them
 * back on enable. The animator reference is looked up once, in Start, and until then both handlers
 * leave without touching an animator. The maps hold one snapshot at most: they are emptied before
 * each save and after each replay.
 */
#include "game/slice/level/RehydrateAnimator.h"

#include "engine/core/GameObject.h"

using engine::AnimatorControllerParameterType;

void RehydrateAnimator::Start() {
    _animator = GetComponent<engine::Animator>();
}

void RehydrateAnimator::ResetInternalState() {
    _stateInfoByLayer.clear();
    _parameterValues.clear();
}

void RehydrateAnimator::OnDisable() {
    ResetInternalState();
    engine::Animator* animator = _animator.Get();
    if (!animator) return;
    for (int layer = 0; layer < animator->layerCount(); ++layer)
        _stateInfoByLayer[layer] = animator->GetCurrentAnimatorStateInfo(layer);
    for (int index = 0; index < animator->parameterCount(); ++index) {
        const engine::AnimatorControllerParameter* parameter = animator->GetParameter(index);
        if (!parameter) continue;
        Value value{parameter->type};
        switch (parameter->type) {
            case AnimatorControllerParameterType::Float:
                value.f = animator->GetFloat(parameter->nameHash);
                break;
            case AnimatorControllerParameterType::Int:
                value.i = animator->GetInteger(parameter->nameHash);
                break;
            // A trigger is read through GetBool just like a bool, so value.b records whether it
            // was still set at the moment of the disable.
            case AnimatorControllerParameterType::Bool:
            case AnimatorControllerParameterType::Trigger:
                value.b = animator->GetBool(parameter->nameHash);
                break;
        }
        _parameterValues[parameter->nameHash] = value;
    }
}

void RehydrateAnimator::OnEnable() {
    engine::Animator* animator = _animator.Get();
    // An enable that comes before Start finds no animator and returns here, with nothing saved to
    // replay.
    if (!animator) return;
    for (const auto& [layer, state] : _stateInfoByLayer)
        animator->Play(state.shortNameHash, layer, state.normalizedTime);
    for (const auto& [hash, value] : _parameterValues) {
        switch (value.type) {
            case AnimatorControllerParameterType::Float:
                animator->SetFloat(hash, value.f);
                break;
            case AnimatorControllerParameterType::Int:
                animator->SetInteger(hash, value.i);
                break;
            case AnimatorControllerParameterType::Bool:
                animator->SetBool(hash, value.b);
                break;
            case AnimatorControllerParameterType::Trigger:
                // A trigger saved as false is left alone, because SetTrigger takes no value and
                // would set it.
                if (value.b) animator->SetTrigger(hash);
                break;
        }
    }
    ResetInternalState();
}
