#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ResetHooks.h"

namespace engine {

// The live instances of T that entered themselves (usually when they wake) and have not left
// (usually when destroyed); entries of destroyed objects read null until they are pruned.
// Emptied by the reset hooks, so each test starts with none. Meant as a static member.
template <typename T>
class LiveRegistry {
public:
    LiveRegistry() {
        AddResetHook([this] { entries.clear(); });
    }
    LiveRegistry(const LiveRegistry&) = delete;
    LiveRegistry& operator=(const LiveRegistry&) = delete;

    const std::vector<Ref<T>>& All() const { return entries; }
    void Enter(T& item) { entries.emplace_back(&item); }
    // Drops `item` and every entry whose object is gone.
    void Leave(const T& item) {
        std::erase_if(entries,
                      [&item](const Ref<T>& entry) { return !entry || entry.Get() == &item; });
    }

private:
    std::vector<Ref<T>> entries;
};

}  // namespace engine
