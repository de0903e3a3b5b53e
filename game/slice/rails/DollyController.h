#pragma once

#include <vector>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/StaticEvent.h"
#include "engine/rig/DollyCart.h"

namespace Orvo::Game {

// Drives the level's camera cart: waiting until "GO!", then at the requested speed, slowed in
// corners by `cornerMultipler`; stopped at death and at the level end, 5 units back (never
// before the start) when a revive begins. Once the cart has reached the end of its path only
// a speed of 0 is accepted and its position stays.
class DollyController : public engine::Behaviour {
public:
    static constexpr int Idle_Speed_Value = 0;
    static constexpr int Respawn_Distance = -5;

    // Raised once when the cart reaches the end of the path.
    static inline engine::StaticEvent<> OnDollyComplete;

    // min(|x|, |z|) / max(|x|, |z|) of the tangent: 0 along a world axis, 1 on a diagonal, and
    // 0 for a tangent without horizontal part.
    static float CornerRatio(engine::Vector3 tangent);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Ignored once the cart is complete, unless the speed is 0.
    void SetSpeed(float speed);
    void SetDefaultSpeed() { SetSpeed(defaultSpeed); }
    void StopDolly() { SetSpeed(Idle_Speed_Value); }
    // Ignored once the cart is complete.
    void SetPosition(float position);
    void PositionCartAtEndOfPath();
    // The cart's share of the path; throws std::logic_error naming the unit kind for a cart
    // in path units.
    float GetPathProgressNormalized() const;

    bool IsComplete() const;
    float DefaultSpeed() const { return defaultSpeed; }
    engine::SmoothPathComponent* Path() const;
    engine::DollyCart* Cart() const { return dollyCart.Get(); }
    float Position() const;
    float CurrentSpeed() const;
    float TargetSpeed() const { return targetSpeed; }

    float defaultSpeed = 2;
    engine::AnimationCurve cornerMultipler = engine::AnimationCurve::Constant(0, 1, 1);
    float cornerLength = 15;
    engine::Ref<engine::DollyCart> dollyCart;
    engine::Vector3 tangent;
    float cornerProgress = 0;
    float tangentLength = 0;

private:
    engine::Routine WatchCompletion();

    float targetSpeed = 0;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Orvo::Game
