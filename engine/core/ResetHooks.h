#pragma once

#include <functional>

namespace engine {

// Hooks that put program-wide state (static events, caches of the whole run) back to how a
// fresh process has it. Modules register them; only the test fixture runs them, before and
// after each test. Safe to register during static initialisation.
void AddResetHook(std::function<void()> hook);
void RunResetHooks();

}  // namespace engine
