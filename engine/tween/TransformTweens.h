#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

// Tweens of a transform; the transform is their target (killed with it, matched by
// tween::Kill(transform)). Start values are read when the tween starts.
namespace engine::tween {

Tween Move(Transform& target, Vector3 endValue, float duration);
Tween LocalMove(Transform& target, Vector3 endValue, float duration);
// Adds `by` over the tween to whatever the position is meanwhile, so blendable moves and
// other motion add up.
Tween BlendableMoveBy(Transform& target, Vector3 by, float duration);
Tween BlendableLocalMoveBy(Transform& target, Vector3 by, float duration);

Tween Scale(Transform& target, Vector3 endValue, float duration);  // local scale
Tween Scale(Transform& target, float endValue, float duration);

// To (or, in the Add modes, by) the Euler angles, in degrees.
Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& target, Vector3 euler, float duration,
                  RotateMode mode = RotateMode::Fast);

// Swings out by `punch` and back `vibrato` times, with shrinking swings, ending where it
// began; `elasticity` (0..1) is how far the swings go past the start the other way.
// PunchPosition moves the local position, PunchScale the local scale, PunchRotation the
// local Euler angles (in degrees).
Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

}  // namespace engine::tween
