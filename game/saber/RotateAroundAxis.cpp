/*
 * Scaling by the frame time keeps the turning speed independent of the frame rate.
 */
#include "game/saber/RotateAroundAxis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvo::Game {

void RotateAroundAxis::Update() {
    transform().Rotate(rotationVector * engine::Time::deltaTime());
}

}  // namespace Orvo::Game
