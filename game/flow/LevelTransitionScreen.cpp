/*
 * Runs a fade to black, a level load and a fade back as a chain of callbacks. Play starts the
 * tint, its completion requests the current level's scene, and the slice screen's OnShow event
 * starts the clearing.
 */
#include "game/flow/LevelTransitionScreen.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoadingManager.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

void LevelTransitionScreen::OnDisable() {
    // Disarming makes a tween that completes after the disable do nothing.
    completionArmed = false;
    sliceScreenShown.Reset();
}

void LevelTransitionScreen::Play() {
    engine::Image* image = fgImage.Get();
    if (!image) {
        engine::Debug::LogError("LevelTransitionScreen '" + name() + "': no foreground image");
        return;
    }
    engine::Color c = image->color();
    // Only alpha is cleared, so the tint to black starts from invisible.
    image->SetColor({c.r, c.g, c.b, 0});
    completionArmed = true;
    engine::Ref<LevelTransitionScreen> self(this);
    fgFadeSequence = engine::tween::NewSequence();
    fgFadeSequence
        .Append(engine::tween::Tint(*image, engine::Color::black(), foregroundFadeDuration))
        .OnComplete([self] {
            if (self) self->OnFadeComplete();
        });
}

void LevelTransitionScreen::OnFadeComplete() {
    if (!completionArmed) return;
    completionArmed = false;
    UIManager* ui = UIManager::Instance();
    // Subscribed before the load is requested, so a screen shown during that request still
    // triggers the fade back.
    if (UIView* sliceScreen = ui ? ui->SliceScreen() : nullptr)
        sliceScreenShown = sliceScreen->OnShow.Subscribe([this] { FadeBack(); });
    Game::GameManager* game = Game::GameManager::Instance();
    Levels::LevelLoadingManager* levels = Levels::LevelLoadingManager::Instance();
    if (game && levels) levels->TryLoadLevel(game->CurrentLevel(), {});
}

void LevelTransitionScreen::FadeBack() {
    // One fade back per load: later showings of the slice screen are ignored.
    sliceScreenShown.Reset();
    if (engine::Image* image = fgImage.Get())
        engine::tween::Tint(*image, engine::Color{0, 0, 0, 0}, foregroundFadeRevertDuration);
}

}  // namespace Orvo::UI
