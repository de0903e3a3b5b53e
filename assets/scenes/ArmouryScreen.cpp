/*
 * Assembles the armoury as a tree of objects under the menu canvas and joins its components with
 * pointers and bound button callbacks. The tabs are made before the pages, the screen's references
 * and the preview widget, which all point to them. The inventory slots and the equipped display
 * each instantiate the menu saber template, so it has to be registered before the screen is built.
 * Nothing here reacts to input itself; the presses go to the bound components.
 */
#include "assets/scenes/ArmouryScreen.h"

#include <string>

#include "assets/scenes/MenuWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/menus/ArmouryPreviewWidget.h"
#include "game/menus/ArmouryScreen.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/SaberInventory.h"
#include "game/menus/TabController.h"
#include "game/menus/UIManager.h"
#include "game/menus/UISaber.h"
#include "game/saber/BladeEmitter.h"
#include "game/saber/SaberPartController.h"

namespace Scenes {
namespace {

using engine::GameObject;
using namespace Widgets;
using namespace Orvo::UI;
using Orvo::Game::Saber::EquipmentTabController;

constexpr int kMenuSaberLayer = 9;  // drawn by the armoury's UI 3D camera

// Text does not take raycasts here, so a press on a caption reaches the button beneath it.
engine::Text& Label(const std::string& text, engine::Transform& parent, engine::Vector2 size) {
    auto& label = Child("Label", parent, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.raycastTarget = false;
    return label;
}

// A blade that grows along y from the emitter's point; dark at first.
void BuildMenuSaber(GameObject& root) {
    // The layer is set on the root, the emitter and the blade one by one, so that the camera for
    // this layer draws the whole saber. An object added to it needs the same.
    root.layer = kMenuSaberLayer;
    auto& chain = root.AddComponent<Orvo::Game::Saber::SaberPartController>();
    GameObject& emitterObject = GameObject::Create("BladeEmitter", &root.transform());
    emitterObject.layer = kMenuSaberLayer;
    GameObject& blade = GameObject::Create("Blade", &emitterObject.transform());
    blade.layer = kMenuSaberLayer;
    blade.transform().SetLocalScale({});
    // The profile pairs are radius and height: a tube of radius 0.018 up to 0.97, then a taper to
    // a point at 1. The mesh is one unit tall, so a y scale of 2 gives a blade 2 long.
    blade.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::MeshShapes::Lathe("MenuBlade", {{0.018f, 0}, {0.018f, 0.97f}, {0, 1}}, 12));
    blade.AddComponent<engine::MeshRenderer>();
    blade.SetActive(false);
    auto& emitter = emitterObject.AddComponent<Orvo::Game::Saber::BladeEmitter>();
    emitter.bladeTransform = &blade.transform();
    auto& saber = root.AddComponent<UISaber>();
    saber.partController = &chain;
    saber.bladeEmitter = &emitter;
}

// Can give null, when the template yields no object or the object has no UISaber; callers store
// the result unchecked.
UISaber* MenuSaber(engine::Transform& parent) {
    GameObject* go = engine::Instantiate(kMenuSaberTemplate, &parent);
    return go ? go->GetComponent<UISaber>() : nullptr;
}

// A button with a canvas group that fades it.
engine::Button& FadingButton(const std::string& name, engine::Transform& parent,
                             engine::Vector2 position, engine::CanvasGroup*& group) {
    engine::Button& button = ImageButton(name, parent, {420, 160}, position, "Button_" + name);
    group = &button.gameObject().AddComponent<engine::CanvasGroup>();
    Label(name, button.transform(), {420, 160});
    return button;
}

EquipmentTab& Tab(const std::string& name, engine::Transform& parent, float x) {
    engine::Button& button = ImageButton(name, parent, {440, 140}, {x, 0});
    auto& tab = button.gameObject().AddComponent<EquipmentTab>();
    tab.button = &button;
    // The tab swaps sprites on the button's own image, so no separate panel object is needed.
    tab.panel = button.GetComponent<engine::Image>();
    tab.selectedSprite = "Tab_Selected";
    tab.unSelectedSprite = "Tab_Unselected";
    // The button is 140 high, so its lower edge lies at -70; an arrow 40 high centred at -90 hangs
    // directly below it.
    auto& arrow =
        Child("Arrow", button.transform(), {60, 40}, {0, -90}).AddComponent<engine::Image>();
    arrow.raycastTarget = false;
    tab.downArrow = &arrow;
    tab.label = &Label(name, button.transform(), {440, 140});
    button.onClick.Bind(tab, &TabItem::OnSelected);
    return tab;
}

// Builds one inventory slot with its saber, trash button and unlock button. The page's canvas
// group is passed in because the unlock button needs it.
InventoryButton& Slot(int index, engine::Transform& parent, engine::CanvasGroup& page) {
    // Centres the row on the page. With five slots the middle index is 2, so index 0 lands at
    // -400, index 2 at 0 and index 4 at 400; slots 180 wide leave gaps of 20. Dividing by 2.0f
    // keeps the half that an even count needs: four slots would start at -300.
    float x = (static_cast<float>(index) - (kArmourySlots - 1) / 2.0f) * 200;
    engine::Button& button =
        ImageButton("Slot" + std::to_string(index), parent, {180, 320}, {x, 0});
    auto& slot = button.gameObject().AddComponent<InventoryButton>();
    slot.equipButton = &button;
    slot.image = button.GetComponent<engine::Image>();
    slot.lockedSprite = "Slot_Locked";
    slot.unlockedSprite = "Slot_Unlocked";
    slot.selectedSprite = "Slot_Selected";
    button.onClick.Bind(slot, &InventoryButton::OnButtonPressed);
    slot.saberReference = MenuSaber(button.transform());
    // Sits in the slot's top right corner: half the slot less half the button is 90 - 35 = 55
    // across and 160 - 35 = 125 up.
    engine::Button& trash =
        ImageButton("Trash", button.transform(), {70, 70}, {55, 125}, "Slot_Trash");
    trash.onClick.Bind(slot, &InventoryButton::OnTrashPressed);
    slot.trashButton = &trash;
    // Covers the slot's middle from -80 to 80 in height. The trash button begins at 90, so the two
    // do not overlap.
    engine::Button& unlock =
        ImageButton("Unlock", button.transform(), {160, 160}, {0, 0}, "Slot_Unlock");
    auto& rv = unlock.gameObject().AddComponent<RVInventoryButton>();
    rv.button = &unlock;
    rv.inventoryButton = &slot;
    // The slots share this one group, so a change made through it affects the whole saber page and
    // not just this slot.
    rv.canvasGroup = &page;
    GameObject& loading = Child("Loading", unlock.transform(), {80, 80});
    loading.AddComponent<engine::Image>().raycastTarget = false;
    rv.loadingObject = &loading;
    unlock.onClick.Bind(rv, &RVInventoryButton::OnButtonClick);
    slot.rvButton = &rv;
    return slot;
}

TabContent& Page(const std::string& name, engine::Transform& parent) {
    GameObject& go = Child(name, parent, {1080, 600}, {0, 300});
    return go.AddComponent<TabContent>();
}

// Needs armoury.equipmentTabController to be set already, since the pointer is copied into the
// widget's controller below.
void BuildPreviewWidget(engine::Transform& canvas, ArmouryScreen& armoury, EquipmentTab& saberTab,
                        EquipmentTab& abilityTab, UIManager& ui) {
    GameObject& widgetObject = Child("ArmouryPreviewWidget", canvas, {600, 200}, {0, -800});
    auto& widget = widgetObject.AddComponent<ArmouryPreviewWidget>();
    widget.arrowsUpSprite = "Arrows_Up";
    widget.arrowsDownSprite = "Arrows_Down";
    auto& arrows =
        Child("Arrows", widgetObject.transform(), {80, 40}, {0, 110}).AddComponent<engine::Image>();
    arrows.raycastTarget = false;
    widget.arrowImage = &arrows;
    engine::Button& saberButton =
        ImageButton("SaberButton", widgetObject.transform(), {280, 180}, {-150, 0});
    // The 0 here and the 1 of the power button match the places of the saber and ability tabs in
    // equipmentTabByIndex below; keep both orders in step.
    saberButton.onClick.Bind(widget, [](ArmouryPreviewWidget& w) { w.RaiseOnButtonPressed(0); });
    widget.saberButtonTransform = &saberButton.transform();
    engine::Button& powerButton =
        ImageButton("PowerButton", widgetObject.transform(), {280, 180}, {150, 0});
    powerButton.onClick.Bind(widget, [](ArmouryPreviewWidget& w) { w.RaiseOnButtonPressed(1); });
    widgetObject.SetActive(false);
    ui.armouryPreviewWidget = &widgetObject;

    // The controller goes on the canvas object, so it is not switched off along with the widget.
    auto& controller =
        canvas.gameObject().AddComponent<Orvo::Game::Saber::ArmouryPreviewWidgetController>();
    controller.armouryPreviewWidget = &widget;
    controller.equipmentTabController = armoury.equipmentTabController;
    controller.equipmentTabByIndex = {&saberTab, &abilityTab};
    controller.uI3DLayer = kMenuSaberLayer;
}

}  // namespace

// Has to run before BuildArmouryScreen, which instantiates the template by this name.
void RegisterMenuSaberTemplate() {
    engine::Templates::Register(kMenuSaberTemplate, BuildMenuSaber);
}

// Returns a reference to a component in the canvas's tree, with the screen switched off; the
// caller does not own it.
ArmouryScreen& BuildArmouryScreen(engine::Transform& canvas) {
    GameObject& go = ViewObject("ArmouryScreen", canvas);
    auto& group = go.AddComponent<engine::CanvasGroup>();
    go.AddComponent<engine::Image>().sprite = "Armoury_Background";  // covers the map
    auto& screen = go.AddComponent<ArmouryScreen>();
    screen.canvasGroup = &group;
    screen.uI3DLayer = kMenuSaberLayer;

    GameObject& tabs = Child("Tabs", go.transform(), {1080, 140}, {0, 780});
    auto& controller = tabs.AddComponent<EquipmentTabController>();
    EquipmentTab& saberTab = Tab("SaberTab", tabs.transform(), -250);
    EquipmentTab& abilityTab = Tab("AbilityTab", tabs.transform(), 250);
    // A tab has to appear in this list, in tabDataList and in tabContentByTab, which is filled
    // further down once the pages exist.
    controller._tabItems = {&saberTab, &abilityTab};
    controller.tabDataList = {{&saberTab, true}, {&abilityTab, false}};
    controller.firstActiveTab = &saberTab;

    TabContent& saberPage = Page("SaberPage", go.transform());
    auto& pageGroup = saberPage.gameObject().AddComponent<engine::CanvasGroup>();
    auto& inventory = saberPage.gameObject().AddComponent<InventoryController>();
    // Slots are added from left to right, so a position in inventoryButtons equals the slot's
    // index in the row.
    for (int i = 0; i < kArmourySlots; ++i)
        inventory.inventoryButtons.emplace_back(&Slot(i, saberPage.transform(), pageGroup));
    TabContent& abilityPage = Page("AbilityPage", go.transform());
    controller.tabContentByTab = {{&saberTab, &saberPage}, {&abilityTab, &abilityPage}};
    // UpdateGUI takes no tab, so the lambda drops the one the event passes; a change to either tab
    // leads to the same refresh.
    controller.OnTabActive.Bind(screen, [](ArmouryScreen& s, TabItem*) { s.UpdateGUI(); });

    GameObject& display = Child("EquippedSaber", go.transform(), {400, 600}, {0, -250});
    screen.equippedSaber = MenuSaber(display.transform());
    // Serves both buttons in turn: FadingButton overwrites it, so each group must be stored in the
    // screen before the next call.
    engine::CanvasGroup* fade = nullptr;
    screen.buildButton = &FadingButton("Build", go.transform(), {-250, -760}, fade);
    screen.buildButtonCanvasGroup = fade;
    screen.battleButton = &FadingButton("Battle", go.transform(), {250, -760}, fade);
    screen.battleButtonCanvasGroup = fade;
    screen.buildButton->onClick.Bind(screen, &ArmouryScreen::OnBuildPressed);
    screen.battleButton->onClick.Bind(screen, &ArmouryScreen::OnBattlePressed);
    engine::Button& back =
        ImageButton("Back", go.transform(), {160, 120}, {-430, 880}, "Button_Back");
    back.onClick.Bind(screen, &ArmouryScreen::OnBackButtonPressed);
    engine::Button& close =
        ImageButton("Close", go.transform(), {160, 120}, {430, 880}, "Button_Close");
    close.onClick.Bind(screen, &ArmouryScreen::OnCloseButtonPressed);
    screen.closeButton = &close;
    screen.inventoryController = &inventory;
    screen.equipmentTabController = &controller;
    screen.saberTab = &saberTab;
    screen.abilityTab = &abilityTab;

    // Comes after the screen's fields are filled, because the preview controller copies one of
    // them. A canvas without a UIManager gets no preview widget.
    if (UIManager* ui = canvas.gameObject().GetComponent<UIManager>())
        BuildPreviewWidget(canvas, screen, saberTab, abilityTab, *ui);
    // Switches off the armoury alone. The preview widget hangs on the canvas and not under this
    // object, so it can be shown while the armoury is hidden.
    go.SetActive(false);
    return screen;
}

}  // namespace Scenes
