/*
 * Tracks which saber parts lie in each tray and slides all trays together by a fixed offset per
 * swipe. A swipe first passes its range and IsMoving checks, then changes the position index, and
 * MoveBy raises OnStart and animates. The two events are static, so a listener hears every
 * conveyor.
 */
#include "game/workshop/WorkshopConveyor.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/saber/SaberPart.h"

namespace Orvo::Game::Saber {

void WorkshopTray::OnTriggerEnter(engine::Collider& other) {
    SaberPart* part = other.gameObject().GetComponentInParent<SaberPart>();
    if (!part) return;
    if (std::find(parts.begin(), parts.end(), engine::Ref<SaberPart>(part)) == parts.end())
        parts.emplace_back(part);
}

void WorkshopTray::OnTriggerExit(engine::Collider& other) {
    SaberPart* part = other.gameObject().GetComponentInParent<SaberPart>();
    if (!part) return;
    auto listed = std::find(parts.begin(), parts.end(), engine::Ref<SaberPart>(part));
    if (listed != parts.end()) parts.erase(listed);
}

void WorkshopConveyor::Awake() {
    workshopTrays.clear();
    for (WorkshopTray* tray : gameObject().GetComponentsInChildren<WorkshopTray>(true))
        workshopTrays.emplace_back(tray);
}

void WorkshopConveyor::OnSwipeDown() {
    // The cast to int matters when there are no trays: the limit becomes 0 - 1 = -1 and the swipe
    // is refused, where unsigned arithmetic would wrap to a huge number. With 3 trays the last
    // position is 2.
    if (position >= static_cast<int>(workshopTrays.size()) - 1 || IsMoving()) return;
    ++position;
    MoveBy(distance);
}

void WorkshopConveyor::OnSwipeUp() {
    if (position == 0 || IsMoving()) return;
    --position;
    MoveBy(-distance);
}

void WorkshopConveyor::MoveBy(engine::Vector3 d) {
    // Listeners already see the new Position() here, although the trays have not begun to move.
    OnStart.Raise();
    conveyorSequence.Kill(false);
    conveyorSequence = engine::tween::NewSequence();
    for (const engine::Ref<WorkshopTray>& tray : workshopTrays)
        if (tray)
            conveyorSequence.Join(
                engine::tween::BlendableLocalMoveBy(tray->transform(), d, duration).SetEase(ease));
    StartRoutine(
        Brightforge::Utils::RuntimeUtils::CR_Delay(this, duration, [] { OnComplete.Raise(); }));
    conveyorSequence.Play();
}

}  // namespace Orvo::Game::Saber
