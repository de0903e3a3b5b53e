#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Subsystem.h"

namespace engine {

class Animator;
class Animation;

// Advances the animators and legacy animations of the running engine, in the order they
// woke: Normal and UnscaledTime animators and every Animation after the routines and before
// the components' LateUpdate, AnimatePhysics animators in each fixed step. Only components
// that are enabled and active in the hierarchy move. Destroyed components drop out.
class AnimationSystem : public Subsystem {
public:
    void Register(Animator& animator);
    void Register(Animation& animation);

    void FixedStep(float dt) override;
    void PreLateUpdate() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<Animation>> animations_;
};

}  // namespace engine
