#pragma once

#include <string_view>

// The level scenes of the built-in content: a rail laid with corners, the cart with its
// camera, the player, the saber and the proximity volume, sliceable crates beside the rail
// and the level-complete trigger at its end.
namespace Scenes {

inline constexpr int kCartLayer = 10;
inline constexpr int kTargetLayer = 11;
inline constexpr int kProximityLayer = 12;
// The template of a level's target: a crate of health 1 that can be cut.
inline constexpr std::string_view kLevelTarget = "LevelTarget";

struct LevelLayout {
    int corners = 4;  // turns of the rail, alternately right and left
    int targets = 8;  // crates spread evenly along the rail
};

// Builds a level into the scene being loaded (registers the target template when needed).
void BuildLevel(const LevelLayout& layout);

}  // namespace Scenes
