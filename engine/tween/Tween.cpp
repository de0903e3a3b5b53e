/*
 * Forwards calls on Tween and Sequence handles to the shared core that holds the tween's state.
 * Setters pass through Settable and playback controls through Controllable, which return the core
 * when the call is allowed and nullptr when it must be ignored. Reads go to the core directly.
 * Sequence building passes through Building to SequenceCore, which makes its own checks. Setters
 * and building methods return the handle even when refused, so a chain of calls carries on.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tweener.h"

namespace engine {
namespace {

// id() returns a reference, so an empty handle needs a string that outlives the call.
const std::string kNoId;

}  // namespace

// An empty handle or a killed tween gives nullptr silently; the warning is for a live tween whose
// timeline is fixed. A sequence computes its duration from a nested tween's delay and loops when
// it is added, so changing them afterwards would put the two out of step. Other settings pass
// `timeline` as false and stay open while the tween runs or is nested.
template <typename Self>
detail::TweenCore* TweenControls<Self>::Settable(bool timeline, const char* what) {
    if (!core_ || !core_->active()) return nullptr;
    if (timeline && (!core_->fresh() || core_->nested())) {
        Debug::LogWarning(std::string("Tween: ") + what +
                          " is fixed once the tween has started or joined a sequence");
        return nullptr;
    }
    return core_.get();
}

// The sequence sets the place of its nested tweens as it plays, so moving or killing one through
// its own handle would work against it. `what` names the refused call in the warning.
template <typename Self>
detail::TweenCore* TweenControls<Self>::Controllable(const char* what) {
    if (!core_ || !core_->active()) return nullptr;
    if (core_->nested()) {
        Debug::LogWarning(std::string("Tween: ") + what +
                          " on a tween inside a sequence is ignored; control the sequence");
        return nullptr;
    }
    return core_.get();
}

template <typename Self>
Self& TweenControls<Self>::SetId(std::string id) {
    if (auto* c = Settable(false, "SetId")) c->id = std::move(id);
    return self();
}

// Stores the object's id beside the string id, so a tween can carry both. hasObjectId records that
// one was set, so no value of objectId has to mean "none".
template <typename Self>
Self& TweenControls<Self>::SetId(const Object& id) {
    if (auto* c = Settable(false, "SetId")) {
        c->objectId = id.Id();
        c->hasObjectId = true;
    }
    return self();
}

template <typename Self>
Self& TweenControls<Self>::SetTarget(const Object& target) {
    if (auto* c = Settable(false, "SetTarget")) c->SetTarget(target);
    return self();
}

// Negative, infinite and NaN delays become 0, so start times computed from the delay stay finite.
template <typename Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
    if (auto* c = Settable(true, "SetDelay"))
        c->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
    return self();
}

// Every negative count is stored as -1, the endless marker: SetLoops(-3) and SetLoops(-1) give the
// same tween.
template <typename Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
    if (auto* c = Settable(true, "SetLoops")) {
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return self();
}

template <typename Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
    if (auto* c = Settable(false, "SetAutoKill")) c->autoKill = autoKill;
    return self();
}

template <typename Self>
Self& TweenControls<Self>::SetUnscaled(bool unscaled) {
    if (auto* c = Settable(false, "SetUnscaled")) c->unscaled = unscaled;
    return self();
}

// The member pointer selects which callback slot of the core to fill, so the On... setters share
// one check. Assigning replaces the earlier callback: a second OnComplete drops the first.
template <typename Self>
Self& TweenControls<Self>::SetCallback(Callback detail::TweenCore::*member, Callback callback) {
    if (auto* c = Settable(false, "a callback")) c->*member = std::move(callback);
    return self();
}
template <typename Self>
Self& TweenControls<Self>::OnStart(Callback callback) {
    return SetCallback(&detail::TweenCore::onStart, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnPlay(Callback callback) {
    return SetCallback(&detail::TweenCore::onPlay, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnUpdate(Callback callback) {
    return SetCallback(&detail::TweenCore::onUpdate, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnStepComplete(Callback callback) {
    return SetCallback(&detail::TweenCore::onStepComplete, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnComplete(Callback callback) {
    return SetCallback(&detail::TweenCore::onComplete, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnKill(Callback callback) {
    return SetCallback(&detail::TweenCore::onKill, std::move(callback));
}
template <typename Self>
Self& TweenControls<Self>::OnRewind(Callback callback) {
    return SetCallback(&detail::TweenCore::onRewind, std::move(callback));
}

template <typename Self>
void TweenControls<Self>::Play() {
    if (auto* c = Controllable("Play")) c->Play();
}
template <typename Self>
void TweenControls<Self>::Pause() {
    if (auto* c = Controllable("Pause")) c->Pause();
}
template <typename Self>
void TweenControls<Self>::PlayForward() {
    if (auto* c = Controllable("PlayForward")) c->PlayForward();
}
template <typename Self>
void TweenControls<Self>::PlayBackwards() {
    if (auto* c = Controllable("PlayBackwards")) c->PlayBackwards();
}
template <typename Self>
void TweenControls<Self>::Restart(bool includeDelay) {
    if (auto* c = Controllable("Restart")) c->Restart(includeDelay);
}
template <typename Self>
void TweenControls<Self>::Rewind(bool includeDelay) {
    if (auto* c = Controllable("Rewind")) c->Rewind(includeDelay);
}
template <typename Self>
void TweenControls<Self>::Complete(bool withCallbacks) {
    if (auto* c = Controllable("Complete")) c->Complete(withCallbacks);
}
// NaN and infinite positions go to 0, the start.
template <typename Self>
void TweenControls<Self>::Goto(float position, bool andPlay) {
    if (auto* c = Controllable("Goto")) c->Goto(std::isfinite(position) ? position : 0, andPlay);
}
// The handle keeps its core after the kill; later calls find it inactive and do nothing.
template <typename Self>
void TweenControls<Self>::Kill(bool complete) {
    if (auto* c = Controllable("Kill")) c->Kill(complete);
}

// The reads from here on skip Settable and Controllable, so they also answer for a tween nested in
// a sequence, without a warning. An empty handle reads as false, 0 or an empty string.
template <typename Self>
bool TweenControls<Self>::IsActive() const {
    return core_ && core_->active();
}
template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    return core_ && core_->playing();
}
template <typename Self>
bool TweenControls<Self>::IsComplete() const {
    return core_ && core_->complete();
}
template <typename Self>
bool TweenControls<Self>::IsBackwards() const {
    return core_ && core_->backwards();
}
template <typename Self>
float TweenControls<Self>::Elapsed(bool includeLoops) const {
    return core_ ? static_cast<float>(core_->Elapsed(includeLoops)) : 0.0f;
}
template <typename Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0;
    return static_cast<float>(includeLoops ? core_->TotalDuration() : core_->LoopDuration());
}
template <typename Self>
int TweenControls<Self>::CompletedLoops() const {
    return core_ ? core_->CompletedLoops() : 0;
}
template <typename Self>
int TweenControls<Self>::Loops() const {
    return core_ ? core_->LoopCount() : 0;
}
template <typename Self>
float TweenControls<Self>::Delay() const {
    return core_ ? core_->delay : 0.0f;
}
template <typename Self>
const std::string& TweenControls<Self>::id() const {
    return core_ ? core_->id : kNoId;
}

// The member templates are defined in this source file, and the header declares these two
// instantiations extern, so other sources link against the code generated here. A further handle
// type built on TweenControls needs its own line here and in the header.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// ------------------------------------------------------------------ Tween

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto* c = Settable(false, "SetEase")) {
        // A Sequence converts to a Tween sharing the same core, so the core behind this handle
        // need not be a Tweener; the cast finds out.
        if (auto* t = dynamic_cast<detail::Tweener*>(c)) {
            // INTERNAL_Custom means nothing without a curve, and this overload has none to offer,
            // so it falls back to Linear.
            t->ease = ease == Ease::INTERNAL_Custom ? Ease::Linear : ease;
            t->overshootOrAmplitude = overshootOrAmplitude;
            t->period = period;
            // Drops the curve of an earlier SetEase, which the new ease replaces.
            t->curve.reset();
        } else {
            Debug::LogWarning("Tween: SetEase on a sequence is ignored; sequences play linearly");
        }
    }
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto* c = Settable(false, "SetEase")) {
        if (auto* t = dynamic_cast<detail::Tweener*>(c)) {
            // The ease and the curve are set together, since this value tells the tween to read
            // its curve. Overshoot and period keep their earlier values.
            t->ease = Ease::INTERNAL_Custom;
            t->curve = curve;
        } else {
            Debug::LogWarning("Tween: SetEase on a sequence is ignored; sequences play linearly");
        }
    }
    return *this;
}

// Counts as a timeline setting, so it must be called before the tween starts or joins a sequence.
// On a sequence's core the cast fails and nothing changes.
Tween& Tween::SetRelative(bool relative) {
    if (auto* c = Settable(true, "SetRelative"))
        if (auto* t = dynamic_cast<detail::Tweener*>(c)) t->relative = relative;
    return *this;
}

// ------------------------------------------------------------------ Sequence

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : TweenControls(std::move(core)) {}

// The static_cast relies on the constructor accepting a SequenceCore and nothing else. Whether the
// sequence has already started is left to SequenceCore, which logs the refusal; an empty or killed
// handle is ignored silently.
detail::SequenceCore* Sequence::Building() const {
    return core_ && core_->active() ? static_cast<detail::SequenceCore*>(core_.get()) : nullptr;
}

// An empty Tween passes a null core on, which SequenceCore::Insert refuses with a logged error.
Sequence& Sequence::Append(const Tween& tween) {
    if (auto* s = Building()) s->Append(tween.core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* s = Building()) s->Join(tween.core());
    return *this;
}

// A negative or non-finite position is placed at 0 by SequenceCore.
Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* s = Building()) s->Insert(atPosition, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* s = Building()) s->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* s = Building()) s->PrependInterval(seconds);
    return *this;
}

// The current duration is the end of the timeline, and a callback takes no time there. After one 2
// second tween the callback sits at 2, and the next appended tween also starts at 2. Join still
// refers to the last placed tween, not to the callback.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* s = Building()) s->InsertCallback(s->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> callback) {
    if (auto* s = Building()) s->InsertCallback(atPosition, std::move(callback));
    return *this;
}

}  // namespace engine
