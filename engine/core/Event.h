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

namespace detail {

// A list of handlers shared by an event and the raises in progress. Call walks a snapshot:
// a handler removed during the walk is not called afterwards, one added is first called by
// the next walk. Nothing of the list is touched once the walk has begun, so a handler may
// destroy the object that holds the list. The lock is never held while a handler runs.
template <typename... Args>
class HandlerList {
public:
    struct Slot : EventSlotBase {
        std::function<void(Args...)> handler;
    };

    std::shared_ptr<Slot> Add(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        std::lock_guard lock(mutex_);
        slots_.push_back(slot);
        return slot;
    }

    void Call(Args... args) const {
        ScratchVector<std::shared_ptr<Slot>> snapshot;
        {
            std::lock_guard lock(mutex_);
            if (slots_.empty()) return;
            snapshot->assign(slots_.begin(), slots_.end());
        }
        for (auto& slot : *snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }

    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return slots_.size();
    }

    void Remove(const EventSlotBase* slot) {
        std::lock_guard lock(mutex_);
        for (auto it = slots_.begin(); it != slots_.end(); ++it) {
            if (it->get() == slot) {
                slots_.erase(it);
                return;
            }
        }
    }

    // Drops every handler, marking each not alive; returns how many were alive.
    std::size_t Clear() {
        std::vector<std::shared_ptr<Slot>> slots;
        {
            std::lock_guard lock(mutex_);
            slots.swap(slots_);
        }
        std::size_t killed = 0;
        for (auto& slot : slots)
            killed += slot->alive.exchange(false) ? 1 : 0;
        return killed;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace detail

template <typename... Args>
class EventList;

// Synchronous event. Handlers run in subscription order over a snapshot: a handler removed
// during a raise is not called afterwards, one added is first called by the next raise.
// Raising from inside a handler is allowed, and so is destroying the event. An exception
// from a handler ends the raise and reaches the raiser. The handler list is guarded by a lock
// that is never held while a handler runs, so an event may be raised from any thread
// (handlers then run on that thread).
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : list_(std::make_shared<List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    Subscription Subscribe(Handler handler) {
        auto slot = list_->Add(std::move(handler));
        ++detail::EventRegistry::LiveHandlers();
        return Subscription(std::weak_ptr<void>(list_), slot, &Remove);
    }

    void Raise(Args... args) const { list_->Call(args...); }
    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }

    bool Empty() const { return Count() == 0; }
    std::size_t Count() const { return list_->Count(); }

    // Drops every handler; their subscriptions read disconnected. Used when the event dies
    // and by the test fixture between tests.
    void Clear() { detail::EventRegistry::LiveHandlers() -= static_cast<long>(list_->Clear()); }

private:
    using List = detail::HandlerList<Args...>;
    friend class EventList<Args...>;

    static void Remove(const std::shared_ptr<void>& owner, detail::EventSlotBase* slot) {
        static_cast<List*>(owner.get())->Remove(slot);
    }

    std::shared_ptr<List> list_;
};

}  // namespace engine
