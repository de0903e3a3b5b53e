/*
 * Drives coroutines from launch to end. Launch runs a routine at once up to its first wait;
 * AfterResume then records that wait, launches an awaited child or destroys a finished frame;
 * RunPhase later asks Ready and resumes. The shared RoutineState outlives the coroutine frame, so
 * handles can still read status and produced value.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using detail::RoutineState;
using detail::RoutineStatus;
using detail::WaitKind;

bool RoutineHandle::IsRunning() const {
    return state_ && state_->status == RoutineStatus::Running;
}

const std::any& RoutineHandle::Produced() const {
    static const std::any none;
    return state_ ? state_->produced : none;
}

RoutineScheduler::~RoutineScheduler() {
    // Frames destroyed by Clear go to the pool's lists, so Release has to come after it to return
    // them to the heap.
    Clear();
    RecyclingPool::Release();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    auto handle = routine.Release();
    if (!handle) return {};
    return RoutineHandle(Launch(owner, handle));
}

std::shared_ptr<RoutineState> RoutineScheduler::Launch(
    Component& owner, std::coroutine_handle<Routine::promise_type> h) {
    auto state = std::allocate_shared<RoutineState>(RecyclingAllocator<RoutineState>());
    state->handle = h;
    state->owner = &owner;
    // Listed before its first resume, so a StopAll called from inside the routine already finds
    // it.
    routines_.push_back(state);
    Resume(state);
    return state;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // A running coroutine's frame must not be destroyed. While this flag is set StopState only
    // marks the routine, and AfterResume destroys the frame once control is back.
    state->resuming = true;
    state->handle.promise().waitKind = WaitKind::None;
    state->handle.resume();
    state->resuming = false;
    AfterResume(state);
}

void RoutineScheduler::AfterResume(const std::shared_ptr<RoutineState>& state) {
    auto& promise = state->handle.promise();
    // Copied out now, because the promise dies with the frame.
    if (promise.produced.has_value()) state->produced = promise.produced;
    if (state->status == RoutineStatus::Stopped) {
        StopState(*state);
        return;
    }
    if (state->handle.done()) {
        state->status = RoutineStatus::Finished;
        if (promise.exception) {
            auto error = promise.exception;
            promise.exception = nullptr;
            // Rethrown only to reach the message; the report gets the same exception_ptr.
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Debug::ReportUnhandled(error, e.what());
            } catch (...) {
                Debug::ReportUnhandled(error, "unknown exception in a routine");
            }
        }
        state->handle.destroy();
        state->handle = {};
        return;
    }
    // The parent takes its number before Launch gives the child one, so a phase checks the parent
    // first. A child that ends in the routine phase of frame 10 therefore lets its parent go on in
    // frame 11.
    state->waitSequence = nextWaitSequence_++;
    state->waitFrame = clock_.frameCount;
    state->waitStart = promise.waitKind == WaitKind::Realtime ? clock_.unscaledTime : clock_.time;
    if (promise.waitKind == WaitKind::Child) {
        // Emptying pendingChild hands the frame over to the child's state; otherwise the promise's
        // destructor would destroy it a second time. An empty Routine gives a null handle and no
        // child, which Ready treats as finished.
        auto h = std::coroutine_handle<Routine::promise_type>::from_address(
            std::exchange(promise.pendingChild, {}).address());
        state->child = h ? Launch(*state->owner, h) : nullptr;
    }
}

bool RoutineScheduler::Ready(const RoutineState& s, bool endOfFrame, std::uint64_t limit) const {
    if (s.status != RoutineStatus::Running || s.resuming || !s.handle) return false;
    if (s.waitSequence >= limit) return false;
    const auto& p = s.handle.promise();
    if (endOfFrame) return p.waitKind == WaitKind::EndOfFrame;
    // A wait begun in frame 10 is first considered in frame 11, even for zero seconds or a
    // condition that already holds.
    if (p.waitKind == WaitKind::EndOfFrame || clock_.frameCount <= s.waitFrame) return false;
    switch (p.waitKind) {
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            // A 0.5 s wait begun at 2.0 with frames 0.2 s apart ends at about 2.6. The next wait
            // counts from there, so overshoot adds up over a loop.
            return clock_.time - s.waitStart >= p.waitAmount;
        case WaitKind::Realtime:
            return clock_.unscaledTime - s.waitStart >= p.waitAmount;
        case WaitKind::Until:
            // An empty function counts as met, as calling it would throw.
            return !p.condition || p.condition();
        case WaitKind::While:
            return !p.condition || !p.condition();
        case WaitKind::Child:
            // A stopped child releases its parent just as a finished one does.
            return !s.child || s.child->status != RoutineStatus::Running;
        default:
            return true;
    }
}

void RoutineScheduler::RunPhase(bool endOfFrame) {
    std::uint64_t limit = nextWaitSequence_;
    // The phase's own list (reusing the last phase's capacity): routines started meanwhile
    // join routines_ and wait for a later phase.
    std::vector<std::shared_ptr<RoutineState>> snapshot = std::move(phaseList_);
    snapshot.assign(routines_.begin(), routines_.end());
    std::sort(snapshot.begin(), snapshot.end(),
              [](const auto& a, const auto& b) { return a->waitSequence < b->waitSequence; });
    for (auto& state : snapshot) {
        bool ready = false;
        // Ready calls the routine's own condition. If that throws a std::exception, only this
        // routine and its children stop, and the phase goes on with the rest.
        try {
            ready = Ready(*state, endOfFrame, limit);
        } catch (const std::exception& e) {
            Debug::ReportUnhandled(std::current_exception(), e.what());
            StopState(*state);
        }
        // The reference points into the snapshot, so it stays valid when a launch inside this call
        // grows routines_.
        if (ready) Resume(state);
    }
    snapshot.clear();
    phaseList_ = std::move(snapshot);
    Purge();
}

void RoutineScheduler::StopState(RoutineState& state) {
    if (state.status == RoutineStatus::Finished && !state.handle) return;
    // Set before the frame is destroyed, so that destructors of its locals that call Stop or
    // StopAll find it no longer running and do not destroy it again.
    state.status = RoutineStatus::Stopped;
    if (state.child) StopState(*state.child);
    if (!state.resuming && state.handle) {
        state.handle.destroy();
        state.handle = {};
    }
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (handle.state_ && handle.state_->status == RoutineStatus::Running) StopState(*handle.state_);
}

void RoutineScheduler::StopAll(const Component& owner) {
    // StopState leaves entries in routines_ for Purge to remove, so it does not disturb this loop.
    for (auto& s : routines_)
        if (s->owner == &owner && s->status == RoutineStatus::Running) StopState(*s);
}

void RoutineScheduler::Purge() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const auto& s) { return !s->handle && !s->resuming; }),
                    routines_.end());
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [](const auto& s) { return s->status == RoutineStatus::Running; }));
}

void RoutineScheduler::Clear() {
    for (auto& s : routines_)
        StopState(*s);
    // Handles held elsewhere keep their RoutineState alive and read it as not running.
    routines_.clear();
}

}  // namespace engine
