/*
 * Builds one transform tween from the component's fields and keeps its handle in tween_, through
 * which the later controls act. Start makes the tween only if there is no handle yet, while Play
 * and Restart make a new one when the old is no longer active. Rewind and Kill work on what is
 * there and build nothing.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

namespace engine {

Tween TweenAnimation::MakeTween(Transform& t) const {
    switch (animationType) {
        case TweenAnimationType::Move:
            return tween::Move(t, endValue, duration);
        case TweenAnimationType::LocalMove:
            return tween::LocalMove(t, endValue, duration);
        case TweenAnimationType::Scale:
            return tween::Scale(t, endValue, duration);
        case TweenAnimationType::Rotate:
            return tween::Rotate(t, endValue, duration, rotateMode);
        case TweenAnimationType::LocalRotate:
            return tween::LocalRotate(t, endValue, duration, rotateMode);
        case TweenAnimationType::PunchPosition:
            return tween::PunchPosition(t, endValue, duration, vibrato, elasticity);
        case TweenAnimationType::PunchScale:
            return tween::PunchScale(t, endValue, duration, vibrato, elasticity);
        case TweenAnimationType::PunchRotation:
            return tween::PunchRotation(t, endValue, duration, vibrato, elasticity);
    }
    return Tween();
}

void TweenAnimation::Make() {
    Transform& t = target ? *target : transform();
    tween_ = MakeTween(t);
    // Left Unset, the tween keeps the default ease it was given when it was created.
    if (ease != Ease::Unset) tween_.SetEase(ease);
    // The callbacks capture `this`, so the tween must not outlive the component; OnDestroy kills
    // it for that reason.
    tween_.SetDelay(delay)
        .SetLoops(loops, loopType)
        .SetRelative(isRelative)
        .SetUnscaled(ignoreTimeScale)
        .SetAutoKill(autoKill)
        .OnStart([this] { onStart.Raise(); })
        .OnPlay([this] { onPlay.Raise(); })
        .OnUpdate([this] { onUpdate.Raise(); })
        .OnStepComplete([this] { onStepComplete.Raise(); })
        .OnComplete([this] { onComplete.Raise(); })
        .OnRewind([this] { onRewind.Raise(); });
    if (!id.empty()) tween_.SetId(id);
    // A new tween is already playing, so it is paused here, before its first tween phase can move
    // it.
    if (!autoPlay) tween_.Pause();
}

void TweenAnimation::Start() {
    // A Play or Restart that came before Start has already filled the handle, and a second tween
    // would compete with the first.
    if (tween_.IsEmpty()) Make();
}

void TweenAnimation::Play() {
    if (!tween_.IsActive()) Make();
    tween_.Play();
}

void TweenAnimation::PlayNext() {
    for (auto* animation : gameObject().GetComponents<TweenAnimation>()) {
        // A killed or not yet made tween counts as playable, since Play makes it anew; an active
        // one is passed over while it plays or once it is complete.
        if (animation->tween_.IsActive() && !animation->Idle()) continue;
        animation->Play();
        return;
    }
}

void TweenAnimation::Restart() {
    if (!tween_.IsActive()) Make();
    tween_.Restart();
}

void TweenAnimation::Rewind() {
    tween_.Rewind();
}

void TweenAnimation::Kill() {
    tween_.Kill();
}

void TweenAnimation::OnDestroy() {
    tween_.Kill();
    tween_ = Tween();
}

}  // namespace engine
