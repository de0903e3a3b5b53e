/*
 * A routine and the frame update share targetTime: DistanceCheck finds the nearest live trigger
 * and sets the target through the curve, and Update eases the engine's scale towards it. Writes of
 * the scale go through SetTime, which gives way to a pause. Enabling and disabling jump straight
 * to the curve's normal value.
 */
#include "game/slice/time/ProximityTimeController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/slice/time/TimeManager.h"
#include "game/slice/time/TimeTrigger.h"

namespace Orvo::Game::GameTime {

void ProximityTimeController::Start() {
    // Until this runs the interval is empty and DistanceCheck waits a single frame between checks.
    slowUpdateSpeed = distanceCheckSpeed;
}

void ProximityTimeController::OnEnable() {
    targetTime = NormalTime();
    SetTime(targetTime);
    StartRoutine(DistanceCheck());
}

void ProximityTimeController::OnDisable() {
    StopAllRoutines();
    targetTime = NormalTime();
    SetTime(targetTime);
}

void ProximityTimeController::Update() {
    const float current = TimeScale();
    if (current == targetTime) return;
    // A target of exactly 1 means time is returning to normal, so the ease-out duration applies.
    const float smoothTime = targetTime == 1 ? easeOutDuration : easeInDuration;
    SetTime(engine::Mathf::SmoothDamp(current, targetTime, timeVelocity, smoothTime,
                                      engine::Mathf::Infinity, engine::Time::deltaTime()));
}

engine::Vector3 ProximityTimeController::Center() const {
    return transform().position() + centerOffset;
}

float ProximityTimeController::Radius() const {
    return timeCurve.length() == 0 ? 0 : timeCurve[timeCurve.length() - 1].time;
}

float ProximityTimeController::TimeScale() const {
    return engine::Time::timeScale();
}

float ProximityTimeController::TimeAt(float distance) const {
    return timeCurve.length() == 0 ? 1 : timeCurve.Evaluate(distance);
}

void ProximityTimeController::SetTime(float time) {
    TimeManager* manager = Manager();
    // Writing during a pause would set time running again while the pause count is still above
    // zero.
    if (manager && !manager->Paused()) manager->SetTimeScale(time);
}

engine::Routine ProximityTimeController::DistanceCheck() {
    for (;;) {
        CheckDistances();
        // Waiting in real time keeps the check rate steady however slow the game's time runs.
        if (slowUpdateSpeed)
            co_await engine::WaitForSecondsRealtime{*slowUpdateSpeed};
        else
            co_await engine::WaitForNextFrame{};
    }
}

void ProximityTimeController::CheckDistances() {
    // Starting from the reach drops farther sources: with a reach of 5 and sources at 7 and 3, 7
    // fails the test, 3 becomes the minimum and the curve is read at 3. With none in reach it is
    // read at its last key.
    minDistance = Radius();
    TimeTrigger* closest = nullptr;
    if (TimeManager* manager = Manager()) {
        const engine::Vector3 center = Center();
        for (const engine::Ref<TimeTrigger>& source : manager->TimeTriggers()) {
            TimeTrigger* trigger = source.Get();
            if (!trigger) continue;
            const float distance =
                engine::Vector3::Distance(trigger->transform().position(), center);
            if (distance < minDistance) {
                minDistance = distance;
                closest = trigger;
            }
        }
    }
    targetTime = TimeAt(minDistance);
    // Must run before previousClosestTimeTrigger is overwritten, because it compares the two to
    // notice a change of source.
    UpdateSlowmoState(closest);
    previousClosestTimeTrigger = closest;
}

void ProximityTimeController::UpdateSlowmoState(TimeTrigger* closest) {
    if (isSlowmoActive && targetTime == 1) {
        isSlowmoActive = false;
        OnSlowmoTargetChanged.Raise(nullptr);
    } else if (!isSlowmoActive && targetTime < 1) {
        isSlowmoActive = true;
        OnSlowmoTargetChanged.Raise(closest);
    } else if (isSlowmoActive && closest != previousClosestTimeTrigger.Get()) {
        OnSlowmoTargetChanged.Raise(closest);
    }
}

TimeManager* ProximityTimeController::Manager() {
    if (!timeManager) timeManager = TimeManager::Instance();
    return timeManager.Get();
}

}  // namespace Orvo::Game::GameTime
