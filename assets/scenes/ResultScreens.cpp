/*
 * Builds the screens shown during and after a level and stores them in the UIManager. Each builder
 * creates a view, adds its labels and buttons, and assigns them to the screen's fields; button
 * presses reach the screen through bound member functions. BuildResultScreens has to run first,
 * because the two functions after it add currency displays to screens it has already stored. Those
 * displays depend on the currencies, so they are added in a separate step.
 */
#include "assets/scenes/ResultScreens.h"

#include <string>

#include "assets/scenes/MenuWidgets.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/ParticleAttractor.h"
#include "framework/ui/TallyCounter.h"
#include "framework/ui/TallyParticleHelper.h"
#include "game/menus/CurrencyGUI.h"
#include "game/menus/GameOverScreen.h"
#include "game/menus/LevelCompleteScreen.h"
#include "game/menus/LevelFailedScreen.h"
#include "game/menus/UIManager.h"
#include "game/slice/damage/Healthbars.h"
#include "game/slice/hud/ForcePowerButton.h"
#include "game/slice/hud/SliceScreen.h"

namespace Scenes {
namespace {

using engine::GameObject;
using namespace Widgets;
using namespace Orvo::UI;

// Text that ignores touches, so a label lying on a button does not swallow the press. The rect is
// 600 wide whatever it is placed on, so it can reach past a small parent.
engine::Text& Label(const std::string& name, engine::Transform& parent, engine::Vector2 position) {
    auto& label = Child(name, parent, {600, 100}, position).AddComponent<engine::Text>();
    label.raycastTarget = false;
    return label;
}

// Leaves the view active; BuildResultScreens hides all of them together at the end.
template <typename Screen>
Screen& View(const std::string& name, engine::Transform& canvas) {
    GameObject& go = ViewObject(name, canvas);
    return go.AddComponent<Screen>();
}

// Screen is deduced from both the object and the member pointer, and the two must agree. A handler
// that is only inherited from a base class has the base's pointer type and would not compile here.
template <typename Screen>
engine::Button& Press(const std::string& name, engine::Transform& parent, engine::Vector2 position,
                      Screen& screen, void (Screen::*operation)()) {
    engine::Button& button = ImageButton(name, parent, {400, 140}, position);
    button.onClick.Bind(screen, operation);
    return button;
}

// Nests the icon, the cooldown and the charge count under one item, each with its own component.
// The cooldown text is centred 110 below the middle, so in the 200-unit item of the power button
// its centre falls just under the lower edge. The fill and the charge background ignore touches,
// so they do not block the button.
PowerGUI& BuildPowerGUI(GameObject& item) {
    auto& gui = item.AddComponent<PowerGUI>();
    gui.iconGUI = &Child("Icon", item.transform(), {160, 160}).AddComponent<PowerIconGUI>();
    gui.iconGUI->powerImage = &gui.iconGUI->gameObject().AddComponent<engine::Image>();
    GameObject& regen = FullScreenChild("Cooldown", item.transform());
    gui.cooldownGUI = &regen.AddComponent<PowerRegenGUI>();
    gui.cooldownGUI->regenFill = &regen.AddComponent<engine::Image>();
    gui.cooldownGUI->regenFill->raycastTarget = false;
    gui.cooldownGUI->regenText = &Label("CooldownText", regen.transform(), {0, -110});
    GameObject& charges = Child("Charges", item.transform(), {60, 60}, {60, 60});
    gui.chargesGUI = &charges.AddComponent<PowerChargesGUI>();
    gui.chargesGUI->chargeBG = &charges.AddComponent<engine::Image>();
    gui.chargesGUI->chargeBG->raycastTarget = false;
    gui.chargesGUI->countLabel = &Label("Count", charges.transform(), {0, 0});
    return gui;
}

// The prompt's looping swipe, played while the prompt shows.
constexpr const char* kSwipePromptClip = "SwipePrompt";
constexpr float kSwipePromptLength = 1.5f;

// A bar filled by the player's health; full until the screen's first load shows it.
Orvo::Game::PlayerHealthbar& BuildPlayerHealthbar(engine::Transform& root) {
    GameObject& barObject = Child("PlayerHealthbar", root, {600, 40}, {0, 790});
    auto& healthbar = barObject.AddComponent<Orvo::Game::PlayerHealthbar>();
    healthbar.progressBar = &Widgets::ProgressBar(barObject);
    return healthbar;
}

engine::Animation& BuildInputPrompt(engine::Transform& root) {
    auto& prompt =
        Child("InputPrompt", root, {300, 300}, {0, -300}).AddComponent<engine::Animation>();
    // The clip is added and selected through the same constant; a different name in either place
    // would leave the prompt with nothing to play.
    prompt.AddClip(kSwipePromptClip, kSwipePromptLength, engine::WrapMode::Loop);
    prompt.clip = kSwipePromptClip;
    prompt.playAutomatically = false;  // the screen's prompt routine plays it
    return prompt;
}

// Still reward particles that live through their flight into the counter.
void BuildRewardParticles(GameObject& counter, Brightforge::UI::TallyParticleHelper& helper) {
    auto& particles = Child("RewardParticles", counter.transform(), {10, 10})
                          .AddComponent<engine::ParticleSystem>();
    // With automatic play, emission and shape all off, the system releases nothing by itself;
    // particles appear only when code emits them. They simulate in world space, so they do not
    // move along with the counter while in flight.
    particles.main.playOnAwake = false;
    particles.main.startSpeed = 0;
    particles.main.startLifetime = 5;
    particles.main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles.emission.enabled = false;
    particles.shape.enabled = false;
    helper.tallyParticles = &particles;
    helper.attractor = &counter.AddComponent<Brightforge::UI::ParticleAttractor>();
}

// The counter of one currency: icon, tally and the particles that fly into it.
CurrencyGUI& BuildCurrencyCounter(const std::shared_ptr<Orvo::Game::Saber::Currency>& currency,
                                  engine::Transform& parent, engine::Vector2 position) {
    // Both currency and the strings taken from it are used at once, so currency must not be null.
    GameObject& go = Child(currency->ID + "Counter", parent, {300, 100}, position);
    auto& counter = go.AddComponent<CurrencyGUI>();
    counter.currency = currency;
    counter.currencyImage =
        &Child("Icon", go.transform(), {80, 80}, {-110, 0}).AddComponent<engine::Image>();
    counter.currencyImage->raycastTarget = false;
    counter.currencyImage->sprite = currency->icon;
    auto& tally = go.AddComponent<::TallyCounter>();
    tally.tallyLabel = &Label("Amount", go.transform(), {40, 0});
    counter.tallyCounter = &tally;
    auto& helper = go.AddComponent<Brightforge::UI::TallyParticleHelper>();
    // The helper and the counter must point to the same tally, so that the particles and the shown
    // amount belong together.
    helper.tallyCounter = &tally;
    BuildRewardParticles(go, helper);
    counter.tallyParticleHelper = &helper;
    return counter;
}

// Positions are offsets from the centre of the canvas, whose reference size is 1080 by 1920, so
// the edges lie at 540 and 960. The power button at (380, -760) with a size of 200 ends at 480 on
// the right and -860 at the bottom.
SliceScreen& BuildSliceScreen(engine::Transform& canvas) {
    auto& screen = View<SliceScreen>("SliceScreen", canvas);
    engine::Transform& root = screen.transform();
    GameObject& meterObject = Child("DestructionMeter", root, {800, 40}, {0, 860});
    meterObject.AddComponent<engine::Slider>();
    auto& meter = meterObject.AddComponent<SaberDestructionMeter>();
    meter.sliderFlash =
        &Child("Flash", meterObject.transform(), {800, 40}).AddComponent<engine::Image>();
    meter.sliderFlash->raycastTarget = false;
    // AnimateSlider takes no argument, so the lambda drops the slider's new value to fit the
    // event's signature.
    meterObject.GetComponent<engine::Slider>()->onValueChanged.Bind(
        meter, [](SaberDestructionMeter& m, float) { m.AnimateSlider(); });
    screen.destructionMeter = &meter;
    engine::Button& cast = ImageButton("PowerButton", root, {200, 200}, {380, -760});
    auto& power = cast.gameObject().AddComponent<ForcePowerButton>();
    GameObject& item = Child("Item", cast.transform(), {200, 200});
    power.itemParent = &item.transform();
    power.powerGUI = &BuildPowerGUI(item);
    power.button = &cast;
    cast.onClick.Bind(power, &ForcePowerButton::OnPress);
    screen.powerButton = &power;
    screen.playerHealthbar = &BuildPlayerHealthbar(root);
    screen.inputPrompt = &BuildInputPrompt(root);
    screen.infinityIcon =
        &Child("InfinityIcon", root, {120, 120}, {0, -500}).AddComponent<engine::Image>();
    screen.infinityIcon->raycastTarget = false;
    screen.exitButton =
        &Press("ExitButton", root, {-420, 860}, screen, &SliceScreen::RaiseOnQuitButtonPressed)
             .gameObject();
    return screen;
}

// The two statistics labels share one parent, so the screen can show or hide them as a group. The
// three buttons sit 200 apart and are 140 high, which leaves 60 between them.
LevelCompleteScreen& BuildLevelCompleteScreen(engine::Transform& canvas) {
    auto& screen = View<LevelCompleteScreen>("LevelCompleteScreen", canvas);
    engine::Transform& root = screen.transform();
    screen.canvasGroup = &screen.gameObject().AddComponent<engine::CanvasGroup>();
    GameObject& stats = Child("MissionStatistics", root, {800, 300}, {0, 500});
    screen.missionStatisticsParent = &stats;
    screen.targetsSlicedLabel = &Label("TargetsSliced", stats.transform(), {0, 60});
    screen.powersUsedLabel = &Label("PowersUsed", stats.transform(), {0, -60});
    screen.rvButton =
        &Press("RewardButton", root, {0, -300}, screen, &LevelCompleteScreen::OnRVButtonPressed);
    screen.rvButtonLabel = &Label("Label", screen.rvButton->transform(), {0, 0});
    screen.continueButton =
        &Press("ContinueButton", root, {0, -500}, screen, &LevelCompleteScreen::OnPressContinue);
    screen.retryButton =
        &Press("RetryButton", root, {0, -700}, screen, &LevelCompleteScreen::OnPressRetry);
    screen.rotationSpeed = {0, 30, 0};
    screen.cameraOffset = {0, 0, 1.5f};
    return screen;
}

// Only the retry button is kept in a field. The skip and return buttons are reached through their
// click bindings alone, so the screen cannot hide or change them through a member.
LevelFailedScreen& BuildLevelFailedScreen(engine::Transform& canvas) {
    auto& screen = View<LevelFailedScreen>("LevelFailedScreen", canvas);
    engine::Transform& root = screen.transform();
    screen.canvasGroup = &screen.gameObject().AddComponent<engine::CanvasGroup>();
    Press("SkipButton", root, {0, -300}, screen, &LevelFailedScreen::RaiseOnAdButtonPressed);
    screen.retryButton = &Press("RetryButton", root, {0, -500}, screen,
                                &LevelFailedScreen::RaiseOnRetryButtonPressed);
    Press("ReturnButton", root, {0, -700}, screen, &LevelFailedScreen::RaiseOnReturnToMapPressed);
    return screen;
}

GameOverScreen& BuildGameOverScreen(engine::Transform& canvas) {
    auto& screen = View<GameOverScreen>("GameOverScreen", canvas);
    engine::Transform& root = screen.transform();
    screen.canvasGroup = &screen.gameObject().AddComponent<engine::CanvasGroup>();
    // The countdown picture, its label and the revive button are children of the widget, so hiding
    // the widget takes away the whole revive offer while retry and exit stay. Positions inside it
    // are relative to its centre at 200: the revive button at -150 ends up at 50 on the screen.
    GameObject& widget = Child("ReviveWidget", root, {600, 600}, {0, 200});
    screen.reviveWidget = &widget;
    screen.progressImage =
        &Child("Progress", widget.transform(), {300, 300}, {0, 150}).AddComponent<engine::Image>();
    screen.progressImage->raycastTarget = false;
    screen.secondsRemainingLabel = &Label("SecondsRemaining", widget.transform(), {0, 150});
    screen.reviveButton = &Press("ReviveButton", widget.transform(), {0, -150}, screen,
                                 &GameOverScreen::RaiseAdsButtonPressed);
    screen.retryButton =
        &Press("RetryButton", root, {0, -500}, screen, &GameOverScreen::RaiseRetryButtonPressed);
    screen.exitButton =
        &Press("ExitButton", root, {0, -700}, screen, &GameOverScreen::RaiseExitButtonPressed);
    return screen;
}

EndGameScreen& BuildEndGameScreen(engine::Transform& canvas) {
    auto& screen = View<EndGameScreen>("EndGameScreen", canvas);
    Press("CloseButton", screen.transform(), {0, -600}, screen, &EndGameScreen::OnClosePressed);
    return screen;
}

}  // namespace

// The fields must be filled before the loop, which reads the screens back through the accessors
// and dereferences each one. A new screen needs a line in both places, or it stays visible from
// the start. Screens created later are drawn above earlier ones.
void BuildResultScreens(UIManager& ui, engine::Transform& canvas) {
    ui.sliceScreen = &BuildSliceScreen(canvas);
    ui.levelCompleteScreen = &BuildLevelCompleteScreen(canvas);
    ui.endGameScreen = &BuildEndGameScreen(canvas);
    ui.levelFailedScreen = &BuildLevelFailedScreen(canvas);
    ui.gameOverScreen = &BuildGameOverScreen(canvas);
    for (UIView* view : {ui.SliceScreen(), ui.LevelCompleteScreen(), ui.EndGameScreen(),
                         ui.LevelFailedScreen(), ui.GameOverScreen()})
        view->gameObject().SetActive(false);
}

// Adds one row per currency to the level-complete screen, and does nothing if that screen is unset
// or of another type. Rows are only appended, so a second call would repeat them. They sit at 200,
// 80, -40 and -160; a fifth at -280 would overlap the reward button, whose top edge is at -230.
void AddCurrencyTallies(
    UIManager& ui, const std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>>& currencies) {
    auto* screen = dynamic_cast<LevelCompleteScreen*>(ui.LevelCompleteScreen());
    if (!screen) return;
    float y = 200;
    for (const auto& currency : currencies) {
        auto& tally = Child(currency->ID + "Tally", screen->transform(), {600, 100}, {0, y})
                          .AddComponent<::TallyCounter>();
        tally.tallyLabel = &tally.gameObject().AddComponent<engine::Text>();
        tally.tallyLabel->raycastTarget = false;
        screen->currencyAndCurrencyTallies.push_back({currency, &tally});
        y -= 120;
    }
}

// Returns one entry per currency in the given order, even when ui or its slice screen is null. The
// counter in each entry is then null, so callers must check it. The counters are 100 high and 110
// apart, starting at 700, so the second is centred at 590 with a gap of 10 above it.
std::vector<Orvo::Game::CurrencyAndCurrencyGUI> AddLevelCurrencyCounters(
    UIManager* ui, const std::vector<std::shared_ptr<Orvo::Game::Saber::Currency>>& currencies) {
    std::vector<Orvo::Game::CurrencyAndCurrencyGUI> entries;
    UIView* screen = ui ? ui->SliceScreen() : nullptr;
    float y = 700;
    for (const auto& currency : currencies) {
        CurrencyGUI* counter =
            screen ? &BuildCurrencyCounter(currency, screen->transform(), {380, y}) : nullptr;
        entries.push_back({currency, counter});
        y -= 110;
    }
    return entries;
}

}  // namespace Scenes
