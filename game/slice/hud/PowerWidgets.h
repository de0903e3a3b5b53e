#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvo::Libraries {
class BasePower;
}

namespace Orvo::UI {

using Libraries::BasePower;

// The icon and name of a power.
class PowerIconGUI : public engine::Behaviour {
public:
    // The power's button sprite and name, then onSetIcon.
    void Set(const BasePower& power);
    void SetSprite(const std::string& sprite);
    void SetName(const std::string& name);

    engine::Ref<engine::Image> powerImage;
    engine::Ref<engine::Text> powerName;
    engine::EventList<> onSetIcon;
};

// The cooldown display: a fill and "{0}s" text counted from one value to another over real
// time that stands still while the game's time scale is 0.
class PowerRegenGUI : public engine::Behaviour {
public:
    void Initialize(BasePower* power);
    void Count(float from, float to, float duration, std::function<void()> onComplete);
    // Fill (limited to 0..1) and text; then onFill at exactly 1, onEmpty at exactly 0,
    // otherwise onUpdate(value).
    void SetDisplay(float fillAmount);
    void RaiseOnFillAndHasCharges();
    bool Cooling() const { return regenFill && regenFill->fillAmount() > 0; }

    engine::Ref<engine::Image> regenFill;
    engine::Ref<engine::Text> regenText;
    std::string textFormat = "{0}s";
    std::string numberFormat = "0.0";
    engine::EventList<> onFill;
    engine::EventList<float> onUpdate;
    engine::EventList<> onEmpty;
    engine::EventList<> onFillAndHasCharges;

private:
    engine::Routine CR_Count(float from, float to, float duration,
                             std::function<void()> onComplete);

    BasePower* basePower = nullptr;
    engine::Subscription fillListener;
};

// The charge counter of one power, following its changes until another power or none.
class PowerChargesGUI : public engine::Behaviour {
public:
    void OnDestroy() override { Clear(); }
    void Initialize(BasePower* power);
    void UpdateGUI(BasePower& power);
    void Clear();
    BasePower* Power() const { return power; }

    std::string noChargesSprite, hasChargesSprite;
    engine::Color noChargesColor{1, 0, 0, 1};
    engine::Color hasChargesColor{0, 0, 1, 1};
    engine::Ref<engine::Text> countLabel;
    engine::Ref<engine::Image> chargeBG;

protected:
    BasePower* power = nullptr;
    engine::Subscription chargesChanged;
};

// The icon, cooldown and charges of one power.
class PowerGUI : public engine::Behaviour {
public:
    // The cooldown argument is not used.
    void Initialise(BasePower* basePower, float cooldown);
    PowerIconGUI* IconGUI() const { return iconGUI.Get(); }
    PowerRegenGUI* RegenGUI() const { return cooldownGUI.Get(); }

    engine::Ref<PowerIconGUI> iconGUI;
    engine::Ref<PowerRegenGUI> cooldownGUI;
    engine::Ref<PowerChargesGUI> chargesGUI;

private:
    BasePower* currentPower = nullptr;
};

// Widgets that follow whichever power is equipped, once the power manager is ready.
class EquippedPowerChargesGUI : public PowerChargesGUI {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetEquippedPower(BasePower* power);

private:
    engine::Routine CR_WaitForPowerManager();
    engine::RoutineHandle waiting;
    engine::Subscription equippedChanged;
};

class EquippedPowerSpriteGUI : public engine::Behaviour {
public:
    void OnEnable() override;
    void OnDisable() override;
    void SetEquippedPower(BasePower* power);

    engine::Ref<engine::Image> equippedPowerImage;

private:
    engine::Routine CR_WaitForPowerManager();
    engine::RoutineHandle waiting;
    engine::Subscription equippedChanged;
};

}  // namespace Orvo::UI
