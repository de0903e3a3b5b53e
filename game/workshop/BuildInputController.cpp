/*
 * Subscriptions made in AssignCallbacks drive everything here: touch events pick, drag and release
 * a part, while placement and conveyor events cut a drag short. The handlers share target,
 * newInput and the toggleInput gate. A touch only sets newInput; the work happens in
 * OnFingerUpdate, where one update finds a target and later ones take it off the saber if needed,
 * move it, turn it and raise OnSaberPartMove.
 */
#include "game/workshop/BuildInputController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Finger.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "framework/controllers/InputManager.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"
#include "game/workshop/WorkshopConveyor.h"

namespace Orvo::Input {

using Game::Saber::PartType;
using Game::Saber::WorkshopConveyor;

void BuildInputController::AssignCallbacks() {
    // Old handles go first, so a second call replaces the subscriptions and no event is handled
    // twice.
    subscriptions.clear();
    subscriptions.push_back(
        engine::Touch::OnFingerUp.Subscribe([this](const engine::Finger& f) { OnFingerUp(f); }));
    subscriptions.push_back(engine::Touch::OnFingerDown.Subscribe(
        [this](const engine::Finger& f) { OnFingerDown(f); }));
    subscriptions.push_back(engine::Touch::OnFingerUpdate.Subscribe(
        [this](const engine::Finger& f) { OnFingerUpdate(f); }));
    subscriptions.push_back(
        SaberPart::OnPartPlaced.Subscribe([this](SaberPart& p) { OnPartPlaced(p); }));
    subscriptions.push_back(WorkshopConveyor::OnStart.Subscribe([this] { OnConveyorStart(); }));
    subscriptions.push_back(
        WorkshopConveyor::OnComplete.Subscribe([this] { OnConveyorComplete(); }));
}

void BuildInputController::UnassignCallbacks() {
    subscriptions.clear();
}

void BuildInputController::InterceptInput() {
    newInput = false;
    RemoveTarget();
}

void BuildInputController::RemoveTarget() {
    if (SaberPart* held = target.Get()) {
        // Emptied before OnDeselect, so a listener that calls back into RemoveTarget finds nothing
        // held and cannot deselect the part twice.
        target = nullptr;
        held->OnDeselect();
    }
    target = nullptr;
}

void BuildInputController::OnFingerDown(const engine::Finger& finger) {
    if (toggleInput && finger.Index <= 0 && !finger.IsOverGui()) newInput = true;
}

void BuildInputController::OnFingerUpdate(const engine::Finger& finger) {
    // StartedOverGui describes where the touch began, so a finger that slides off the interface
    // still picks nothing.
    if (!toggleInput || !newInput || finger.Index > 0 || finger.StartedOverGui) return;
    InputManager* input = InputManager::Instance();
    if (!input) return;
    engine::Ray ray = input->GetRay(finger);
    if (!target) {
        // A part still on the saber becomes the target without OnSelect; the next update detaches
        // it first and selects it then.
        if (FindTarget(ray) && !target->IsConnected()) target->OnSelect();
        return;
    }
    // A refused part stays the target but is neither detached nor moved, and the test is repeated
    // on the next update.
    if (!IsValid(*target)) return;
    if (target->IsConnected()) {
        if (saber) saber->Detach(*target, false);
        // Detach and OnSelect can run listeners that clear the target, so it is tested again after
        // each before it is dereferenced.
        if (!target) return;
        target->OnSelect();
        if (!target) return;
    }
    MoveTarget(ray);
    AlignTarget();
    OnSaberPartMove.Raise(*target);
}

void BuildInputController::OnFingerUp(const engine::Finger&) {
    RemoveTarget();
}

void BuildInputController::OnPartPlaced(SaberPart& part) {
    // While one part is held, the placement of another is ignored; with nothing held, a placed
    // part that is no preview still clears newInput.
    if (part.IsPreview() || (target && target.Get() != &part)) return;
    // Dropped without OnDeselect, unlike RemoveTarget: the part was placed, so lifting the finger
    // afterwards must not deselect it.
    target = nullptr;
    newInput = false;
}

void BuildInputController::OnConveyorStart() {
    newInput = false;
    RemoveTarget();
    ToggleInput(false);
}

void BuildInputController::OnConveyorComplete() {
    ToggleInput(true);
}

// A miss leaves target as it was, and the result says whether a target is set, not whether this
// ray hit. OnFingerUpdate calls it only with no target, where both mean the same.
bool BuildInputController::FindTarget(const engine::Ray& ray) {
    InputManager* input = InputManager::Instance();
    engine::Collider* collider =
        input ? input->GetTargetCollider(ray, targetLayerMask,
                                         engine::QueryTriggerInteraction::Ignore)
              : nullptr;
    SaberPart* part = collider ? collider->gameObject().GetComponentInParent<SaberPart>() : nullptr;
    if (part && !part->IsPreview()) target = part;
    return static_cast<bool>(target);
}

// With a crystal on the saber only a crystal may be dragged: a pommel is refused until the crystal
// is off. Without a saber every part passes.
bool BuildInputController::IsValid(const SaberPart& part) const {
    return part.PartType() == PartType::CRYSTAL || !saber ||
           !saber->HasPart(PartType::CRYSTAL, true);
}

void BuildInputController::MoveTarget(const engine::Ray& ray) {
    InputManager* input = InputManager::Instance();
    if (!input) return;
    engine::Vector3 point =
        input->ScreenToWorldTargetOffset(ray, engine::Vector3{0, inputHeight, 0});
    target->SnapTo(point, target->transform().rotation());
}

void BuildInputController::AlignTarget() {
    if (!saber) return;
    // The step scales with frame time: at speed 15 and a frame of 0.02 s the part turns by at most
    // 0.3.
    engine::Quaternion toward = engine::Quaternion::RotateTowards(
        target->transform().rotation(), saber->transform().rotation(),
        rotationSpeed * engine::Time::deltaTime());
    target->transform().SetRotation(toward);
}

}  // namespace Orvo::Input
