#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {

enum class TweenAnimationType {
    Move,
    LocalMove,
    Scale,
    Rotate,
    LocalRotate,
    PunchPosition,
    PunchScale,
    PunchRotation,
};

// A tween set up on an object by a designer: one transform tween with its settings, made
// when the component starts (or at the first control before that) and played at once with
// `autoPlay`. The tween is not auto-killed unless `autoKill`, so it can be replayed; it dies
// with the component. Its callbacks raise the events below.
class TweenAnimation : public Behaviour {
public:
    TweenAnimationType animationType = TweenAnimationType::Move;
    Ref<Transform> target;  // empty: the component's own transform
    Vector3 endValue;       // position, scale, Euler angles or punch
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;  // Unset: the engine's default ease
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    int vibrato = 10;
    float elasticity = 1;
    bool isRelative = false;
    bool ignoreTimeScale = false;
    std::string id;
    bool autoPlay = true;
    bool autoKill = false;

    Event<> onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind;

    // Plays the tween (made anew when it was killed).
    void Play();
    // Plays the first tween animation of this object, in component order, that is neither
    // playing nor complete.
    void PlayNext();
    void Restart();
    void Rewind();
    void Kill();

    const Tween& tween() const { return tween_; }

    void Start() override;
    void OnDestroy() override;

private:
    bool Idle() const { return !tween_.IsPlaying() && !tween_.IsComplete(); }
    void Make();
    Tween MakeTween(Transform& t) const;

    Tween tween_;
};

}  // namespace engine
