#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/TweenAnimation.h"

namespace Orvo::Tweening {

// Drives a list of designer-made tweens together: each operation is applied to every listed
// tween, in list order.
class TweenAnimationController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::TweenAnimation>> animations;

    // Lists the tweens of this object and its active children, replacing the list.
    void GetReferences();

    void Play();
    void PlayNext();
    void Restart();
    void Rewind();
    void Kill();

private:
    template <typename Op>
    void ForEach(Op op);
};

}  // namespace Orvo::Tweening
