#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ScratchVector.h"

namespace engine {

// Finds and calls event handlers on objects. A handler is a component of the object that
// implements `Handler` and is active and enabled. Handlers run guarded: an exception is
// logged and the next handler still runs.
class ExecuteEvents {
public:
    template <typename Handler>
    static bool HasHandler(const GameObject& go) {
        if (!go.activeInHierarchy()) return false;
        for (auto& c : go.components())
            if (dynamic_cast<Handler*>(c.get()) && Usable(*c)) return true;
        return false;
    }

    // Calls `call(handler)` on every handler of `go`; false when it has none.
    template <typename Handler, typename F>
    static bool Execute(GameObject* go, F&& call) {
        if (!go || !HasHandler<Handler>(*go)) return false;
        ScratchVector<Ref<Component>> handlers;
        for (auto& c : go->components())
            if (dynamic_cast<Handler*>(c.get()) && Usable(*c)) handlers->emplace_back(c.get());
        for (auto& ref : *handlers) {
            Component* c = ref.Get();
            if (!c || !Usable(*c)) continue;
            Engine::Guard([&] { call(dynamic_cast<Handler&>(*c)); });
        }
        return true;
    }

    // The first object from `go` up through its parents that has a handler.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
            if (HasHandler<Handler>(t->gameObject())) return &t->gameObject();
        return nullptr;
    }

    // Executes on GetEventHandler(go); returns the object that handled it.
    template <typename Handler, typename F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* target = GetEventHandler<Handler>(go);
        Execute<Handler>(target, call);
        return target;
    }

private:
    static bool Usable(const Component& c) {
        return !c.IsDestroyMarked() && (!c.IsBehaviour() || c.isActiveAndEnabled());
    }
};

}  // namespace engine
