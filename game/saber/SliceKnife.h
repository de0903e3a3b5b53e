#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "game/slice/damage/Damage.h"
#include "game/slice/damage/Slicing.h"

namespace Orvo::Game::Saber {

// The knife on the saber's blade: a damager that hurts what it touches by `Damage()`, and a
// slicer whose cut plane contains the blade and the knife's last frame of movement.
class SliceKnife : public engine::Behaviour, public IDamager, public ISlicer {
public:
    void Awake() override;
    // Copies the current position into the previous one and reads the world position anew.
    void Update() override;

    // A fresh slice id from a counter shared by every knife (the first is 1).
    void BeginNewSlice();
    int SliceID() const { return sliceID; }

    int Damage() const override { return damage; }
    void SetDamage(int value) { damage = value; }
    void ApplyDamageTo(IDamageable& damageable) override { damageable.ApplyDamage(damage); }
    // The plane through the blade's point nearest the sliceable's pivot, with the normal
    // MoveDirection x BladeDirection: a knife that did not move gives a zero normal, which
    // cuts nothing.
    SliceData GetSlicePlane(const INoRepeatSliceable& sliceable) override;

    engine::Vector3 Origin() const;
    engine::Vector3 BladeDirection() const;
    engine::Vector3 MoveDirection() const { return _pos - _prevPos; }
    // The last frame's movement per second of scaled time; zero in a frame of zero length.
    engine::Vector3 Velocity() const;
    // The squared distance the knife moved during its last frame.
    float MoveSpeed() const { return MoveDirection().SqrMagnitude(); }

    engine::Vector3 _origin{0, -1, 0};
    engine::Vector3 _direction{0, 1, 0};
    // Show each cut plane: a flat square a quarter of the plane primitive's size, without a
    // collider, left in the scene at the cut point with its up along the normal.
    bool debugSlicePlane = false;

private:
    static void ShowSlicePlane(const engine::Plane& plane, engine::Vector3 point);

    int sliceID = 0;
    int damage = 1;
    engine::Vector3 _prevPos;
    engine::Vector3 _pos;
};

}  // namespace Orvo::Game::Saber
