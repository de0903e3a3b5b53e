#pragma once

#include <map>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Keeps an animator's states and parameters while its object is switched off and on: the
// snapshot taken when it is disabled is played back when it is enabled again.
class RehydrateAnimator : public engine::Behaviour {
public:
    void Start() override;
    void OnDisable() override;
    void OnEnable() override;
    void ResetInternalState();

private:
    struct Value {
        engine::AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };

    engine::Ref<engine::Animator> _animator;
    std::map<int, engine::AnimatorStateInfo> _stateInfoByLayer;
    std::map<int, Value> _parameterValues;  // by parameter name hash
};
