/*
 * Collects callbacks and runs them in registration order, keeping them for later runs.
 */
#include "engine/core/ResetHooks.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

void AddResetHook(std::function<void()> hook) {
    Hooks().push_back(std::move(hook));
}

void RunResetHooks() {
    // A hook must not add hooks: growing the vector would invalidate this loop's iterators.
    for (auto& hook : Hooks())
        hook();
}

}  // namespace engine
