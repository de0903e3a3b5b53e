#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace Orvo::Game::Saber {

// The knife on the saber's blade (its cutting and damage are not built): the damage it deals
// and how far it moved in its last frame.
class SliceKnife : public engine::Behaviour {
public:
    void Awake() override;
    // Copies the current position into the previous one and reads the world position anew.
    void Update() override;

    int Damage() const { return damage; }
    void SetDamage(int value) { damage = value; }
    // The squared distance the knife moved during its last frame.
    float MoveSpeed() const { return (currentPos - _prevPos).SqrMagnitude(); }

private:
    int damage = 1;
    engine::Vector3 _prevPos;
    engine::Vector3 currentPos;
};

}  // namespace Orvo::Game::Saber
