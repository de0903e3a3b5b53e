#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::Libraries {
class BasePower;
class PowerLibrary;
}  // namespace Orvo::Libraries

namespace Orvo::Input {
class InputController;
}

namespace Orvo::Powers {

// Knows the equipped power, gates casting during a level and runs a cast's channel. While a
// power that takes the saber over is channelled, the input controller that was active when
// the channel began has its input off; the channel's end hands it back to that same
// controller (whichever controller is active by then). Input is only ever switched back on,
// never enabled: a controller the level has disabled (death, level end) stays disabled.
// Disabling the manager ends a running channel.
class PowerManager : public Brightforge::Utils::SingletonComponent<PowerManager> {
public:
    void OnEnable() override;
    void OnDisable() override;

    // Null when no power is equipped or no power has the equipped id.
    Libraries::BasePower* GetEquippedPower() const;
    Libraries::BasePower* EquippedPower() const { return GetEquippedPower(); }
    // Stores the power's id ("" for none), then raises OnEquippedPowerChanged.
    void SetEquippedPower(Libraries::BasePower* power);

    void CastPower();
    // Nothing unless casting is allowed and a power is given; a successful cast test starts
    // the power's channel.
    void CastPower(Libraries::BasePower* powerData);

    // Once: equipping follows every unlock from then on.
    void Initialise();

    bool Initialised() const { return initialised; }
    bool IsChanneling() const { return isChanneling; }

    // The level's casting gate: shut while a level is set up, open from "GO!" on.
    bool AllowCasting = false;

    engine::Event<Libraries::BasePower*> OnEquippedPowerChanged;

protected:
    void SetIsChanneling(bool value);

private:
    engine::Routine ChannelPower(engine::Routine tick);
    void SubscribeToUnlocks();
    static Libraries::PowerLibrary* Library();

    bool initialised = false;
    bool isChanneling = false;
    engine::Ref<Input::InputController> inputTakenFrom;
    engine::Subscription gameInitialised;
    std::vector<engine::Subscription> unlocks;
};

}  // namespace Orvo::Powers
