#pragma once

#include <optional>

#include "engine/anim/Curve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace Orvo::Game::GameTime {

class TimeManager;
class TimeTrigger;

// Slows time down as a registered slow-motion source comes near a centre point and eases it
// back when the source goes away. The distance check runs on its own real-time interval; the
// easing runs every frame. It never overrides a pause.
class ProximityTimeController : public engine::Behaviour {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Vector3 Center() const;
    // The reach of the slow motion: the time of the curve's last key (0 without keys).
    float Radius() const;
    float TimeScale() const;

    float easeInDuration = 0.01f;
    float easeOutDuration = 0.001f;
    float distanceCheckSpeed = 0.01f;
    // Time scale by distance from the centre; its last key is the reach and the normal scale.
    engine::AnimationCurve timeCurve;
    engine::Vector3 centerOffset;

    // The slow-motion target: the closest source, or null when slow motion ends.
    engine::Event<TimeTrigger*> OnSlowmoTargetChanged;

    float TargetTime() const { return targetTime; }
    bool IsSlowmoActive() const { return isSlowmoActive; }

private:
    // The curve's value at a distance; 1 for a curve without keys.
    float TimeAt(float distance) const;
    float NormalTime() const { return TimeAt(Radius()); }
    void SetTime(float time);
    engine::Routine DistanceCheck();
    void CheckDistances();
    void UpdateSlowmoState(TimeTrigger* closest);
    TimeManager* Manager();

    float minDistance = 0;
    float targetTime = 1;
    float timeVelocity = 0;
    bool isSlowmoActive = false;
    engine::Ref<TimeTrigger> previousClosestTimeTrigger;
    std::optional<float> slowUpdateSpeed;  // the check interval, fixed when the component starts
    engine::Ref<TimeManager> timeManager;
};

}  // namespace Orvo::Game::GameTime
