#pragma once

#include "engine/core/Event.h"
#include "framework/ui/UIView.h"

// Steps shared by the screens that end or interrupt a level.
namespace Orvo::UI::ResultScreenRules {

// Clears the full-screen overlay for `view`: once it has shown when it is opening now
// (`slot`, a member of the caller, holds the one-shot subscription), otherwise at once when
// the overlay covers the screen and no fade runs.
void FadeInOnLoad(UIView& view, engine::Subscription& slot);
// Retry (and revive) answer only while the player owns a saber and has one equipped.
bool CanRetry();

}  // namespace Orvo::UI::ResultScreenRules
