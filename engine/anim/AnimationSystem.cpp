/*
 * Hands each registered component the time step that fits it, once per fixed step and once per
 * frame. Both passes go through AdvanceAll, which also prunes dead references, so registering is
 * the one call a component makes here.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Advances the ones registered before the walk began, by index (components may register or
// be destroyed meanwhile), then drops the dead.
template <typename T, typename F>
void AdvanceAll(std::vector<Ref<T>>& list, F advance) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i)
        if (T* c = list[i].Get(); c && c->isActiveAndEnabled()) Engine::Guard([&] { advance(*c); });
    // Erasing waits until the walk is over, since removing entries earlier would shift the indices
    // and leave count too large.
    std::erase_if(list, [](const Ref<T>& ref) { return !ref; });
}

}  // namespace

void AnimationSystem::Register(Animator& animator) {
    animators_.emplace_back(animator);
}

void AnimationSystem::Register(Animation& animation) {
    animations_.emplace_back(animation);
}

void AnimationSystem::FixedStep(float dt) {
    AdvanceAll(animators_, [dt](Animator& a) {
        // The mode is tested on every pass, so changing updateMode needs no new registration.
        if (a.updateMode == AnimatorUpdateMode::AnimatePhysics) a.Advance(dt);
    });
}

void AnimationSystem::PreLateUpdate() {
    AdvanceAll(animators_, [](Animator& a) {
        if (a.updateMode == AnimatorUpdateMode::Normal)
            a.Advance(Time::deltaTime());
        else if (a.updateMode == AnimatorUpdateMode::UnscaledTime)
            a.Advance(Time::unscaledDeltaTime());
    });
    AdvanceAll(animations_, [](Animation& a) { a.Advance(Time::deltaTime()); });
}

}  // namespace engine
