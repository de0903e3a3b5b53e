#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
}

namespace Orvo::Game::Saber {

class SaberPart;
class SaberPartController;

// The ghost of a held part on the saber: a see-through copy made from the part's own template
// with the part's record and start scale. At most one ghost exists. The part it replaces is
// set aside and, when the held part is let go, comes back (dropped elsewhere) or goes to its
// tray (attached). It listens one frame after it is enabled, so its handlers run before those
// of components that subscribe later (the crystal cage).
class PartPreviewer : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void AddPreview(SaberPart& part);
    SaberPart* Preview() const { return partPreview.Get(); }
    SaberPart* PreviousPart() const { return previousPart.Get(); }

    engine::Ref<SaberPartController> saber;
    std::shared_ptr<engine::Material> previewMaterial;

private:
    void Subscribe();
    void OnPartSelected(SaberPart& part);
    void OnPartDeselected(SaberPart& part);
    void OnSaberAddedPart(SaberPart& part);
    SaberPart* CreatePreview(SaberPart& part);
    void DestroyPreview();
    void DestroyPart(SaberPart& part);
    void HandlePrevious(SaberPart* newPart);

    engine::Ref<SaberPart> partPreview;
    engine::Ref<SaberPart> previousPart;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game::Saber
