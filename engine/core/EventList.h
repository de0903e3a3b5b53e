#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// A designer-wired event list (a button's click, a toggle's value change, an event field of
// a scene component). Two kinds of listeners:
//   scene listeners  bound by the scene or template that built the object, for its whole life;
//                    a listener bound to an engine object is skipped once that object is gone
//   code listeners   added at run time; each is removed when its Subscription is reset
// Invoke calls the scene listeners in binding order, then the code listeners in subscription
// order, with the Event rules for listeners added or removed during the call: a scene
// listener added during the call waits for the next one, while a code listener added by a
// scene listener is called in this one. When a listener destroys the list (its owner), no
// further listener is called.
template <typename... Args>
class EventList {
public:
    using Handler = std::function<void(Args...)>;

    EventList() = default;
    EventList(const EventList&) = delete;
    EventList& operator=(const EventList&) = delete;
    ~EventList() { sceneListeners_.Clear(); }

    // Scene listener calling `call(target, args...)`: a member function pointer or a callable
    // taking the target first.
    template <typename T, typename F>
    void Bind(T& target, F call) {
        Ref<T> ref(&target);
        sceneListeners_.Add([ref, call](Args... args) {
            if (T* t = ref.Get()) std::invoke(call, *t, args...);
        });
    }
    // Scene listener that needs no target (it must not capture raw pointers to engine objects).
    void Bind(Handler call) { sceneListeners_.Add(std::move(call)); }

    Subscription AddListener(Handler handler) {
        return codeListeners_.Subscribe(std::move(handler));
    }
    // Disconnects every code listener; scene listeners stay, as they belong to the scene.
    void RemoveAllListeners() { codeListeners_.Clear(); }

    void Invoke(Args... args) const {
        // Held past the scene listeners, which may destroy this list.
        std::shared_ptr<const detail::HandlerList<Args...>> code = codeListeners_.list_;
        sceneListeners_.Call(args...);
        code->Call(args...);
    }

    std::size_t GetPersistentEventCount() const { return sceneListeners_.Count(); }
    std::size_t CodeListenerCount() const { return codeListeners_.Count(); }

private:
    detail::HandlerList<Args...> sceneListeners_;
    Event<Args...> codeListeners_;
};

}  // namespace engine
