#include "engine/core/Event.h"

namespace engine::detail {

std::atomic<long>& EventRegistry::LiveHandlers() {
    static std::atomic<long> count{0};
    return count;
}

}  // namespace engine::detail
