/*
 * Moves one armoury preview widget between menu screens and turns its button presses into armoury
 * tabs. Once the game is initialised, the controller parents the widget under level select and
 * subscribes to the widget and to the failed, slice and game-over screens. Show and refocus events
 * lead to ShowOn, hide and defocus events to HideUnlessHubOnTop. The widget's own enabling and
 * disabling raise OnShown and OnHidden, which switch the 3D UI on and off.
 */
#include "game/menus/ArmouryPreviewWidget.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/ui/UIView.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"

namespace Orvo::UI {

void ArmouryPreviewWidget::SetArrowsSprite(bool open) {
    if (engine::Image* arrows = arrowImage.Get())
        arrows->sprite = open ? arrowsDownSprite : arrowsUpSprite;
}

}  // namespace Orvo::UI

namespace Orvo::Game::Saber {

using UI::UIManager;

// Enabled after the game's start-up, it attaches at once.
void ArmouryPreviewWidgetController::OnEnable() {
    GameManager* game = GameManager::Instance();
    if (game && game->IsGameInitialised())
        OnGameInitialised();
    else
        gameInitialised = GameManager::OnGameInitialised.Subscribe([this] { OnGameInitialised(); });
}

void ArmouryPreviewWidgetController::OnDisable() {
    // Both are dropped because either may be live: before initialisation only the pending
    // notification exists, after it only the list of handlers.
    gameInitialised.Reset();
    subscriptions.clear();
}

void ArmouryPreviewWidgetController::Enable3DUI() {
    UI::Utils::UI3DExtensions::Toggle3DUI(*this, true);
}

void ArmouryPreviewWidgetController::Disable3DUI() {
    UI::Utils::UI3DExtensions::Toggle3DUI(*this, false);
}

void ArmouryPreviewWidgetController::OnGameInitialised() {
    // The notification is needed once per enabling; dropping it here keeps a second raise from
    // attaching every handler twice.
    gameInitialised.Reset();
    UIManager* ui = UIManager::Instance();
    UI::ArmouryPreviewWidget* widget = armouryPreviewWidget.Get();
    if (!ui || !widget) return;
    if (UIView* levelSelect = ui->LevelSelectScreen())
        widget->transform().SetParent(&levelSelect->transform(), false);
    subscriptions.push_back(
        widget->OnButtonPressed.Subscribe([this](int index) { OpenArmouryAtTabIndex(index); }));
    subscriptions.push_back(UI::ArmouryPreviewWidget::OnShown.Subscribe([this] { Enable3DUI(); }));
    subscriptions.push_back(
        UI::ArmouryPreviewWidget::OnHidden.Subscribe([this] { Disable3DUI(); }));
    if (UIView* failed = ui->LevelFailedScreen()) {
        // The handlers capture a Ref and test it on each call instead of holding the raw pointer,
        // since they may run long after this method returns.
        engine::Ref<UIView> screen(failed);
        auto show = [this, screen] {
            if (screen) ShowOn(*screen);
        };
        auto hide = [this] { HideUnlessHubOnTop(); };
        subscriptions.push_back(failed->OnShow.Subscribe(show));
        subscriptions.push_back(failed->OnRefocus.Subscribe(show));
        subscriptions.push_back(failed->OnHide.Subscribe(hide));
        subscriptions.push_back(failed->OnDefocus.Subscribe(hide));
        // Focus changes of the slice screen matter only while the failed screen is active or
        // covered. At other times they must not bring up or hide the widget.
        if (UIView* slice = ui->SliceScreen()) {
            subscriptions.push_back(slice->OnDefocus.Subscribe([this, screen] {
                if (screen && screen->IsActiveOrCovered()) HideUnlessHubOnTop();
            }));
            subscriptions.push_back(slice->OnRefocus.Subscribe([this, screen] {
                if (screen && screen->IsActiveOrCovered()) ShowOn(*screen);
            }));
        }
    }
    if (UIView* gameOver = ui->GameOverScreen()) {
        engine::Ref<UIView> screen(gameOver);
        auto show = [this, screen] {
            if (screen) ShowOn(*screen);
        };
        auto hide = [this] { HideUnlessHubOnTop(); };
        subscriptions.push_back(gameOver->OnShowing.Subscribe(show));
        subscriptions.push_back(gameOver->OnRefocus.Subscribe(show));
        subscriptions.push_back(gameOver->OnHiding.Subscribe(hide));
        subscriptions.push_back(gameOver->OnDefocus.Subscribe(hide));
    }
}

// Reparents before showing, so when activation raises OnShown the widget already sits under its
// new screen.
void ArmouryPreviewWidgetController::ShowOn(UIView& screen) {
    if (UI::ArmouryPreviewWidget* widget = armouryPreviewWidget.Get()) {
        widget->transform().SetParent(&screen.transform(), true);
        widget->Show();
    }
}

// Leaves the widget alone while level select or the armoury is the active view, so leaving a lost
// level for one of them does not take it away. A missing manager or screen counts as not active,
// and the widget is then hidden.
void ArmouryPreviewWidgetController::HideUnlessHubOnTop() {
    UIManager* ui = UIManager::Instance();
    UIView* levelSelect = ui ? ui->LevelSelectScreen() : nullptr;
    UIView* armoury = ui ? ui->ArmouryScreen() : nullptr;
    if ((levelSelect && levelSelect->IsActiveView()) || (armoury && armoury->IsActiveView()))
        return;
    if (UI::ArmouryPreviewWidget* widget = armouryPreviewWidget.Get()) widget->Hide();
}

// Opens the armoury first and picks the tab afterwards, so an index outside the list still opens
// the screen but leaves its tab unchanged. With three entries, 2 picks the last one, while 3 or -1
// logs and stops.
void ArmouryPreviewWidgetController::OpenArmouryAtTabIndex(int buttonIndex) {
    UIManager* ui = UIManager::Instance();
    if (UIScreen<>* armoury = ui ? ui->ArmouryScreen() : nullptr) armoury->Load();
    if (UI::ArmouryPreviewWidget* widget = armouryPreviewWidget.Get())
        widget->SetArrowsSprite(true);
    if (buttonIndex < 0 || static_cast<std::size_t>(buttonIndex) >= equipmentTabByIndex.size()) {
        engine::Debug::Log("Buttonindex is greater than the equipmentTabByIndex.Count.");
        return;
    }
    TabItem* tab = equipmentTabByIndex[static_cast<std::size_t>(buttonIndex)].Get();
    // CanSelectTab refuses a tab whose data has no inventory, so a press for such a tab opens the
    // armoury without switching to it.
    if (EquipmentTabController* tabs = equipmentTabController.Get();
        tabs && tab && tabs->CanSelectTab(tab))
        tabs->OnTabSelected(tab, true);
}

}  // namespace Orvo::Game::Saber
