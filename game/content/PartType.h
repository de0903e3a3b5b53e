#pragma once

#include <array>
#include <string_view>

namespace Orvo::Game::Saber {

// Kinds of saber part. The numeric order is the physical order along the finished saber, from
// the end cap (lowest) to the blade (highest); the part chain joins parts in this order. The
// order in which the workshop asks for parts is the parts library's build order instead.
enum class PartType : int { POMMEL = 0, GRIP = 1, CRYSTAL = 2, SWITCH = 3, EMITTER = 4 };

inline constexpr std::array<std::string_view, 5> kPartTypeNames = {"POMMEL", "GRIP", "CRYSTAL",
                                                                   "SWITCH", "EMITTER"};

}  // namespace Orvo::Game::Saber
