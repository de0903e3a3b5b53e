#include "assets/scenes/MenuCanvas.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/UIManager.h"
#include "game/workshop/ui/BuildScreen.h"
#include "game/workshop/ui/PostBuildScreen.h"

namespace Scenes {
namespace {

using engine::GameObject;

GameObject& FullScreenChild(const std::string& name, engine::Transform& parent) {
    GameObject& go = GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    return go;
}

UIScreen<>& PlainScreen(const std::string& name, engine::Transform& canvas) {
    GameObject& go = FullScreenChild(name, canvas);
    go.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
        engine::MakeViewAnimatorController());
    auto& screen = go.AddComponent<UIScreen<>>();
    go.SetActive(false);
    return screen;
}

template <typename Screen>
Screen& AddScreen(const std::string& name, engine::Transform& canvas) {
    GameObject& go = FullScreenChild(name, canvas);
    go.AddComponent<engine::Animator>().SetRuntimeAnimatorController(
        engine::MakeViewAnimatorController());
    go.AddComponent<engine::CanvasGroup>();
    auto& screen = go.AddComponent<Screen>();
    go.SetActive(false);
    return screen;
}

// A button named `name` under `parent` that calls `onClick`.
engine::Button& AddButton(const std::string& name, engine::Transform& parent,
                          engine::Vector2 anchorMin, engine::Vector2 anchorMax) {
    GameObject& go = GameObject::CreateWith<engine::RectTransform>(name, &parent);
    auto& rect = static_cast<engine::RectTransform&>(go.transform());
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetSizeDelta({0, 0});
    go.AddComponent<engine::Image>();
    return go.AddComponent<engine::Button>();
}

// The build screen with its back button; the post-build screen with the buttons of a build
// without an order (save, discard) and of one for an order (reward, bonus level, discard).
void BuildWorkshopScreens(Orvo::UI::UIManager& ui) {
    engine::Transform& canvas = ui.transform();
    auto& build = AddScreen<Orvo::UI::BuildScreen>("BuildScreen", canvas);
    engine::Button& back =
        AddButton("BackButton", build.transform(), {0.02f, 0.92f}, {0.2f, 0.98f});
    back.onClick.Bind(build, &Orvo::UI::BuildScreen::OnBackButtonPressed);
    build.backButtonGO = &back.gameObject();
    ui.buildScreen = &build;

    auto& post = AddScreen<Orvo::UI::PostBuildScreen>("PostBuildScreen", canvas);
    GameObject& defaultGUI = FullScreenChild("DefaultGUI", post.transform());
    AddButton("SaveButton", defaultGUI.transform(), {0.1f, 0.05f}, {0.6f, 0.12f})
        .onClick.Bind(post, &Orvo::UI::PostBuildScreen::OnSaveButtonPressed);
    AddButton("DiscardButton", defaultGUI.transform(), {0.65f, 0.05f}, {0.9f, 0.12f})
        .onClick.Bind(post, &Orvo::UI::PostBuildScreen::OnDiscardRetryButtonPressed);
    GameObject& orderGUI = FullScreenChild("OrderGUI", post.transform());
    AddButton("RewardButton", orderGUI.transform(), {0.1f, 0.05f}, {0.4f, 0.12f})
        .onClick.Bind(post, &Orvo::UI::PostBuildScreen::OnGetRewardPressed);
    AddButton("BonusLevelButton", orderGUI.transform(), {0.42f, 0.05f}, {0.7f, 0.12f})
        .onClick.Bind(post, &Orvo::UI::PostBuildScreen::OnBonusLevelRVPressed);
    AddButton("DiscardButton", orderGUI.transform(), {0.72f, 0.05f}, {0.9f, 0.12f})
        .onClick.Bind(post, &Orvo::UI::PostBuildScreen::OnDiscardRetryButtonPressed);
    post.defaultGUI = &defaultGUI;
    post.orderGUI = &orderGUI;
    ui.postBuildScreen = &post;
}

}  // namespace

void BuildMenuCanvas() {
    GameObject& root = GameObject::CreateWith<engine::RectTransform>("UICanvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<ScreenManager>();
    auto& ui = root.AddComponent<Orvo::UI::UIManager>();
    ui.levelSelectScreen = &PlainScreen("LevelSelectScreen", root.transform());
    ui.armouryScreen = &PlainScreen("ArmouryScreen", root.transform());
    ui.emptyScreen = &PlainScreen("EmptyScreen", root.transform());
    BuildWorkshopScreens(ui);

    GameObject& countdown = FullScreenChild("Countdown", root.transform());
    countdown.AddComponent<Orvo::UI::Countdown>();
    // The big text never takes the touches meant for what lies under it.
    FullScreenChild("Label", countdown.transform()).AddComponent<engine::Text>().raycastTarget =
        false;

    GameObject& warning = FullScreenChild("PopupWarning", root.transform());
    auto& popup = warning.AddComponent<Orvo::UI::PopupWarning>();
    popup.warningDialogue =
        &FullScreenChild("Dialogue", warning.transform()).AddComponent<engine::Text>();
    warning.SetActive(false);

    GameObject& hand =
        GameObject::CreateWith<engine::RectTransform>("TutorialHand", &root.transform());
    // The hand points at what the player should touch; it never takes the touch itself.
    auto& handImage = hand.AddComponent<engine::Image>();
    handImage.SetEnabled(false);
    handImage.raycastTarget = false;
    hand.AddComponent<Orvo::Tutorials::TutorialHand>();

    // Last child: drawn above every view.
    GameObject& fade = FullScreenChild("ScreenFade", root.transform());
    auto& overlay = fade.AddComponent<engine::Image>();
    overlay.SetColor({0, 0, 0, 0});
    overlay.raycastTarget = false;
    fade.AddComponent<Orvo::UI::FullScreenFade>();
}

}  // namespace Scenes
