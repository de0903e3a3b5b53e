#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Geometry.h"

namespace engine {
class GameObject;
class TargetGroup;
}  // namespace engine

namespace Orvo::Game {

// Frames an object for a camera target group once, when it starts: two points at the
// corners of the object's rendered bounds (both at its position when nothing renders).
class CameraBoundsTarget : public engine::Behaviour {
public:
    void Start() override;

    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::TargetGroup> targetGroup;
    engine::Ref<engine::GameObject> p1;
    engine::Ref<engine::GameObject> p2;

    const engine::Bounds& FramedBounds() const { return bounds; }

private:
    engine::GameObject& Corner(engine::Ref<engine::GameObject>& corner, const char* name);

    engine::Bounds bounds;
};

}  // namespace Orvo::Game
