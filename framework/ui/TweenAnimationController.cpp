#include "framework/ui/TweenAnimationController.h"

#include "engine/core/GameObject.h"

namespace Orvo::Tweening {

void TweenAnimationController::GetReferences() {
    animations.clear();
    for (engine::TweenAnimation* a : GetComponentsInChildren<engine::TweenAnimation>())
        animations.emplace_back(a);
}

template <typename Op>
void TweenAnimationController::ForEach(Op op) {
    for (const engine::Ref<engine::TweenAnimation>& ref : animations)
        if (engine::TweenAnimation* a = ref.Get()) op(*a);
}

void TweenAnimationController::Play() {
    ForEach([](engine::TweenAnimation& a) { a.Play(); });
}

void TweenAnimationController::PlayNext() {
    ForEach([](engine::TweenAnimation& a) { a.PlayNext(); });
}

void TweenAnimationController::Restart() {
    ForEach([](engine::TweenAnimation& a) { a.Restart(); });
}

void TweenAnimationController::Rewind() {
    ForEach([](engine::TweenAnimation& a) { a.Rewind(); });
}

void TweenAnimationController::Kill() {
    ForEach([](engine::TweenAnimation& a) { a.Kill(); });
}

}  // namespace Orvo::Tweening
