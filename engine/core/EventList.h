#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

// A designer-wired event list (a button's click, a toggle's value change, an event field of
// a scene component). Two kinds of listeners:
//   scene listeners  bound by the scene or template that built the object, for its whole life;
//                    a listener bound to an engine object is skipped once that object is gone
//   code listeners   added at run time; each is removed when its Subscription is reset
// Invoke calls the scene listeners in binding order, then the code listeners in subscription
// order (with the Event rules for listeners added or removed during the call).
template <typename... Args>
class EventList {
public:
    using Handler = std::function<void(Args...)>;

    // Scene listener calling `call(target, args...)`: a member function pointer or a callable
    // taking the target first.
    template <typename T, typename F>
    void Bind(T& target, F call) {
        Ref<T> ref(&target);
        sceneListeners_.push_back([ref, call](Args... args) {
            if (T* t = ref.Get()) std::invoke(call, *t, args...);
        });
    }
    // Scene listener that needs no target (it must not capture raw pointers to engine objects).
    void Bind(Handler call) { sceneListeners_.push_back(std::move(call)); }

    Subscription AddListener(Handler handler) {
        return codeListeners_.Subscribe(std::move(handler));
    }
    // Disconnects every code listener; scene listeners stay, as they belong to the scene.
    void RemoveAllListeners() { codeListeners_.Clear(); }

    void Invoke(Args... args) const {
        auto scene = sceneListeners_;  // a listener may bind more
        for (auto& listener : scene)
            listener(args...);
        codeListeners_.Raise(args...);
    }

    std::size_t GetPersistentEventCount() const { return sceneListeners_.size(); }
    std::size_t CodeListenerCount() const { return codeListeners_.Count(); }

private:
    std::vector<Handler> sceneListeners_;
    Event<Args...> codeListeners_;
};

}  // namespace engine
