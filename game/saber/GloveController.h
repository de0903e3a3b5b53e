#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/saber/Glove.h"
#include "game/saber/GloveTemplateSelector.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::Game::Saber {

// Puts a glove from the selector's template on the saber's grip. It owns the glove it put
// there, and destroys it whenever a level ends (won or lost) while it is enabled.
class GloveController : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Replaces the glove by a fresh one on the grip. A template that is unknown or has no
    // Glove is an error naming it; then no glove is attached.
    void InitialiseGlove();

    Glove* AttachedGlove() const { return attachedGlove.Get(); }

    engine::Ref<AbstractGloveTemplateSelector> gloveSelector;
    engine::Ref<SaberPartController> saber;

private:
    void DestroyGlove();
    void AttachGloveToSaberHilt(Glove& glove);

    engine::Ref<Glove> attachedGlove;
    engine::Subscription levelEnd;
};

}  // namespace Orvo::Game::Saber
