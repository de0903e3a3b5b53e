#pragma once

#include <cstdint>

namespace Orvo::Data {

// The tutorial steps a player has done, as flags.
enum class TutorialProgress : std::int32_t {
    None = 0,
    BuildSaber = 1,
    SliceGameplay = 2,
    InventorySlots = 4,
};

// The number of TutorialProgress values, None included.
inline constexpr int kTutorialProgressValueCount = 4;

constexpr TutorialProgress operator|(TutorialProgress a, TutorialProgress b) {
    return static_cast<TutorialProgress>(static_cast<std::int32_t>(a) |
                                         static_cast<std::int32_t>(b));
}
constexpr TutorialProgress operator&(TutorialProgress a, TutorialProgress b) {
    return static_cast<TutorialProgress>(static_cast<std::int32_t>(a) &
                                         static_cast<std::int32_t>(b));
}
constexpr TutorialProgress& operator|=(TutorialProgress& a, TutorialProgress b) {
    return a = a | b;
}

}  // namespace Orvo::Data
