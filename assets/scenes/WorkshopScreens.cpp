/*
 * Builds the two workshop screens, the one shown while building and the one after it, under the UI
 * manager's own transform. Each screen starts inactive, gets its buttons bound to its own methods,
 * and is then stored in the UI manager.
 */
#include "assets/scenes/WorkshopScreens.h"

#include <string>

#include "assets/scenes/MenuWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/menus/UIManager.h"
#include "game/workshop/ui/BuildScreen.h"
#include "game/workshop/ui/PostBuildScreen.h"

namespace Scenes {
namespace {

using engine::GameObject;
using Orvo::UI::PostBuildScreen;

// The screen's object is already inactive when the caller adds children, so they stay hidden until
// the screen is activated.
template <typename Screen>
Screen& AddScreen(const std::string& name, engine::Transform& canvas) {
    GameObject& go = Widgets::ViewObject(name, canvas);
    go.AddComponent<engine::CanvasGroup>();
    auto& screen = go.AddComponent<Screen>();
    go.SetActive(false);
    return screen;
}

// With centres 340 apart in both rows below, a width of 300 leaves gaps of 40.
constexpr engine::Vector2 kButton{300, 140};

// The button sits under one of the post-build screen's groups, and the handler runs on that same
// screen. Only x varies; the height is fixed, so the buttons form a row.
void AddButton(const std::string& name, GameObject& gui, float x, PostBuildScreen& post,
               void (PostBuildScreen::*handler)()) {
    Widgets::ImageButton(name, gui.transform(), kButton, {x, -800}).onClick.Bind(post, handler);
}

}  // namespace

void BuildWorkshopScreens(Orvo::UI::UIManager& ui) {
    engine::Transform& canvas = ui.transform();
    auto& build = AddScreen<Orvo::UI::BuildScreen>("BuildScreen", canvas);
    engine::Button& back =
        Widgets::ImageButton("BackButton", build.transform(), {200, 120}, {-400, 850});
    back.onClick.Bind(build, &Orvo::UI::BuildScreen::OnBackButtonPressed);
    build.backButtonGO = &back.gameObject();
    ui.buildScreen = &build;

    auto& post = AddScreen<PostBuildScreen>("PostBuildScreen", canvas);
    // Neither group is switched off here; the screen receives both through defaultGUI and
    // orderGUI.
    GameObject& defaultGUI = Widgets::FullScreenChild("DefaultGUI", post.transform());
    AddButton("SaveButton", defaultGUI, -170, post, &PostBuildScreen::OnSaveButtonPressed);
    AddButton("DiscardButton", defaultGUI, 170, post,
              &PostBuildScreen::OnDiscardRetryButtonPressed);
    // This row shares its height with the default one and overlaps it, so the two groups are not
    // laid out to be seen together.
    GameObject& orderGUI = Widgets::FullScreenChild("OrderGUI", post.transform());
    AddButton("RewardButton", orderGUI, -340, post, &PostBuildScreen::OnGetRewardPressed);
    AddButton("BonusLevelButton", orderGUI, 0, post, &PostBuildScreen::OnBonusLevelRVPressed);
    // Same name and handler as the default group's button, but a separate object; a search by name
    // has to start from the right group.
    AddButton("DiscardButton", orderGUI, 340, post, &PostBuildScreen::OnDiscardRetryButtonPressed);
    post.defaultGUI = &defaultGUI;
    post.orderGUI = &orderGUI;
    ui.postBuildScreen = &post;
}

}  // namespace Scenes
