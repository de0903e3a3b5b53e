/*
 * Builds the level-select screen and registers the templates it fills itself with. The screen and
 * the pip controller hold template names, not objects, so the planet entries, pips, path lines and
 * modifier icons are created later from those names. RegisterLevelSelectTemplates therefore has to
 * run before the screen is used. BuildLevelSelectScreen first checks that the content's planets
 * name registered models, then wires the scroll view, the path container and the screen component
 * together and leaves the screen hidden.
 */
#include "assets/scenes/LevelSelectScreen.h"

#include <memory>
#include <string>

#include "assets/scenes/MenuWidgets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineGraphic.h"
#include "engine/ui/RadialLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/ScrollToItem.h"
#include "framework/utils/Spin.h"
#include "game/content/ContentManager.h"
#include "game/content/PlanetLibrary.h"
#include "game/menus/LevelSelectScreen.h"
#include "game/menus/Planet.h"
#include "game/menus/PlanetGUI.h"
#include "game/menus/ProgressPips.h"

namespace Scenes {
namespace {

using engine::GameObject;
using namespace Widgets;
using namespace Orvo::UI;

// These names link two places: the registration at the end and the fields that ask for a template
// by name. Using the constants in both keeps them from drifting apart.
constexpr const char* kLevelPip = "LevelProgressPip";
constexpr const char* kGiftPip = "GiftProgressPip";
constexpr const char* kOrderPip = "OrderProgressPip";
constexpr const char* kPathLine = "PlanetPathLine";
constexpr const char* kModifierIcon = "PlanetModifierIcon";
constexpr int kPlanetLayer = 10;  // drawn by the level-select screen's UI 3D camera

// A picture that never takes touches.
engine::Image& Picture(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                       const std::string& sprite = {}) {
    auto& image = Child(name, parent, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

// Stacks one picture per state in the same 40 by 40 spot. The pip is given the three objects as
// containers, so a state can be shown by activating one and hiding the others.
void BuildPip(GameObject& root, ProgressPip& pip) {
    Rect(root).SetSizeDelta({40, 40});
    pip.completedContainer =
        &Picture("Completed", root.transform(), {40, 40}, "Pip_Complete").gameObject();
    pip.currentContainer =
        &Picture("Current", root.transform(), {40, 40}, "Pip_Current").gameObject();
    pip.incompleteContainer =
        &Picture("Incomplete", root.transform(), {40, 40}, "Pip_Incomplete").gameObject();
}

// BuildPip has to come first: children created later are drawn on top, which puts the status
// picture over the state pictures and the icon over both. At 44 units the status picture shows 2
// units beyond the pip on each side.
void BuildContentPip(GameObject& root, ContentProgressPip& pip, const std::string& icon) {
    BuildPip(root, pip);
    pip.statusImage = &Picture("Status", root.transform(), {44, 44}, "Pip_Status");
    pip.positiveColour = {0.3f, 0.85f, 0.4f, 1};
    pip.negativeColour = {0.85f, 0.25f, 0.25f, 1};
    pip.contentIconImages.emplace_back(&Picture("Icon", root.transform(), {28, 28}, icon));
}

// Lays out one planet's entry in a 600 by 560 box measured from its centre. The button is 400 high
// and centred at 60, so it spans -140 to 260; the details are 120 high and centred at -220, so
// they span -280 to -160. That leaves a gap of 20 between them and ends exactly at the box's lower
// edge.
void BuildPlanetEntry(GameObject& root) {
    Rect(root).SetSizeDelta({600, 560});
    auto& gui = root.AddComponent<PlanetGUI>();
    engine::Button& button =
        ImageButton("Button", root.transform(), {400, 400}, {0, 60}, "Planet_Button");
    button.onClick.Bind(gui, &PlanetGUI::OnLevelSelect);
    gui.button = &button;
    gui.buttonRect = &Rect(button.gameObject());
    gui.planetGraphics.emplace_back(button.GetComponent<engine::Image>());

    // The pips are children of the button, so they move and scale with it. The ring's distance of
    // 230 puts them 30 units outside the button's half width of 200.
    GameObject& pips = Child("Pips", button.transform(), {400, 400});
    auto& ring = pips.AddComponent<engine::RadialLayoutGroup>();
    ring.distance = 230;
    auto& controller = pips.AddComponent<ProgressPipController>();
    controller.radialLayout = &ring;
    controller.levelProgressPip = kLevelPip;
    controller.giftProgressPip = kGiftPip;
    controller.orderProgressPip = kOrderPip;
    gui.ProgressPipController = &controller;

    GameObject& detailsObject = Child("Details", root.transform(), {600, 120}, {0, -220});
    auto& details = detailsObject.AddComponent<PlanetDetails>();
    details.canvasGroup = &detailsObject.AddComponent<engine::CanvasGroup>();
    auto& name =
        Child("Name", detailsObject.transform(), {600, 60}, {0, 20}).AddComponent<engine::Text>();
    name.raycastTarget = false;
    details.levelDetails = &name;
    // Starts without a sprite; the three sprite names below are the choices for the level's state.
    details.progressImage = &Picture("State", detailsObject.transform(), {64, 64});
    details.completeLevelImage = "Planet_Complete";
    details.lockedLevelImage = "Planet_Locked";
    details.currentLevelImage = "Planet_Current";
    GameObject& modifiers = Child("Modifiers", detailsObject.transform(), {300, 48}, {0, -40});
    auto& row = modifiers.AddComponent<engine::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    details.levelModifierLayout = &row;
    details.levelModifierPrefab = kModifierIcon;
    gui.levelDetails = &details;
}

struct PlanetLook {
    const char* templateName;
    engine::Color colour;
};

// The model: a lathed globe on a tilt pivot, spinning, dimmed through "_Dimmer".
void BuildPlanetModel(GameObject& root, engine::Color colour) {
    root.layer = kPlanetLayer;
    auto& planet = root.AddComponent<Orvo::Behaviours::Planet>();
    // Tilt and spin sit on separate objects, so the globe can turn about its own axis while the
    // pivot above it holds the lean. On a single transform the two rotations would overwrite each
    // other.
    GameObject& tilt = GameObject::Create("Tilt", &root.transform());
    tilt.layer = kPlanetLayer;
    GameObject& globe = GameObject::Create("Globe", &tilt.transform());
    globe.layer = kPlanetLayer;
    // Half a circle from pole to pole, as radius and height. At i = 0 it is (0, 0), at i = 4 (0.5,
    // 0.5) and at i = 8 (0, 1), so the globe is 1 unit across and stands on its origin instead of
    // being centred on it.
    std::vector<engine::Vector2> profile;
    for (int i = 0; i <= 8; ++i) {
        float a = 3.14159265f * static_cast<float>(i) / 8;
        profile.push_back({0.5f * std::sin(a), 0.5f - 0.5f * std::cos(a)});
    }
    globe.AddComponent<engine::MeshFilter>().SetSharedMesh(
        engine::MeshShapes::Lathe("PlanetGlobe", profile, 16));
    auto& renderer = globe.AddComponent<engine::MeshRenderer>();
    // Each call makes a new material, so dimming one planet leaves the others as they are.
    auto material = std::make_shared<engine::Material>("Standard", root.name);
    material->SetColor("_Color", colour);
    material->SetFloat("_Dimmer", 0);
    renderer.SetSharedMaterial(material);
    planet.tiltOffset = &tilt.transform();
    planet.spin = &globe.AddComponent<Brightforge::Utils::Spin>();
    planet.meshRenderer = &renderer;
}

// A planet in the content refers to its model by templateName. A new planet needs a row here, or a
// template registered elsewhere under the name it uses.
constexpr PlanetLook kPlanets[] = {
    {"Planet_Verdis", {0.30f, 0.76f, 0.42f, 1}},
    {"Planet_Pyrrhos", {1.00f, 0.42f, 0.24f, 1}},
    {"Planet_Frostmere", {0.55f, 0.82f, 1.00f, 1}},
    {"Planet_Proving", {0.60f, 0.60f, 0.60f, 1}},
};

// Reports bad template names when the screen is built, before a player scrolls to the planet. It
// only logs, so building goes on, and without loaded content it does nothing.
void CheckPlanetTemplates() {
    auto* content = Orvo::Game::ContentManager::Instance();
    auto* planets = content ? content->PlanetLibrary() : nullptr;
    if (!planets) return;
    for (const auto& planet : planets->Content())
        if (!engine::Templates::IsRegistered(planet->PlanetTemplate()))
            engine::Debug::LogError("Level select: planet '" + planet->Id() +
                                    "' names the planet template '" + planet->PlanetTemplate() +
                                    "', which is not registered");
}

}  // namespace

void RegisterLevelSelectTemplates() {
    using engine::Templates;
    using RectRoot = engine::RectTransform;
    // RegisterWith gives the root a RectTransform, which these builders need because Rect casts
    // the transform without checking it. The planet models further down are plain 3D objects and
    // use Register.
    Templates::RegisterWith<RectRoot>(kPlanetEntryTemplate, BuildPlanetEntry);
    Templates::RegisterWith<RectRoot>(
        kLevelPip, [](GameObject& root) { BuildPip(root, root.AddComponent<LevelProgressPip>()); });
    Templates::RegisterWith<RectRoot>(kGiftPip, [](GameObject& root) {
        BuildContentPip(root, root.AddComponent<GiftProgressPip>(), "Pip_Gift");
    });
    Templates::RegisterWith<RectRoot>(kOrderPip, [](GameObject& root) {
        BuildContentPip(root, root.AddComponent<OrderProgressPip>(), "Pip_Order");
    });
    Templates::RegisterWith<RectRoot>(kPathLine, [](GameObject& root) {
        Rect(root).SetAnchorMin({0, 0});
        Rect(root).SetAnchorMax({1, 1});
        Rect(root).SetSizeDelta({0, 0});
        root.AddComponent<engine::LineGraphic>().lineThickness = 6;
    });
    Templates::RegisterWith<RectRoot>(kModifierIcon, [](GameObject& root) {
        Rect(root).SetSizeDelta({48, 48});
        root.AddComponent<engine::Image>().raycastTarget = false;
    });
    for (const PlanetLook& look : kPlanets) {
        engine::Color colour = look.colour;
        Templates::Register(look.templateName,
                            [colour](GameObject& root) { BuildPlanetModel(root, colour); });
    }
}

LevelSelectScreen& BuildLevelSelectScreen(engine::Transform& canvas) {
    CheckPlanetTemplates();
    GameObject& go = ViewObject("LevelSelectScreen", canvas);
    // Created before the scroll view, so the path lines are drawn beneath the planet entries.
    GameObject& path = FullScreenChild("PlanetPath", go.transform());
    GameObject& scroll = FullScreenChild("Scroll", go.transform());
    scroll.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});  // takes the drags
    auto& view = scroll.AddComponent<engine::ScrollRect>();
    view.horizontal = false;
    GameObject& content =
        engine::GameObject::CreateWith<engine::RectTransform>("Content", &scroll.transform());
    engine::RectTransform& contentRect = Rect(content);
    // Anchored to the top edge across the full width with the pivot at the top, so the list keeps
    // its top in place and grows downward as entries are added.
    contentRect.SetAnchorMin({0, 1});
    contentRect.SetAnchorMax({1, 1});
    contentRect.SetPivot({0.5f, 1});
    contentRect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = 80;
    column.childAlignment = engine::TextAnchor::UpperCenter;
    // The height follows the entries, which gives the scroll view its range. Three entries of 560
    // with two gaps of 80 need 1840 units.
    content.AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    view.content = &contentRect;
    auto& helper = scroll.AddComponent<Brightforge::UI::ScrollToItem>();
    helper.tweenTime = 0.5f;
    helper.maskTransform = &Rect(scroll);

    auto& screen = go.AddComponent<LevelSelectScreen>();
    screen.scrollRect = &view;
    screen.scrollHelper = &helper;
    screen.scrollRectContentGroup = &column;
    screen.lineRendererPrefab = kPathLine;
    screen.planetPathContainer = &path.transform();
    screen.levelGUIPrefab = kPlanetEntryTemplate;
    screen.uI3DLayer = kPlanetLayer;
    go.SetActive(false);
    return screen;
}

}  // namespace Scenes
