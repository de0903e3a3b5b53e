#pragma once

#include "engine/anim/Animation.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIScreen.h"
#include "game/slice/damage/Healthbars.h"
#include "game/slice/hud/ForcePowerButton.h"
#include "game/slice/hud/SaberDestructionMeter.h"
#include "game/slice/level/LevelScreenData.h"

namespace Orvo::UI {

// The screen over a running level: the player's health bar, the destruction meter, the
// power button, the idle swipe prompt with the pointing hand, and the exit button. Each load
// re-initialises the health bar, the prompt, the power button and the meter's pulse; the
// prompt shows at once, hides while the player touches and returns `promptDelay` seconds of
// game time after the last touch.
class SliceScreen : public UIScreen<SaberSliceScreenData> {
public:
    static inline engine::StaticEvent<> OnQuitButtonPressed;

    using UIScreen<SaberSliceScreenData>::Load;
    void Load(SaberSliceScreenData data, bool openOnTop) override;

    void RaiseOnQuitButtonPressed();
    void HideExitButton();
    void ShowExitButton();
    bool PromptShown() const { return promptShown; }

    engine::Ref<Game::PlayerHealthbar> playerHealthbar;
    engine::Ref<engine::GameObject> exitButton;
    engine::Ref<engine::Animation> inputPrompt;
    engine::Ref<engine::Image> infinityIcon;
    engine::Ref<SaberDestructionMeter> destructionMeter;
    engine::Ref<ForcePowerButton> powerButton;
    float promptDelay = 3;

private:
    engine::Routine CR_Prompt();
    void EnablePrompt();
    void DisablePrompt();
    void FadeIcon(float alpha);
    void OnHidden();

    bool promptShown = false;
    engine::RoutineHandle promptRoutine;
    engine::Subscription hideHandler;
    engine::Subscription fadeOnShow;
};

}  // namespace Orvo::UI
