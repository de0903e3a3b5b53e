/*
 * Passes renderer visibility callbacks on to the target's enabled state, ignoring an empty target;
 * Awake calls for the tracking.
 */
#include "framework/utils/EnabledWhileVisible.h"

namespace Brightforge::Utils {

void EnabledWhileVisible::Awake() {
    engine::RendererVisibility::Track();
}

void EnabledWhileVisible::OnBecameVisible() {
    if (target) target->SetEnabled(true);
}

void EnabledWhileVisible::OnBecameInvisible() {
    if (target) target->SetEnabled(false);
}

}  // namespace Brightforge::Utils
