/*
 * Passes the part chain's events on to the blade and then to the outside, and forwards lighting,
 * spinning and damage calls to the components that carry them out. Awake has to fill the
 * references before OnEnable runs, because OnEnable subscribes only to a chain that is already
 * set. The blade components are optional: a call whose target is missing does nothing.
 */
#include "game/saber/Saber.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "game/content/ContentManager.h"
#include "game/content/GameSettingsLibrary.h"
#include "game/saber/CurrentPartsConstants.h"

namespace Orvo::Game::Saber {

void Saber::Awake() {
    GetReferences();
}

void Saber::GetReferences() {
    // A reference that is already set is kept, so wiring done beforehand wins over the search and
    // repeated calls are harmless.
    if (!partController) partController = GetComponent<SaberPartController>();
    if (!bladeEmitter) bladeEmitter = GetComponentInChildren<Game::Saber::BladeEmitter>(true);
    if (!bladeMaterialController)
        bladeMaterialController =
            GetComponentInChildren<Game::Saber::BladeMaterialController>(true);
    if (!bladeTrailController)
        bladeTrailController = GetComponentInChildren<Game::Saber::BladeTrailController>(true);
    if (!blade) blade = GetComponentInChildren<SliceKnife>(true);
}

void Saber::OnEnable() {
    if (SaberPartController* chain = partController.Get()) {
        partAdded =
            chain->OnPartAdded.Subscribe([this](SaberPart& part) { OnHiltPartAdded(part); });
        partRemoved = chain->OnPartRemoved.Subscribe(
            [this](SaberPart& part) { OnPartRemoved.Raise(*this, part); });
    }
    DeactivateRotation();
}

void Saber::OnDisable() {
    // Dropping the subscriptions stops chain events from reaching a disabled saber; OnEnable makes
    // new ones.
    partAdded.Reset();
    partRemoved.Reset();
}

void Saber::OnHiltPartAdded(SaberPart& part) {
    // Previews leave before the static event too, whereas removals are forwarded without this
    // test, so a listener can be told of a removal whose addition it never heard of.
    if (part.IsPreview()) return;
    if (part.IsEmitter() && bladeEmitter) bladeEmitter->OnEmitterUpdate(part);
    if (part.IsCrystal()) OnCrystalAdded(part);
    // Raised last, so listeners find the blade already updated for the new part.
    OnPartAdded.Raise(*this, part);
}

void Saber::OnCrystalAdded(SaberPart& part) {
    // A part without data ends here as well, since a dynamic_cast of null gives null.
    auto* crystal = dynamic_cast<Libraries::CrystalData*>(part.Data());
    if (!crystal) return;
    auto material = engine::Materials::Find(crystal->BladeMaterial());
    if (!material)
        engine::Debug::LogError("Saber: crystal " + crystal->Id() + ": unknown bladeMaterial \"" +
                                crystal->BladeMaterial() + "\"");
    // After an unknown name the material controller receives null, while the trail keeps its
    // colour because there is no material to read one from. The emitter is told about the crystal
    // either way.
    if (bladeMaterialController) bladeMaterialController->UpdateMaterial(material);
    if (bladeTrailController && material) bladeTrailController->UpdateColour(material->color());
    if (bladeEmitter) bladeEmitter->OnCrystalUpdate(*crystal);
}

void Saber::IgniteBlade(bool immediately, Action onComplete) {
    if (!bladeEmitter || bladeEmitter->IsIgnited) return;
    if (!partController || !partController->HasCrystal()) return;
    bladeEmitter->Ignite(immediately, std::move(onComplete));
}

void Saber::ExtinguishBlade(bool immediately, Action onComplete) {
    if (!bladeEmitter || !bladeEmitter->IsIgnited) return;
    bladeEmitter->Extinguish(immediately, std::move(onComplete));
}

void Saber::ToggleProjectileReflectivity(bool active) {
    if (projectileReflector) projectileReflector->SetEnabled(active);
}

void Saber::ActivateRotation() {
    if (rotator) rotator->SetEnabled(true);
}

void Saber::DeactivateRotation() {
    if (rotator) rotator->SetEnabled(false);
}

void Saber::SetDamage(int value) {
    if (blade) blade->SetDamage(value);
}

int Saber::GetBuildAccuracyDamage(int minDmg, int maxDmg, float accuracy) const {
    int partsPerSaber = CurrentPartsConstants().PartsPerSaber();
    float parts = partController ? static_cast<float>(partController->Parts().size()) : 0.0f;
    // With damage 10 to 20, accuracy 0.5 and 3 of 4 parts this is 15 x 3 / 4 = 11.25, which rounds
    // to 11. Without a part controller the part count is 0, and so is the damage.
    float damage = (static_cast<float>(minDmg) + static_cast<float>(maxDmg - minDmg) * accuracy) *
                   parts / static_cast<float>(partsPerSaber);
    // A count of 0 or an accuracy that overflows is a content or caller fault: no damage
    // beyond the int range (converting it would be undefined).
    if (!std::isfinite(damage)) return minDmg;
    // The int maximum itself would not serve as the limit: as a float it rounds up to 2^31, which
    // an int cannot hold. Floats just below that lie 128 apart.
    constexpr float kLimit = 2147483520.0f;  // the largest float below 2^31
    return static_cast<int>(std::nearbyint(std::clamp(damage, -kLimit, kLimit)));
}

void Saber::GenerateSaberDamage(float accuracy) {
    // The defaults stand in while there is no content manager or no settings library, so damage
    // can be worked out before content exists.
    static const Libraries::GameSettingsConstants defaults;
    ContentManager* content = ContentManager::Instance();
    Libraries::GameSettingsLibrary* settings = content ? content->GameSettingsLibrary() : nullptr;
    const auto& constants = settings ? settings->Constants() : defaults;
    SetDamage(
        GetBuildAccuracyDamage(constants.MinSaberDamage(), constants.MaxSaberDamage(), accuracy));
}

}  // namespace Orvo::Game::Saber
