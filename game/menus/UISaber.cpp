/*
 * Builds a saber for display from part data: each part's template is instantiated under this
 * object, filled with its data and registered with the part controller, while crystals and
 * emitters also update the blade. Show joins the steps in the order clear, add, centre. One blade
 * emitter serves successive sabers, so it has to be moved away before the old parts go.
 */
#include "game/menus/UISaber.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/saber/SaberSaveDataExtensions.h"

namespace Orvo::UI {

using Game::Saber::PartType;
using Game::Saber::SaberPart;

void UISaber::Awake() {
    if (!partController)
        partController = GetComponentInChildren<Game::Saber::SaberPartController>(true);
    if (!bladeEmitter) bladeEmitter = GetComponentInChildren<Game::Saber::BladeEmitter>(true);
}

std::vector<SaberPart*> UISaber::Parts() const {
    return partController ? partController->Parts() : std::vector<SaberPart*>{};
}

void UISaber::AddParts(const std::vector<Libraries::PartData*>& partData) {
    for (Libraries::PartData* part : partData) {
        SaberPart* newPart = nullptr;
        if (!part || !AddPart(*part, newPart)) continue;
        Game::Saber::BladeEmitter* blade = bladeEmitter.Get();
        if (!blade) continue;
        if (part->Type() == PartType::CRYSTAL) {
            // The part itself is already built at this point; only the blade's effect depends on
            // the cast.
            if (auto* crystal = dynamic_cast<Libraries::CrystalData*>(part))
                blade->OnCrystalUpdate(*crystal);
            else
                engine::Debug::LogError("UISaber: the crystal part '" + part->Id() +
                                        "' has no crystal data; the blade keeps its effect");
        } else if (part->Type() == PartType::EMITTER) {
            blade->OnEmitterUpdate(*newPart);
        }
    }
}

bool UISaber::AddPart(Libraries::PartData& part, SaberPart*& newPart) {
    newPart = nullptr;
    engine::GameObject* go = engine::Instantiate(part.PartTemplate(), &transform());
    SaberPart* saberPart = go ? go->GetComponent<SaberPart>() : nullptr;
    if (!saberPart) {
        engine::Debug::LogError("UISaber: the template of part '" + part.Id() +
                                "' holds no saber part");
        // The instance already hangs under the holder without being known to the part controller,
        // so ClearParts could not remove it later.
        if (go) engine::Destroy(go);
        return false;
    }
    go->name = part.FormattedName(true);
    saberPart->OverrideChildMarkers(gameObject().tag, gameObject().layer);
    saberPart->Initialise(part);
    if (partController) partController->AddPart(*saberPart);
    newPart = saberPart;
    return true;
}

void UISaber::Center() {
    if (partController) partController->CenterOnBounds();
}

void UISaber::ClearParts() {
    if (Game::Saber::BladeEmitter* blade = bladeEmitter.Get()) {
        // An emitter part may carry the blade by now, so the blade is moved back first; destroyed
        // along with that part, it would be missing for the next saber.
        blade->transform().SetParent(&transform(), true);
        blade->Extinguish(true, {});
    }
    if (partController) partController->DestroyAllParts();
}

void UISaber::Ignite(bool imediate) {
    if (Game::Saber::BladeEmitter* blade = bladeEmitter.Get(); blade && !blade->IsIgnited)
        blade->Ignite(imediate, {});
}

void UISaber::Extinguish(bool imediate) {
    if (Game::Saber::BladeEmitter* blade = bladeEmitter.Get(); blade && blade->IsIgnited)
        blade->Extinguish(imediate, {});
}

void UISaber::Show(const Game::Saber::SaberSaveData* record) {
    ClearParts();
    if (!record) return;
    AddParts(Game::Saber::SaberSaveDataExtensions::GetPartsData(record));
    // Centring works from the bounds, so it has to wait until the parts are in place.
    Center();
}

}  // namespace Orvo::UI
