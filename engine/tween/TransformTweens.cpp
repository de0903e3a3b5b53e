/*
 * Builds tweens that animate a Transform's position, rotation or scale. Each public function wraps
 * a getter and setter pair in an Access, hands it to a driver that suits the kind of motion, and
 * passes the driver to Make, which creates the tweener and sets the transform as its target.
 * Nothing is read from the transform while building; the driver receives the getter to read it
 * later.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweener.h"

namespace engine::tween {
namespace {

using detail::TweenDriver;

// A getter and setter pair that lets the drivers work on a value of type T without knowing about
// Transform.
template <typename T>
struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};

// Reads and writes one property of a transform through a handle, so a destroyed transform
// is never touched.
template <typename T>
Access<T> Property(Transform& target, T (Transform::*get)() const, void (Transform::*set)(T)) {
    // The lambdas copy the handle and the member pointers, not the reference, so they stay usable
    // after this call returns and can outlive the transform. Once it is gone, the getter gives a
    // default T{} and the setter does nothing.
    Ref<Transform> ref(&target);
    return {[ref, get] { return ref ? (ref.Get()->*get)() : T{}; },
            [ref, set](T value) {
                if (ref) (ref.Get()->*set)(value);
            }};
}

// The shared last step of the tweens built here. Setting the target is what ties the tween to the
// transform's lifetime and lets it be found by object, so a new tween function should go through
// here as well.
Tween Make(Transform& target, std::unique_ptr<TweenDriver> driver, float duration) {
    return detail::MakeTweener(std::move(driver), duration).SetTarget(target);
}

// For properties that run straight to an end value. T is deduced from both the accessor and the
// end value, so the two types must match exactly.
template <typename T>
Tween Value(Transform& target, Access<T> a, T end, float duration) {
    return Make(target, std::make_unique<detail::ValueDriver<T>>(a.get, a.set, end), duration);
}

Access<Vector3> Position(Transform& t) {
    return Property(t, &Transform::position, &Transform::SetPosition);
}
Access<Vector3> LocalPosition(Transform& t) {
    return Property(t, &Transform::localPosition, &Transform::SetLocalPosition);
}
Access<Vector3> LocalScale(Transform& t) {
    return Property(t, &Transform::localScale, &Transform::SetLocalScale);
}

// Takes any Vector3 property, which lets position, scale and Euler angles share one punch driver.
Tween Punch(Transform& target, Access<Vector3> a, Vector3 punch, float duration, int vibrato,
            float elasticity) {
    return Make(target,
                std::make_unique<detail::PunchDriver>(a.get, a.set, punch, vibrato, elasticity),
                duration);
}

}  // namespace

Tween Move(Transform& target, Vector3 endValue, float duration) {
    return Value(target, Position(target), endValue, duration);
}

Tween LocalMove(Transform& target, Vector3 endValue, float duration) {
    return Value(target, LocalPosition(target), endValue, duration);
}

// Uses a driver that is given an amount to add, not a destination, so it needs no end value. A
// `by` of (1, 0, 0) contributes 1 along x, wherever the transform is by then.
Tween BlendableMoveBy(Transform& target, Vector3 by, float duration) {
    auto a = Position(target);
    return Make(target, std::make_unique<detail::BlendableDriver>(a.get, a.set, by), duration);
}

Tween BlendableLocalMoveBy(Transform& target, Vector3 by, float duration) {
    auto a = LocalPosition(target);
    return Make(target, std::make_unique<detail::BlendableDriver>(a.get, a.set, by), duration);
}

Tween Scale(Transform& target, Vector3 endValue, float duration) {
    return Value(target, LocalScale(target), endValue, duration);
}

// Uniform scale: an endValue of 2 becomes (2, 2, 2), replacing the local scale on each axis, not
// multiplying it.
Tween Scale(Transform& target, float endValue, float duration) {
    return Scale(target, Vector3(endValue, endValue, endValue), duration);
}

// The accessor works on the rotation itself while the goal stays as Euler angles, because the
// driver needs the angles together with the mode to choose the path.
Tween Rotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    auto a = Property(target, &Transform::rotation, &Transform::SetRotation);
    return Make(target, std::make_unique<detail::RotationDriver>(a.get, a.set, euler, mode),
                duration);
}

Tween LocalRotate(Transform& target, Vector3 euler, float duration, RotateMode mode) {
    auto a = Property(target, &Transform::localRotation, &Transform::SetLocalRotation);
    return Make(target, std::make_unique<detail::RotationDriver>(a.get, a.set, euler, mode),
                duration);
}

Tween PunchPosition(Transform& target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
    return Punch(target, LocalPosition(target), punch, duration, vibrato, elasticity);
}

Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Punch(target, LocalScale(target), punch, duration, vibrato, elasticity);
}

// Goes through the Euler angles, unlike LocalRotate, because the punch driver swings a Vector3 and
// cannot work on the rotation type.
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
    auto a = Property(target, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    return Punch(target, a, punch, duration, vibrato, elasticity);
}

}  // namespace engine::tween
