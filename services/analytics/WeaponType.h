#pragma once

#include <array>
#include <string_view>

namespace Orvo::Game {

// The kinds of weapon the workshop builds; only Saber is built.
enum class WeaponType { Saber = 0, Blaster = 1 };

inline constexpr std::array<std::string_view, 2> kWeaponTypeNames = {"Saber", "Blaster"};

}  // namespace Orvo::Game
