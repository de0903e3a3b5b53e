/*
 * Assembles the one canvas that holds the menu screens and the overlays above them. The UIManager
 * is created early because the screen builders store their screens in it. Children are drawn in
 * the order they are created, so the order of the calls is also the stacking order: screens first,
 * then the countdown, the popup, the tutorial hand and the fade.
 */
#include "assets/scenes/MenuCanvas.h"

#include <string>

#include "assets/scenes/ArmouryScreen.h"
#include "assets/scenes/LevelSelectScreen.h"
#include "assets/scenes/MenuWidgets.h"
#include "assets/scenes/ResultScreens.h"
#include "assets/scenes/WorkshopScreens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/LevelSelectScreen.h"
#include "game/menus/UIManager.h"

namespace Scenes {
namespace {

using engine::GameObject;
using Widgets::FullScreenChild;

// A screen with no content of its own, left inactive like the other screens until it is shown.
UIScreen<>& PlainScreen(const std::string& name, engine::Transform& canvas) {
    GameObject& go = Widgets::ViewObject(name, canvas);
    auto& screen = go.AddComponent<UIScreen<>>();
    go.SetActive(false);
    return screen;
}

}  // namespace

Orvo::UI::UIManager& BuildMenuCanvas() {
    GameObject& root = GameObject::CreateWith<engine::RectTransform>("UICanvas");
    root.AddComponent<engine::Canvas>();
    // Read for the reference height; the canvas keeps a scale of 1.
    root.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
    root.AddComponent<ScreenManager>();
    auto& ui = root.AddComponent<Orvo::UI::UIManager>();
    ui.levelSelectScreen = &BuildLevelSelectScreen(root.transform());
    ui.armouryScreen = &BuildArmouryScreen(root.transform());
    ui.emptyScreen = &PlainScreen("EmptyScreen", root.transform());
    BuildWorkshopScreens(ui);
    BuildResultScreens(ui, root.transform());

    GameObject& countdown = FullScreenChild("Countdown", root.transform());
    countdown.AddComponent<Orvo::UI::Countdown>();
    // The big text never takes the touches meant for what lies under it.
    FullScreenChild("Label", countdown.transform()).AddComponent<engine::Text>().raycastTarget =
        false;

    GameObject& warning = FullScreenChild("PopupWarning", root.transform());
    auto& popup = warning.AddComponent<Orvo::UI::PopupWarning>();
    popup.warningDialogue =
        &FullScreenChild("Dialogue", warning.transform()).AddComponent<engine::Text>();
    // Hidden only after its dialogue text has been created and assigned, so the popup is complete
    // when it is first activated.
    warning.SetActive(false);

    GameObject& hand =
        GameObject::CreateWith<engine::RectTransform>("TutorialHand", &root.transform());
    auto& handImage = hand.AddComponent<engine::Image>();
    // Only the image is switched off; the object stays active, so its TutorialHand component is
    // there to be found and can turn the picture on.
    handImage.SetEnabled(false);
    handImage.raycastTarget = false;  // the hand points at buttons; it never takes their taps
    hand.AddComponent<Orvo::Tutorials::TutorialHand>();

    // Last child: drawn above every view.
    GameObject& fade = FullScreenChild("ScreenFade", root.transform());
    auto& overlay = fade.AddComponent<engine::Image>();
    overlay.SetColor({0, 0, 0, 0});
    overlay.raycastTarget = false;
    fade.AddComponent<Orvo::UI::FullScreenFade>();
    return ui;
}

}  // namespace Scenes
