#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector.h"

class UIView;
namespace engine {
class Transform;
}
namespace Orvo::Data {
class UserData;
}
namespace Orvo::Game::Saber {
class SliceGameController;
}

// What the scripted player reads off the game: the screens, the running level, the player's
// record, the saved document and the analytics file.
namespace AutoplayReading {

// The view on top of the persistent canvas, whatever its state; null when none.
UIView* TopView();
// The screen centre of a widget (of a rect transform); the origin for anything else.
engine::Vector2 Centre(const engine::Transform* transform);
// The running level's controller; null outside a level.
Orvo::Game::Saber::SliceGameController* Level();
// The player's record; null before the game manager has one.
Orvo::Data::UserData* Record();
// The cart's share of the path in the running level; 0 outside a level.
float CartProgress();
std::string Percent(float share);
// The user record inside a saved document (an object of UUID to record text); null when none.
engine::Json SavedUserRecord(const engine::Json& all);
// The level events in the data folder's analytics file ("service event"), in order.
std::vector<std::string> LevelEvents();
// Whether the run's analytics file holds an event of this name.
bool HasAnalyticsEvent(const std::string& name);

}  // namespace AutoplayReading
