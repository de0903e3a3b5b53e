#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/content/PartData.h"
#include "game/content/SaberSaveData.h"
#include "game/saber/BladeEmitter.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::UI {

// A saber shown inside the menus, built from part records on its holder object. Its parts
// take the holder's tag and layer, so the layer decides which UI 3D camera draws it. The
// blade emitter outlives the parts: clearing moves it back onto the holder.
class UISaber : public engine::Behaviour {
public:
    void Awake() override;

    std::vector<Game::Saber::SaberPart*> Parts() const;
    // In the order given; a crystal is handed to the blade as its effect, an emitter part
    // becomes the blade's base.
    void AddParts(const std::vector<Libraries::PartData*>& partData);
    bool AddPart(Libraries::PartData& part, Game::Saber::SaberPart*& newPart);
    void Center();
    // The blade is put out at once and kept; the parts are destroyed.
    void ClearParts();
    void Ignite(bool imediate);
    void Extinguish(bool imediate);
    // Clears and, when a record is given, shows its parts centred.
    void Show(const Game::Saber::SaberSaveData* record);

    Game::Saber::BladeEmitter* BladeEmitter() const { return bladeEmitter.Get(); }

    engine::Ref<Game::Saber::SaberPartController> partController;
    engine::Ref<Game::Saber::BladeEmitter> bladeEmitter;
};

}  // namespace Orvo::UI
