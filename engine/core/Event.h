#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/ScratchVector.h"

namespace engine {

namespace detail {

// Shared state of one event: handlers in subscription order. Subscriptions hold it weakly,
// so an event may die before its subscriptions.
struct EventSlotBase {
    std::atomic<bool> alive{true};
};

class EventRegistry {
public:
    // Live handler count over every event (the test fixture's leak check).
    static std::atomic<long>& LiveHandlers();
};

}  // namespace detail

// Move-only token of one handler; resetting or destroying it removes exactly that handler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<void> owner, std::shared_ptr<detail::EventSlotBase> slot,
                 void (*remove)(const std::shared_ptr<void>&, detail::EventSlotBase*))
        : owner_(std::move(owner)), slot_(std::move(slot)), remove_(remove) {}
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            owner_ = std::move(o.owner_);
            slot_ = std::move(o.slot_);
            remove_ = o.remove_;
            o.remove_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (slot_ && slot_->alive.exchange(false)) {
            --detail::EventRegistry::LiveHandlers();
            if (auto owner = owner_.lock()) remove_(owner, slot_.get());
        }
        slot_.reset();
        owner_.reset();
    }
    bool Connected() const { return slot_ && slot_->alive; }
    explicit operator bool() const { return Connected(); }

private:
    std::weak_ptr<void> owner_;
    std::shared_ptr<detail::EventSlotBase> slot_;
    void (*remove_)(const std::shared_ptr<void>&, detail::EventSlotBase*) = nullptr;
};

// Synchronous event. Handlers run in subscription order over a snapshot: a handler removed
// during a raise is not called afterwards, one added is first called by the next raise.
// Raising from inside a handler is allowed. An exception from a handler ends the raise and
// reaches the raiser. The handler list is guarded by a lock that is never held while a
// handler runs, so an event may be raised from any thread (handlers then run on that thread).
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        {
            std::lock_guard lock(state_->mutex);
            state_->slots.push_back(slot);
        }
        ++detail::EventRegistry::LiveHandlers();
        return Subscription(std::weak_ptr<void>(state_), slot, &Remove);
    }

    void Raise(Args... args) const {
        ScratchVector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(state_->mutex);
            if (state_->slots.empty()) return;
            snapshot->assign(state_->slots.begin(), state_->slots.end());
        }
        for (auto& slot : *snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const {
        std::lock_guard lock(state_->mutex);
        return state_->slots.size();
    }

    // Drops every handler; their subscriptions read disconnected. Used when the event dies
    // and by the test fixture between tests.
    void Clear() {
        std::vector<std::shared_ptr<Slot>> slots;
        {
            std::lock_guard lock(state_->mutex);
            slots.swap(state_->slots);
        }
        for (auto& slot : slots) {
            if (slot->alive.exchange(false)) {
                --detail::EventRegistry::LiveHandlers();
            }
        }
    }

private:
    struct Slot : detail::EventSlotBase {
        Handler handler;
    };
    struct State {
        std::mutex mutex;
        std::vector<std::shared_ptr<Slot>> slots;
    };

    static void Remove(const std::shared_ptr<void>& owner, detail::EventSlotBase* slot) {
        auto* state = static_cast<State*>(owner.get());
        std::lock_guard lock(state->mutex);
        auto& slots = state->slots;
        for (auto it = slots.begin(); it != slots.end(); ++it) {
            if (it->get() == slot) {
                slots.erase(it);
                return;
            }
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
