#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/tween/Ease.h"

namespace engine {

namespace detail {
class TweenCore;
}

// The tween phase of the frame (this subsystem's LateUpdate, after the components'
// LateUpdate): every top-level tween moves by its frame time, in creation order. A tween
// created during the phase waits for the next one. Tweens whose target was destroyed are
// killed. When the engine goes, the remaining tweens are dropped without callbacks.
class TweenManager : public Subsystem {
public:
    // The running engine's manager; nullptr (with an error) when no engine runs.
    static TweenManager* Current();

    ~TweenManager() override;

    // Takes a new top-level tween; it first runs in the next tween phase.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    void LateUpdate() override;

    // Kills the top-level tweens `match` accepts (completing them first with `complete`);
    // returns how many.
    int Kill(const std::function<bool(const detail::TweenCore&)>& match, bool complete);
    bool Any(const std::function<bool(const detail::TweenCore&)>& match) const;
    int ActiveCount() const;

    Ease defaultEase = Ease::OutQuad;  // given to tweens created without an ease
    bool defaultAutoKill = true;

private:
    std::vector<std::shared_ptr<detail::TweenCore>> Live() const;

    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> added_;  // wait for the next phase
};

}  // namespace engine
