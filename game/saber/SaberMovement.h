#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace Orvo::Game::Saber {
class BladeController;
}

namespace Orvo::Input {

// Puts the saber on the last anchor pose published (by the one-finger control) and cuts
// only while that pose is not idle. It keeps no state of its own.
class SaberMovement : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAnchorUpdate(engine::Vector3 position, engine::Quaternion rotation, bool isIdle);

    engine::Ref<Game::Saber::BladeController> bladeController;

private:
    engine::Subscription transformUpdate;
};

}  // namespace Orvo::Input
