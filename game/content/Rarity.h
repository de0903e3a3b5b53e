/*
 * Defines four rarity tiers and a name table indexed by tier value, so both keep one order.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvo::Libraries {

enum class Rarity : int { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };

inline constexpr std::array<std::string_view, 4> kRarityNames = {"Common", "Rare", "Epic",
                                                                 "Legendary"};

}  // namespace Orvo::Libraries
