/*
 * Turns the part's crystal data into a material of its own: the data is cast to its crystal type,
 * the named material is looked up and copied, and the copy goes to the part's renderer.
 */
#include "game/saber/SaberCrystal.h"

#include "engine/core/GameObject.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"

namespace Orvo::Game::Saber {

void SaberCrystal::Awake() {
    if (!saberPart) saberPart = GetComponent<SaberPart>();
}

void SaberCrystal::Initialise(Libraries::PartData& partData) {
    auto* crystal = dynamic_cast<Libraries::CrystalData*>(&partData);
    if (!crystal) {
        if (!engine::Application::isDevelopmentBuild()) return;
        engine::Debug::LogError("SaberCrystal::Initialise " + partData.Id() +
                                " cannot be cast to CrystalData, destroying " + gameObject().name);
        engine::Destroy(&gameObject());
        return;
    }
    // Stored before the lookup, so CrystalData() is available even when the material name is
    // unknown.
    crystalData = crystal;
    auto source = engine::Materials::Find(crystal->CrystalMaterial());
    if (!source) {
        engine::Debug::LogError("SaberCrystal::Initialise crystal " + crystal->Id() +
                                ": unknown crystalMaterial \"" + crystal->CrystalMaterial() + "\"");
        return;
    }
    // A copy lets this part's material change without altering the one other users of the name
    // share.
    material = std::make_shared<engine::Material>(*source);
    // Covers a call that arrives before Awake has filled the reference.
    if (!saberPart) saberPart = GetComponent<SaberPart>();
    if (saberPart) saberPart->SetMaterial(material, engine::ShadowCastingMode::Off);
}

}  // namespace Orvo::Game::Saber
