/*
 * Ties the build screen's show and hide events to its 3D interface layer, clears a leftover
 * full-screen fade after loading, and passes the back button on to the game manager.
 */
#include "game/workshop/ui/BuildScreen.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameManager.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

void BuildScreen::Awake() {
    UIScreen<>::Awake();
    subscriptions.clear();
    subscriptions.push_back(OnShow.Subscribe([this] { Enable3DUI(); }));
    subscriptions.push_back(OnHide.Subscribe([this] { Disable3DUI(); }));
}

void BuildScreen::Load(bool openOnTop) {
    UIScreen<>::Load(openOnTop);
    if (backButtonGO) backButtonGO->SetActive(true);
    // One-shot: the handler drops its own subscription when it first runs, so a later show without
    // a new Load does not fade. A fade already at alpha 0 is left alone.
    fadeInOnShow = OnShow.Subscribe([this] {
        fadeInOnShow.Reset();
        UIManager* ui = UIManager::Instance();
        FullScreenFade* fade = ui ? ui->ScreenFade() : nullptr;
        if (fade && fade->Alpha() > 0) ui->FadeIn({});
    });
}

void BuildScreen::HideBackButton() {
    if (backButtonGO) backButtonGO->SetActive(false);
}

void BuildScreen::OnBackButtonPressed() {
    // Hidden before the quit starts, so that a second press cannot start another one.
    HideBackButton();
    Game::GameManager* game = Game::GameManager::Instance();
    if (game) game->OnBuildQuit(game->Progression().HasRequest());
}

void BuildScreen::Enable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, true);
}

void BuildScreen::Disable3DUI() {
    Utils::UI3DExtensions::Toggle3DUI(*this, false);
}

}  // namespace Orvo::UI
