/*
 * Routes animation events to handlers through a registry shared by the whole process and keyed by
 * component address. Handlers add and remove themselves over their lifetime, and Dispatch matches
 * them by name for each component of the target. The registry has no lock, so handlers and
 * dispatches must not run on several threads at once.
 */
#include "engine/anim/AnimationEvent.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
namespace {

// Handlers by owning component. Entries come and go with the handlers, so the registry holds
// nothing once every component is gone.
std::unordered_map<const Component*, std::vector<AnimationEventHandler*>>& Registry() {
    static std::unordered_map<const Component*, std::vector<AnimationEventHandler*>> registry;
    return registry;
}

}  // namespace

AnimationEventHandler::AnimationEventHandler(Component& owner, std::string name, Function function)
    : owner_(&owner), name_(std::move(name)), function_(std::move(function)) {
    Registry()[owner_].push_back(this);
}

AnimationEventHandler::AnimationEventHandler(Component& owner, std::string name,
                                             std::function<void()> function)
    : AnimationEventHandler(owner, std::move(name),
                            Function([f = std::move(function)](const AnimationEvent&) {
                                // The wrapper itself is never empty, so the check for an empty
                                // function in Dispatch does not catch a missing callback; this
                                // test does.
                                if (f) f();
                            })) {}

AnimationEventHandler::~AnimationEventHandler() {
    auto& registry = Registry();
    auto it = registry.find(owner_);
    if (it == registry.end()) return;
    auto& list = it->second;
    // std::remove keeps the order of the remaining handlers, which is the order they run in.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) registry.erase(it);
}

int AnimationEventHandler::Dispatch(const GameObject& target, const AnimationEvent& event) {
    // Collect first: a handler may add or destroy components, or unregister handlers.
    std::vector<std::pair<Ref<Component>, Function>> calls;
    auto& registry = Registry();
    for (const auto& component : target.components()) {
        if (component->IsDestroyMarked()) continue;
        auto it = registry.find(component.get());
        if (it == registry.end()) continue;
        // Copies each function, so the calls below need neither the handler lists nor their
        // iterators, which a running handler may invalidate.
        for (AnimationEventHandler* handler : it->second)
            if (handler->name_ == event.functionName && handler->function_)
                calls.emplace_back(Ref<Component>(component.get()), handler->function_);
    }
    for (auto& [owner, function] : calls) {
        // An earlier call in this loop may have destroyed the owner, so it is tested again just
        // before its function runs.
        if (!owner) continue;
        Engine::Guard([&] { function(event); });
    }
    return static_cast<int>(calls.size());
}

}  // namespace engine
