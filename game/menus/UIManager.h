/*
 * Gives menu code one object to ask for screens, popups, widgets and full-screen fades. The scene
 * fills the public references, Init completes some of the empty ones, and the getters return them
 * as raw pointers. Callers therefore test a getter's result for null. The toggles test their own
 * reference instead and quietly do nothing when it is empty.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/singletons/SingletonComponent.h"
#include "framework/ui/ScreenManager.h"
#include "framework/ui/UIScreen.h"
#include "game/menus/Countdown.h"
#include "game/menus/FullScreenFade.h"
#include "game/menus/PopupWarning.h"
#include "game/menus/ScreenDataRecords.h"
#include "game/menus/TutorialHand.h"

namespace Orvo::UI {

// A forward declaration is enough, since this header only stores a reference to the type and
// returns a pointer; code that calls into the screen needs the full definition.
class LevelTransitionScreen;

// The hub of the single persistent canvas: a reference to every screen, popup and widget, so
// that any component can open a screen without searching for it, and the full-screen fade.
//
// Screens built by later work are held through their screen base (a plain screen, a screen of
// their data record, or a view); the scene sets them, and a reference left empty stays empty.
// The widgets of this folder are looked up among the children when the scene left them empty.
class UIManager : public Brightforge::Utils::SingletonComponent<UIManager> {
public:
    // Used by both FadeOut and FadeIn, so covering the screen and revealing it again takes 0.66 +
    // 0.66 = 1.32 in all; the fast pair takes 0.25 + 0.25 = 0.5.
    static constexpr float FadeDuration = 0.66f;
    static constexpr float FastFadeDuration = 0.25f;

    // Looks up the screen manager, the canvas and four widgets, each only if its reference is
    // empty; the screens are not searched for. An override must call this version, or those
    // references stay empty.
    void Init() override;

    ::ScreenManager* ScreenManager() const { return screenManager.Get(); }
    engine::Canvas* Canvas() const { return canvas.Get(); }
    UIScreen<>* LevelSelectScreen() const { return levelSelectScreen.Get(); }
    UIScreen<UnlockPartScreenData>* UnlockPartScreen() const { return unlockPartScreen.Get(); }
    UIView* IncreaseRankScreen() const { return increaseRankScreen.Get(); }
    UIScreen<>* ArmouryScreen() const { return armouryScreen.Get(); }
    UIView* BuildScreen() const { return buildScreen.Get(); }
    UIView* SliceScreen() const { return sliceScreen.Get(); }
    UIView* LevelCompleteScreen() const { return levelCompleteScreen.Get(); }
    UIView* GameOverScreen() const { return gameOverScreen.Get(); }
    UIView* RateAppScreen() const { return rateAppScreen.Get(); }
    UIView* EndGameScreen() const { return endGameScreen.Get(); }
    UIScreen<GiftScreenData>* GiftScreen() const { return giftScreen.Get(); }
    UIView* PostBuildScreen() const { return postBuildScreen.Get(); }
    UIScreen<PartUnlockProgressScreenData>* PartUnlockProgressScreen() const {
        return partUnlockProgressScreen.Get();
    }
    UIView* PartsInventoryScreen() const { return partsInventoryScreen.Get(); }
    UIView* LevelFailedScreen() const { return levelFailedScreen.Get(); }
    UIScreen<BoxScreenData>* SliceBoxScreen() const { return sliceBoxScreen.Get(); }
    UIView* PurchaseAidPopup() const { return purchaseAidPopup.Get(); }
    UIScreen<CustomerRequestScreenData>* CustomerRequestScreen() const {
        return customerRequestScreen.Get();
    }
    UIView* ConsentScreen() const { return consentScreen.Get(); }
    UIScreen<>* EmptyScreen() const { return emptyScreen.Get(); }
    UIView* KestrelMenuScreen() const { return kestrelMenuScreen.Get(); }
    UIView* KestrelDebugMenuScreen() const { return kestrelDebugMenuScreen.Get(); }
    UIView* KestrelLevelSelectScreen() const { return kestrelLevelSelectScreen.Get(); }
    // The type is qualified because the getter has the same name and hides it inside this class;
    // the same holds for Countdown, PopupWarning and ::ScreenManager.
    UI::LevelTransitionScreen* LevelTransitionScreen() const { return levelTransitionScreen.Get(); }
    UI::Countdown* Countdown() const { return countdown.Get(); }
    FullScreenFade* ScreenFade() const { return screenFade.Get(); }
    Tutorials::TutorialHand* TutorialHand() const { return tutorialHand.Get(); }
    engine::GameObject* QuicktimeButton() const { return quicktimeButton.Get(); }
    engine::GameObject* ArmouryPreviewWidget() const { return armouryPreviewWidget.Get(); }
    engine::Image* InteractionBlocker() const { return interactionBlocker.Get(); }
    UI::PopupWarning* PopupWarning() const { return popupWarning.Get(); }

    // Overlay from alpha 1 to 0 in its current colour (FadeIn) or in `fadeOutColour` from 0
    // to 1 (FadeOut), over FadeDuration or FastFadeDuration of unscaled time.
    virtual void FadeIn(std::function<void()> onComplete);
    virtual void FastFadeIn(std::function<void()> onComplete);
    // Leaves the overlay at alpha 1, so a fade in has to follow before the scene can be seen
    // again.
    virtual void FadeOut(std::function<void()> onComplete);
    virtual void FastFadeOut(std::function<void()> onComplete);

    void ToggleSettingsButtonActive(bool isActive);
    void ToggleRankProgressBarActive(bool isActive);
    // Only the alpha changes, between 1 and 0; the guide's object stays active, unlike the
    // settings button and the progress bar, which are switched as whole objects.
    void ToggleSaberBuildGuideActive(bool isActive);
    // Switches the game object that holds the image, so whatever else sits on that object goes
    // with it. Calls are not counted: a single off undoes several ons.
    void ToggleInteractionBlocker(bool on);
    void TriggerWarning(std::string warningText, float warningDuration,
                        std::function<void()> onComplete);

    // This and canvas are looked for on the manager's own object, not among its children, so they
    // must sit beside it or be set in the scene.
    engine::Ref<::ScreenManager> screenManager;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<UIScreen<>> levelSelectScreen;
    engine::Ref<UIScreen<UnlockPartScreenData>> unlockPartScreen;
    engine::Ref<UIView> increaseRankScreen;
    engine::Ref<UIScreen<>> armouryScreen;
    engine::Ref<UIView> buildScreen;
    engine::Ref<UIView> sliceScreen;
    engine::Ref<UIView> levelCompleteScreen;
    engine::Ref<UIView> gameOverScreen;
    engine::Ref<UIView> rateAppScreen;
    engine::Ref<UIView> endGameScreen;
    engine::Ref<UIScreen<GiftScreenData>> giftScreen;
    engine::Ref<UIView> postBuildScreen;
    engine::Ref<UIScreen<PartUnlockProgressScreenData>> partUnlockProgressScreen;
    engine::Ref<UIView> partsInventoryScreen;
    engine::Ref<UIView> levelFailedScreen;
    engine::Ref<UIScreen<BoxScreenData>> sliceBoxScreen;
    engine::Ref<UIView> purchaseAidPopup;
    engine::Ref<UIScreen<CustomerRequestScreenData>> customerRequestScreen;
    engine::Ref<UIView> consentScreen;
    engine::Ref<UIScreen<>> emptyScreen;
    engine::Ref<UIView> kestrelMenuScreen;
    engine::Ref<UIView> kestrelDebugMenuScreen;
    engine::Ref<UIView> kestrelLevelSelectScreen;
    engine::Ref<UI::LevelTransitionScreen> levelTransitionScreen;
    // This widget, screenFade, tutorialHand and popupWarning may be left empty in the scene as
    // long as the widget sits below the manager.
    engine::Ref<UI::Countdown> countdown;
    engine::Ref<FullScreenFade> screenFade;
    engine::Ref<Tutorials::TutorialHand> tutorialHand;
    engine::Ref<engine::GameObject> quicktimeButton;
    engine::Ref<engine::GameObject> settingsButton;
    engine::Ref<engine::GameObject> rankProgressBar;
    engine::Ref<engine::CanvasGroup> saberBuildGuide;
    engine::Ref<engine::GameObject> armouryPreviewWidget;
    engine::Ref<engine::Image> interactionBlocker;
    engine::Ref<UI::PopupWarning> popupWarning;

    // When set, Init covers the screen with fadeOnAwakeColour; uncovering it is left to whoever
    // calls FadeIn or FastFadeIn.
    bool fadeInOnAwake = false;
    engine::Color fadeOnAwakeColour = engine::Color::white();
    engine::Color fadeOutColour = engine::Color::black();

private:
    // The target alpha comes before the starting one: 1, 0 covers the screen and 0, 1 uncovers it.
    void Fade(engine::Color color, float fadeTo, float fadeFrom, float duration,
              std::function<void()> onComplete);
    // Defined in the source file, so it can be used only from there.
    template <typename T>
    void FindInChildren(engine::Ref<T>& field);
};

}  // namespace Orvo::UI
