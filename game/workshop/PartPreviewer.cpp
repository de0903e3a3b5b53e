/*
 * Follows selection and saber events to swap a ghost in for the part in its slot and to settle
 * afterwards what becomes of the part it displaced. AddPreview fills partPreview and previousPart;
 * letting go, or a real part arriving, runs DestroyPreview and then HandlePrevious. Both
 * references are emptied before the saber is touched, because its events lead back into these
 * handlers.
 */
#include "game/workshop/PartPreviewer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::Game::Saber {

void PartPreviewer::Awake() {
    // A saber assigned beforehand wins; the scene is searched only when there is none.
    if (!saber) saber = engine::FindObjectOfType<SaberPartController>();
}

void PartPreviewer::OnEnable() {
    StartRoutine(
        Brightforge::Utils::RuntimeUtils::CR_DelayFrames(this, 1, [this] { Subscribe(); }));
}

void PartPreviewer::OnDisable() {
    subscriptions.clear();
}

void PartPreviewer::Subscribe() {
    subscriptions.clear();
    if (saber) {
        subscriptions.push_back(
            saber->OnPartAdded.Subscribe([this](SaberPart& p) { OnSaberAddedPart(p); }));
        subscriptions.push_back(saber->OnPartRemoved.Subscribe([](SaberPart&) {}));
    }
    subscriptions.push_back(
        SaberPart::OnPartSelected.Subscribe([this](SaberPart& p) { OnPartSelected(p); }));
    subscriptions.push_back(
        SaberPart::OnPartDeselected.Subscribe([this](SaberPart& p) { OnPartDeselected(p); }));
}

void PartPreviewer::OnPartSelected(SaberPart& part) {
    AddPreview(part);
}

void PartPreviewer::AddPreview(SaberPart& part) {
    if (!saber) return;
    // Before the lookup below, or the old ghost would be remembered as the part being replaced.
    DestroyPreview();
    previousPart = saber->GetPart(part.PartType(), false);
    SaberPart* ghost = CreatePreview(part);
    // With no ghost the earlier part stays visible on the saber.
    if (!ghost) return;
    saber->AddPart(*ghost);
    if (SaberPart* previous = previousPart.Get()) previous->gameObject().SetActive(false);
}

SaberPart* PartPreviewer::CreatePreview(SaberPart& part) {
    engine::GameObject* copy = engine::Instantiate(part.gameObject(), &transform());
    SaberPart* ghost = copy ? copy->GetComponent<SaberPart>() : nullptr;
    if (!ghost) return nullptr;
    if (Libraries::PartData* data = part.Data()) ghost->Initialise(*data);
    copy->transform().SetLocalScale(part.StartScale());
    ghost->SetAsPreview();
    ghost->OverrideChildMarkers(copy->tag, copy->layer);
    copy->name = part.gameObject().name + "_Preview";
    ghost->SetMaterial(previewMaterial, engine::ShadowCastingMode::Off);
    copy->SetActive(true);
    partPreview = ghost;
    return ghost;
}

void PartPreviewer::OnPartDeselected(SaberPart& part) {
    // The ghost has to be off the saber before HandlePrevious asks whether the slot is taken.
    DestroyPreview();
    HandlePrevious(&part);
}

void PartPreviewer::OnSaberAddedPart(SaberPart& part) {
    // AddPreview's own AddPart arrives here too; without this test the ghost would be destroyed as
    // soon as it was attached.
    if (part.IsPreview()) return;
    DestroyPreview();
    if (previousPart && previousPart.Get() != &part) HandlePrevious(&part);
}

void PartPreviewer::DestroyPreview() {
    SaberPart* ghost = partPreview.Get();
    partPreview = nullptr;
    if (ghost) DestroyPart(*ghost);
}

void PartPreviewer::DestroyPart(SaberPart& part) {
    // Detached first, so the saber is not left holding an object about to be destroyed.
    if (part.IsConnected() && saber) saber->Detach(part, false);
    engine::Destroy(&part.gameObject());
}

// Take crystal A on the saber with B held. If B is dropped elsewhere the slot is empty and A
// returns; if B is attached, A is detached, or destroyed if it was itself only a ghost.
void PartPreviewer::HandlePrevious(SaberPart* newPart) {
    SaberPart* previous = previousPart.Get();
    if (!previous || previous == newPart) return;
    // Cleared before AddPart, whose event re-enters OnSaberAddedPart and would otherwise handle
    // the same part again.
    previousPart = nullptr;
    if (saber && !saber->HasPart(previous->PartType(), false)) {
        previous->gameObject().SetActive(true);
        saber->AddPart(*previous);
    } else if (previous->IsPreview()) {
        DestroyPart(*previous);
    } else {
        previous->Detach(true);
    }
}

}  // namespace Orvo::Game::Saber
