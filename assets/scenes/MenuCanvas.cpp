#include "assets/scenes/MenuCanvas.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/ViewAnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/UIManager.h"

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

}  // namespace

void BuildMenuCanvas() {
    GameObject& root = GameObject::CreateWith<engine::RectTransform>("UICanvas");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<ScreenManager>();
    auto& ui = root.AddComponent<Orvo::UI::UIManager>();
    ui.levelSelectScreen = &PlainScreen("LevelSelectScreen", root.transform());
    ui.armouryScreen = &PlainScreen("ArmouryScreen", root.transform());
    ui.emptyScreen = &PlainScreen("EmptyScreen", root.transform());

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
    hand.AddComponent<engine::Image>().SetEnabled(false);
    hand.AddComponent<Orvo::Tutorials::TutorialHand>();

    // Last child: drawn above every view.
    GameObject& fade = FullScreenChild("ScreenFade", root.transform());
    auto& overlay = fade.AddComponent<engine::Image>();
    overlay.SetColor({0, 0, 0, 0});
    overlay.raycastTarget = false;
    fade.AddComponent<Orvo::UI::FullScreenFade>();
}

}  // namespace Scenes
