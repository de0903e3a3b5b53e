#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Brightforge::UI {

// A loading spinner shown and hidden through its animator's "Active" bool.
class LoadingIcon : public engine::Behaviour {
public:
    static constexpr const char* ACTIVE_PARAM = "Active";

    void Awake() override { animator = GetComponent<engine::Animator>(); }
    void SetActive(bool isActive);

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace Brightforge::UI
