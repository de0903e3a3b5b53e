/*
 * Press arms the state, Tick accumulates time and fires once, and Release turns fired_ into the
 * outcome and disarms.
 */
#include "engine/ui/HoldOrTap.h"

#include "engine/math/Mathf.h"

namespace engine {

void HoldOrTap::Press() {
    holding_ = true;
    fired_ = false;
    holdTime_ = 0;
}

HoldOrTap::Outcome HoldOrTap::Release() {
    if (!holding_) return Outcome::None;
    Outcome outcome = fired_ ? Outcome::Held : Outcome::Tap;
    // fired_ is left as it is, so DidHold still answers for the last press until the next Press or
    // Reset.
    holding_ = false;
    holdTime_ = 0;
    return outcome;
}

bool HoldOrTap::Tick(float dt) {
    if (!holding_) return false;
    holdTime_ += dt;
    if (fired_ || holdTime_ <= holdTimeRequired) return false;
    holdTime_ = 0;
    fired_ = true;
    return true;
}

void HoldOrTap::Reset() {
    holding_ = fired_ = false;
    holdTime_ = 0;
}

float HoldOrTap::Progress() const {
    if (holdTimeRequired <= 0) return 1;
    return Mathf::Clamp01(holdTime_ / holdTimeRequired);
}

}  // namespace engine
