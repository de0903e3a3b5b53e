#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/content/PartData.h"
#include "game/saber/SaberPart.h"

namespace Orvo::Game::Saber {

// On a crystal part's object: gives the part its own copy of its crystal's material. Its
// template wires the part's OnInitialiseEvent to Initialise.
class SaberCrystal : public engine::Behaviour {
public:
    void Awake() override;

    // For crystal data: keeps it and gives the part a new material copied from the crystal's
    // material, without shadows (an unknown material name is an error naming both). Other
    // data, in development builds only: an error, and the crystal's object is destroyed.
    void Initialise(Libraries::PartData& partData);

    Libraries::CrystalData* CrystalData() const { return crystalData; }
    const std::shared_ptr<engine::Material>& Material() const { return material; }

    engine::Ref<SaberPart> saberPart;

private:
    Libraries::CrystalData* crystalData = nullptr;
    std::shared_ptr<engine::Material> material;
};

}  // namespace Orvo::Game::Saber
