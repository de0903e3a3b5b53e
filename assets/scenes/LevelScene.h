#pragma once

#include <string_view>

namespace Orvo::Game::Saber {
class SliceGameController;
}

// The level scenes of the built-in content: a rail laid with corners, the cart with its
// camera, the player, the saber and the proximity volume, sliceable crates beside the rail
// and the level-complete trigger at its end.
namespace Scenes {

inline constexpr int kCartLayer = 10;
inline constexpr int kTargetLayer = 11;
inline constexpr int kProximityLayer = 12;
// The template of a level's target: a crate of health 1 that can be cut.
inline constexpr std::string_view kLevelTarget = "LevelTarget";
// The template of a target's health bar.
inline constexpr std::string_view kTargetHealthbar = "TargetHealthbar";

struct LevelLayout {
    int corners = 4;  // turns of the rail, alternately right and left
    int targets = 8;  // crates spread evenly along the rail
};

// Builds a level into the scene being loaded (registers the target template when needed).
void BuildLevel(const LevelLayout& layout);

// The level's canvas of target health bars and their spawner: at each level initialisation
// every target of `controller` that carries a follower marker gets a bar. The crates carry
// none (at health 1 a bar would never show: it is hidden at full health and at death).
void BuildTargetHealthbars(Orvo::Game::Saber::SliceGameController& controller);

}  // namespace Scenes
