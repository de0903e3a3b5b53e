#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace engine {
class DollyCart;
class Transform;
}  // namespace engine

namespace Orvo::Game {

class ProximityTarget;

// Moves the point the level's virtual camera aims at: straight ahead of the cart at the
// camera's height, pulled toward the near look-at targets, which are dropped when they fall
// too far to the side of the player's view. The point follows a critically damped spring and
// keeps a fixed depth along the cart's forward axis.
class ProximityLookAtController : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Puts the point on its goal at once (without the depth clamp) and stops the spring.
    void SnapLookAt();
    // The average look-at position of the near targets; the default point when there is none.
    engine::Vector3 TrackedTargetsCenter() const;
    void OnTargetDestroyed(ProximityTarget& target);
    engine::Vector3 GetDefaultLookAtPos() const;
    engine::Vector3 GetPositionTowardsTarget() const;
    engine::Vector3 ClampVectorZRelativeToCamera(engine::Vector3 vector) const;

    bool HaveTarget() const { return !targets.empty(); }
    bool HasOneLookatTarget() const { return targets.size() == 1; }
    const std::vector<engine::Ref<ProximityTarget>>& Targets() const { return targets; }

    float lookAtFactor = 1;     // 0 keeps the default point, 1 looks at the targets' centre
    float maxLookAtAngle = 65;  // degrees off the cart's forward axis
    engine::Ref<engine::DollyCart> cart;
    engine::Ref<engine::Transform> targetLookAt;
    float lookAtTargetZOffset = -10;
    float lookAtTime = 1;

private:
    void AddTarget(ProximityTarget& target);
    void RemoveOutOfView();
    engine::Vector3 Goal() const;
    // The player's position; the cart's without a player.
    engine::Vector3 ViewerPosition() const;
    engine::Vector3 CartForward() const;

    std::vector<engine::Ref<ProximityTarget>> targets;
    engine::Vector3 velocity;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game
