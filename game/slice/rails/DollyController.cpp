/*
 * Turns level events into a requested speed, which Update scales for corners and writes to the
 * cart each frame. The requested speed and the cart's actual speed are kept apart, so a slow
 * corner does not lose the request. Reaching the path's length ends the run: IsComplete then
 * blocks new speeds and positions, and a routine started on enable raises the completion event.
 */
#include "game/slice/rails/DollyController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "game/slice/damage/Player.h"
#include "game/slice/level/SliceGameController.h"

namespace Orvo::Game {

using Saber::SliceGameController;

// Dividing by the longer side makes the result independent of tangent length and direction sign:
// (3, 0, -4) gives 3 / 4 = 0.75. The height is ignored.
float DollyController::CornerRatio(engine::Vector3 tangent) {
    const float x = std::abs(tangent.x);
    const float z = std::abs(tangent.z);
    const float longer = std::max(x, z);
    return longer > 0 ? std::min(x, z) / longer : 0.0f;
}

void DollyController::Awake() {
    if (!dollyCart) dollyCart = GetComponentInChildren<engine::DollyCart>(true);
}

void DollyController::OnEnable() {
    // Rewound before the watcher starts, so a cart left at the end of its path by an earlier run
    // does not count as complete at once.
    if (engine::DollyCart* cart = dollyCart.Get()) cart->position = 0;
    SetSpeed(0);
    StartRoutine(WatchCompletion());
    auto go = [this] { SetSpeed(defaultSpeed); };
    auto stop = [this] { SetSpeed(0); };
    subscriptions.push_back(SliceGameController::OnGameStart.Subscribe(go));
    subscriptions.push_back(SliceGameController::OnContinueLevel.Subscribe(go));
    subscriptions.push_back(SliceGameController::OnContinueLevelCountdown.Subscribe(
        [this] { SetPosition(std::max(0.0f, Position() + Respawn_Distance)); }));
    subscriptions.push_back(SliceGameController::OnLevelEnd.Subscribe(
        [stop](const Saber::LevelData&, bool, bool) { stop(); }));
    subscriptions.push_back(Saber::Player::OnDeath.Subscribe([stop](Saber::Player&) { stop(); }));
}

void DollyController::OnDisable() {
    StopAllRoutines();
    subscriptions.clear();
}

engine::Routine DollyController::WatchCompletion() {
    co_await engine::WaitUntil{[this] { return IsComplete(); }};
    OnDollyComplete.Raise();
}

void DollyController::Update() {
    engine::DollyCart* cart = dollyCart.Get();
    engine::SmoothPathComponent* path = Path();
    if (!cart || !path) return;
    tangent = path->EvaluateTangent(cart->position, engine::PositionUnits::Distance);
    tangentLength = tangent.Magnitude();
    cornerProgress = CornerRatio(tangent);
    // The curve applies only where the tangent is no longer than cornerLength; elsewhere the
    // factor is 1. A requested 2 with a curve value of 0.5 moves the cart at 1.
    const float factor =
        tangentLength <= cornerLength ? cornerMultipler.Evaluate(cornerProgress) : 1.0f;
    cart->speed = targetSpeed * factor;
}

void DollyController::SetSpeed(float speed) {
    // Without a cart or path IsComplete is false, so a speed requested early is kept until Update
    // can use it.
    if (speed == 0 || !IsComplete()) targetSpeed = speed;
    // A stop takes hold in this frame, not only at the next update.
    if (speed == 0)
        if (engine::DollyCart* cart = dollyCart.Get()) cart->speed = 0;
}

void DollyController::SetPosition(float position) {
    engine::DollyCart* cart = dollyCart.Get();
    if (cart && !IsComplete()) cart->position = position;
}

void DollyController::PositionCartAtEndOfPath() {
    engine::DollyCart* cart = dollyCart.Get();
    engine::SmoothPathComponent* path = Path();
    // Writes the cart directly, and the exact path length makes IsComplete true from here on.
    if (cart && path) cart->position = path->PathLength();
}

float DollyController::GetPathProgressNormalized() const {
    engine::DollyCart* cart = dollyCart.Get();
    engine::SmoothPathComponent* path = Path();
    if (!cart || !path) return 0;
    switch (cart->positionUnits) {
        case engine::PositionUnits::Normalized:
            return cart->position;
        case engine::PositionUnits::Distance:
            // Position 25 on a path of length 100 gives 0.25.
            return cart->position / path->PathLength();
        default:
            throw std::logic_error(std::string(engine::ToString(cart->positionUnits)));
    }
}

bool DollyController::IsComplete() const {
    engine::DollyCart* cart = dollyCart.Get();
    engine::SmoothPathComponent* path = Path();
    // An exact comparison: a cart just short of the end is still running.
    return cart && path && cart->position == path->PathLength();
}

engine::SmoothPathComponent* DollyController::Path() const {
    engine::DollyCart* cart = dollyCart.Get();
    return cart ? cart->path.Get() : nullptr;
}

float DollyController::Position() const {
    engine::DollyCart* cart = dollyCart.Get();
    return cart ? cart->position : 0.0f;
}

float DollyController::CurrentSpeed() const {
    engine::DollyCart* cart = dollyCart.Get();
    return cart ? cart->speed : 0.0f;
}

}  // namespace Orvo::Game
