#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

// A hand model on the root of a glove template, hung on the grip at its offsets.
class Glove : public engine::Behaviour {
public:
    engine::Vector3 PositionalOffset() const { return positionalOffset; }
    // Degrees.
    engine::Vector3 EulerOffset() const { return eulerOffset; }
    // Destroys the glove's object.
    void Destroy();

    engine::Vector3 positionalOffset;
    engine::Vector3 eulerOffset;
};
