/*
 * Swaps the glove on the grip: the old one goes first, then the selector's template is
 * instantiated, checked and handed to the saber, with `attachedGlove` remembering what to destroy
 * next time.
 */
#include "game/saber/GloveController.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game::Saber {

void GloveController::OnEnable() {
    levelEnd = SliceGameController::OnLevelEnd.Subscribe(
        [this](const LevelData&, bool, bool) { DestroyGlove(); });
}

void GloveController::OnDisable() {
    levelEnd.Reset();
}

void GloveController::InitialiseGlove() {
    // Comes before the checks, so a missing selector or a bad template also leaves the grip empty.
    DestroyGlove();
    if (!gloveSelector) return;
    std::string name = gloveSelector->GetGloveTemplate();
    engine::GameObject* instance = engine::Instantiate(name);
    if (!instance) return;
    Glove* glove = instance->GetComponent<Glove>();
    if (!glove) {
        engine::Debug::LogError("GloveController: the glove template \"" + name +
                                "\" has no Glove on its root");
        // The instance already exists at this point and `attachedGlove` does not hold it, so
        // nothing else here would remove it.
        engine::Destroy(instance);
        return;
    }
    attachedGlove = glove;
    AttachGloveToSaberHilt(*glove);
}

void GloveController::DestroyGlove() {
    if (Glove* glove = attachedGlove.Get()) glove->Destroy();
    attachedGlove.Reset();
}

void GloveController::AttachGloveToSaberHilt(Glove& glove) {
    if (saber)
        saber->AttachTransformToBody(glove.transform(), glove.PositionalOffset(),
                                     glove.EulerOffset());
}

}  // namespace Orvo::Game::Saber
