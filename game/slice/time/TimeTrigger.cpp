/*
 * Adds itself to the time manager's list on enable and leaves it on disable, doing nothing without
 * a manager.
 */
#include "game/slice/time/TimeTrigger.h"

#include "game/slice/time/TimeManager.h"

namespace Orvo::Game::GameTime {

void TimeTrigger::OnEnable() {
    if (TimeManager* manager = TimeManager::Instance()) manager->AddTrigger(*this);
}

void TimeTrigger::OnDisable() {
    if (TimeManager* manager = TimeManager::Instance()) manager->RemoveTrigger(*this);
}

}  // namespace Orvo::Game::GameTime
