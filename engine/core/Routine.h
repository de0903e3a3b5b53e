#pragma once

#include <any>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/RecyclingPool.h"

namespace engine {

class Routine;

// Waits a routine can co_await. Every wait suspends at least once: the "next frame",
// "seconds" and "until/while" waits resume in the routine phase of a later frame; the
// end-of-frame wait resumes in this frame's end-of-frame phase.
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds;
};  // scaled time: a time scale of 0 holds it
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, Realtime, Until, While, Child };

struct RoutineState;

struct RoutinePromiseBase {
    RoutinePromiseBase() = default;
    RoutinePromiseBase(const RoutinePromiseBase&) = delete;
    RoutinePromiseBase& operator=(const RoutinePromiseBase&) = delete;
    ~RoutinePromiseBase() {
        if (pendingChild) pendingChild.destroy();
    }

    // Frames come from a pool that reuses freed frames, so starting routines over and over
    // stops allocating after a warm-up.
    static void* operator new(std::size_t size) { return RecyclingPool::Allocate(size); }
    static void operator delete(void* frame) noexcept { RecyclingPool::Free(frame); }

    WaitKind waitKind = WaitKind::None;
    double waitAmount = 0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;   // the routine this one awaits
    std::coroutine_handle<> pendingChild;  // owned until the scheduler launches it
    std::any produced;                     // last value given with co_yield
    std::exception_ptr exception;
};

template <typename Wait>
struct WaitAwaiter {
    RoutinePromiseBase* promise;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};

}  // namespace detail

// A coroutine driven by the engine's frame loop. Start it with Component::StartRoutine.
// Inside, co_await one of the waits above, or another Routine (which then runs as a nested
// routine owned by the same component; the outer one resumes after it has finished).
// `co_yield value` records a produced value and waits one frame.
class Routine {
public:
    struct promise_type : detail::RoutinePromiseBase {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }

        auto await_transform(WaitForNextFrame) { return Set(detail::WaitKind::NextFrame, 0); }
        auto await_transform(WaitForEndOfFrame) { return Set(detail::WaitKind::EndOfFrame, 0); }
        auto await_transform(WaitForSeconds w) { return Set(detail::WaitKind::Seconds, w.seconds); }
        auto await_transform(WaitForSecondsRealtime w) {
            return Set(detail::WaitKind::Realtime, w.seconds);
        }
        auto await_transform(WaitUntil w) {
            condition = std::move(w.condition);
            return Set(detail::WaitKind::Until, 0);
        }
        auto await_transform(WaitWhile w) {
            condition = std::move(w.condition);
            return Set(detail::WaitKind::While, 0);
        }
        auto await_transform(Routine&& nested);

        template <typename T>
        auto yield_value(T&& value) {
            produced = std::forward<T>(value);
            return Set(detail::WaitKind::NextFrame, 0);
        }

    private:
        detail::WaitAwaiter<void> Set(detail::WaitKind kind, double amount) {
            waitKind = kind;
            waitAmount = amount;
            return {this};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    std::coroutine_handle<promise_type> handle_;
};

inline auto Routine::promise_type::await_transform(Routine&& nested) {
    pendingChild = nested.Release();
    return Set(detail::WaitKind::Child, 0);
}

// Handle of a started routine, for stopping it or asking whether it still runs. It keeps the
// routine's last produced value after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state)
        : state_(std::move(state)) {}

    bool IsRunning() const;
    // The last value the routine gave with co_yield (empty when none).
    const std::any& Produced() const;
    explicit operator bool() const { return IsRunning(); }
    void Reset() { state_.reset(); }

private:
    friend class RoutineScheduler;
    std::shared_ptr<detail::RoutineState> state_;
};

}  // namespace engine
