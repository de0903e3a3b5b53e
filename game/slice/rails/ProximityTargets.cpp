/*
 * Connects trigger contacts to the cart's speed in two stages. TargetProximityController turns
 * collider contacts and deaths into one enter and one exit event per tracked target, plus an event
 * when the last one leaves. ProximityDollyController listens to those events, keeps its own list
 * of targets that slow the cart, and eases the speed through DollyController::SetSpeed. Its eases
 * replace one another, so one routine at a time writes the speed.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/slice/damage/DamageableSliceable.h"
#include "game/slice/damage/Player.h"
#include "game/slice/enemies/EnemyBase.h"
#include "game/slice/level/SliceGameController.h"
#include "game/slice/rails/ProximityDollyController.h"
#include "game/slice/rails/TargetProximityController.h"

namespace Orvo::Game {

engine::Vector3 ProximityTarget::LookAtPosition() const {
    const engine::Transform* at = lookAtTransform.Get();
    return at ? at->position() : transform().position();
}

// ---------------------------------------------------------------- TargetProximityController

void TargetProximityController::OnEnable() {
    trackedTargets.clear();
    // A dying target may never send a trigger exit, so deaths and self-destructs remove it through
    // the same path.
    subscriptions.push_back(Saber::SliceGameController::OnTrackedTargetDeath.Subscribe(
        [this](DamageableSliceable& target) { RemoveFound(target); }));
    subscriptions.push_back(
        EnemyBase::OnSelfDestruct.Subscribe([this](EnemyBase& enemy) { RemoveFound(enemy); }));
}

void TargetProximityController::OnDisable() {
    trackedTargets.clear();
    subscriptions.clear();
}

void TargetProximityController::OnTargetTriggerEnter(engine::Collider& targetCollider) {
    if (auto* target = targetCollider.GetComponentInParent<ProximityTarget>()) AddTarget(*target);
}

void TargetProximityController::OnTargetTriggerExit(engine::Collider& targetCollider) {
    if (auto* target = targetCollider.GetComponentInParent<ProximityTarget>())
        RemoveTarget(*target);
}

void TargetProximityController::RemoveFound(engine::Component& dead) {
    if (auto* target = dead.GetComponentInParent<ProximityTarget>()) RemoveTarget(*target);
}

void TargetProximityController::AddTarget(ProximityTarget& target) {
    // Several colliders can lead to the same parent target, so one already listed raises no second
    // enter event.
    if (std::find(trackedTargets.begin(), trackedTargets.end(), &target) != trackedTargets.end())
        return;
    trackedTargets.emplace_back(&target);
    OnTargetEnter.Raise(target);
}

void TargetProximityController::RemoveTarget(ProximityTarget& target) {
    // A death followed by a trigger exit for the same target ends here the second time, without
    // another event.
    if (std::find(trackedTargets.begin(), trackedTargets.end(), &target) == trackedTargets.end())
        return;
    // Raised while the target is still listed; OnNoTargets comes later, once the erase has emptied
    // the list.
    OnTargetExit.Raise(target);
    // Looked up again: a handler may have changed the list.
    auto it = std::find(trackedTargets.begin(), trackedTargets.end(), &target);
    if (it == trackedTargets.end()) return;
    trackedTargets.erase(it);
    if (trackedTargets.empty()) OnNoTargets.Raise();
}

// ---------------------------------------------------------------- ProximityDollyController

void ProximityDollyController::Awake() {
    dollyController = GetComponent<DollyController>();
}

void ProximityDollyController::OnEnable() {
    targets.clear();
    subscriptions.push_back(TargetProximityController::OnTargetEnter.Subscribe(
        [this](ProximityTarget& target) { OnTargetEnter(target); }));
    subscriptions.push_back(TargetProximityController::OnTargetExit.Subscribe(
        [this](ProximityTarget& target) { OnTargetExit(&target); }));
    subscriptions.push_back(
        TargetProximityController::OnNoTargets.Subscribe([this] { targets.clear(); }));
    // Stops the ease down, whose handle is stored. The ease up has no stored handle and relies on
    // the death test inside CR_Ease.
    subscriptions.push_back(
        Saber::Player::OnDeath.Subscribe([this](Saber::Player&) { StopRoutine(easeRoutine); }));
}

void ProximityDollyController::OnDisable() {
    targets.clear();
    subscriptions.clear();
}

bool ProximityDollyController::PlayerIsDead() const {
    Saber::Player* player = Saber::Player::Instance();
    return player && player->IsDead();
}

void ProximityDollyController::OnTargetEnter(ProximityTarget& target) {
    DollyController* dolly = dollyController.Get();
    // While the ease down is held, a new target is not even added to the list.
    if (!dolly || PlayerIsDead() || !target.AffectsDollySpeed() || easeHeld) return;
    if (std::find(targets.begin(), targets.end(), &target) == targets.end())
        targets.emplace_back(&target);
    // Ends a running ease up, which would otherwise write the speed against the new ease down.
    StopAllRoutines();
    easeHeld = true;
    easeRoutine = StartRoutine(CR_Ease(dolly->CurrentSpeed(), dollySpeed, easeInSpeed));
}

void ProximityDollyController::OnTargetExit(ProximityTarget* target) {
    // LateUpdate passes null after it has already erased the destroyed entries, so only the check
    // for an empty list remains to be done.
    if (target) std::erase(targets, engine::Ref<ProximityTarget>(target));
    if (!targets.empty()) return;
    targets.clear();
    StopAllRoutines();
    // Releases the hold, so a target that arrives during the ease up can start a new ease down.
    ForgetEase();
    DollyController* dolly = dollyController.Get();
    // After a death the cart is not brought back to speed from here; DollyController does that
    // when the level continues.
    if (dolly && !PlayerIsDead())
        StartRoutine(CR_Ease(dolly->CurrentSpeed(), dolly->DefaultSpeed(), easeOutSpeed));
}

void ProximityDollyController::ForgetEase() {
    easeRoutine.Reset();
    easeHeld = false;
}

void ProximityDollyController::LateUpdate() {
    bool removed = false;
    // Runs backwards so that erasing leaves the unchecked indexes valid; several losses in one
    // frame still cause a single exit call.
    for (std::size_t i = targets.size(); i-- > 0;)
        if (!targets[i]) {
            targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(i));
            removed = true;
        }
    if (removed) OnTargetExit(nullptr);
}

engine::Routine ProximityDollyController::CR_Ease(float from, float to, float duration) {
    // Counts unscaled time, so slow motion does not stretch the ease. A duration of 0 skips the
    // loop and sets the final speed at once.
    for (float t = 0; t < duration; t += engine::Time::unscaledDeltaTime()) {
        // Tested before each write, so the ease does not restart a cart that a death has stopped.
        if (PlayerIsDead()) co_return;
        if (DollyController* dolly = dollyController.Get())
            dolly->SetSpeed(from + (to - from) * std::clamp(t / duration, 0.0f, 1.0f));
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends before it writes the value for the full duration, so the exact target speed is
    // set here.
    if (DollyController* dolly = dollyController.Get()) dolly->SetSpeed(to);
    ForgetEase();
}

}  // namespace Orvo::Game
