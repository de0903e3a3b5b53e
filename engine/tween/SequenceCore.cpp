/*
 * Places tweens and callbacks on a timeline, then drives them from a moving playhead. While the
 * sequence is open, the adding methods fill items_ and stretch duration_. Capture closes that
 * phase by fixing the sorted order_. Render then turns the sequence's share into seconds and picks
 * a direction by comparing with lastVisual_, which both drive methods update for the next call.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/Log.h"

namespace engine::detail {
namespace {

// Tolerance in seconds for comparing times, since share times duration can round to just beside an
// item's start.
constexpr double kEpsilon = 1e-6;

}  // namespace

bool SequenceCore::Open(const char* what) const {
    if (!started_ && active()) return true;
    Debug::LogError(std::string("Sequence: ") + what +
                    " after the sequence has started (or was killed) is ignored");
    return false;
}

// The delay moves the item but not lastStart_. With at = 2, a delay of 0.5 and 1 second of play,
// the item starts at 2.5, duration_ becomes at least 3.5, and a following Join begins at 2 and
// adds its own delay.
bool SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    if (!Open("adding a tween")) return false;
    const char* refusal = nullptr;
    if (!tween)
        refusal = "an empty tween";
    else if (tween.get() == this)
        refusal = "the sequence itself";
    else if (tween->nested())
        refusal = "a tween that is already in a sequence";
    else if (!tween->fresh() || !tween->active())
        refusal = "a tween that has already run or was killed";
    if (refusal) {
        Debug::LogError(std::string("Sequence: cannot add ") + refusal);
        return false;
    }
    // This must come before TotalDuration is read below, or an endless tween would make duration_
    // infinite.
    if (tween->Infinite()) {
        Debug::LogError("Sequence: a nested tween cannot loop forever; it plays one loop");
        tween->loops = 1;
    }
    at = std::isfinite(at) ? std::max(0.0, at) : 0.0;
    double start = at + std::max(0.0f, tween->delay);
    tween->AdoptBy(*this);
    items_.push_back({start, tween, nullptr});
    duration_ = std::max(duration_, start + tween->TotalDuration());
    lastStart_ = at;
    return true;
}

bool SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    if (!Open("adding a callback")) return false;
    at = std::isfinite(at) ? std::max(0.0, at) : 0.0;
    items_.push_back({at, nullptr, std::move(callback)});
    duration_ = std::max(duration_, at);
    return true;
}

void SequenceCore::AppendInterval(double seconds) {
    if (Open("adding an interval") && std::isfinite(seconds) && seconds > 0) duration_ += seconds;
}

void SequenceCore::PrependInterval(double seconds) {
    if (!Open("adding an interval") || !std::isfinite(seconds) || seconds <= 0) return;
    for (auto& item : items_)
        item.start += seconds;
    duration_ += seconds;
    lastStart_ += seconds;
}

// The stable sort keeps items with equal starts in the order they were added. Indices are sorted
// so that items_ itself stays as it is.
void SequenceCore::Capture() {
    started_ = true;
    order_.resize(items_.size());
    std::iota(order_.begin(), order_.end(), 0);
    std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
        return items_[a].start < items_[b].start;
    });
}

// When the playhead has not moved beyond the tolerance, visualForward decides. A first render at 0
// thus goes forward and can fire callbacks placed at 0.
void SequenceCore::Render(bool fire, bool visualForward) {
    double visual = VisualShare() * duration_;
    if (visual > lastVisual_ + kEpsilon || (visualForward && visual >= lastVisual_ - kEpsilon))
        DriveForward(visual, fire);
    else
        DriveBackward(visual, fire);
}

void SequenceCore::DriveForward(double visual, bool fire) {
    for (std::size_t index : order_) {
        Item& item = items_[index];
        if (item.start > visual + kEpsilon) break;
        // A callback fires when its start lies after lastVisual_ and up to visual. Moving from 1.0
        // to 1.5 fires one at 1.5 but not one at 1.0 again, unless passStart_ also admits the old
        // position.
        if (item.tween) {
            item.tween->DriveForwardTo(visual - item.start, fire);
        } else if (fire && (item.start > lastVisual_ + kEpsilon ||
                            (passStart_ && item.start >= lastVisual_ - kEpsilon))) {
            Fire(item.callback);
        }
        // Driving a tween or firing a callback can end this sequence, so the walk stops there and
        // leaves the playhead fields alone.
        if (!active()) return;
    }
    lastVisual_ = visual;
    passStart_ = false;
}

// Tweens starting after the playhead are visited too: at visual 1, one starting at 3 is clamped to
// 0, back at its own start.
void SequenceCore::DriveBackward(double visual, bool fire) {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Item& item = items_[*it];
        if (!item.tween) continue;
        item.tween->DriveBackwardTo(std::max(0.0, visual - item.start), fire);
        if (!active()) return;
    }
    lastVisual_ = visual;
    // Back at the start, callbacks at time 0 become due again for the next forward pass.
    passStart_ = visual <= kEpsilon;
}

void SequenceCore::KillNested() {
    for (auto& item : items_)
        if (item.tween) item.tween->Kill(false);
}

// Emptying each callback also releases whatever it captured.
void SequenceCore::SilenceNested() {
    for (auto& item : items_) {
        if (item.tween) item.tween->Silence();
        item.callback = nullptr;
    }
}

}  // namespace engine::detail
