#include "game/saber/SliceKnife.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvo::Game::Saber {
namespace {

int lastSliceID = 0;

}  // namespace

void SliceKnife::Awake() {
    _pos = _prevPos = transform().position();
}

void SliceKnife::Update() {
    _prevPos = _pos;
    _pos = transform().position();
}

void SliceKnife::BeginNewSlice() {
    sliceID = ++lastSliceID;
}

engine::Vector3 SliceKnife::Origin() const {
    return transform().TransformPoint(_origin);
}

engine::Vector3 SliceKnife::BladeDirection() const {
    return transform().rotation() * _direction.Normalized();
}

engine::Vector3 SliceKnife::Velocity() const {
    const float dt = engine::Time::deltaTime();
    return dt > 0 ? MoveDirection() / dt : engine::Vector3{};
}

SliceData SliceKnife::GetSlicePlane(const INoRepeatSliceable& sliceable) {
    engine::Vector3 point;
    if (engine::Transform* target = sliceable.Transform()) {
        const engine::Vector3 origin = Origin();
        point = origin + engine::Vector3::Project(target->position() - origin, BladeDirection());
    }
    const engine::Vector3 normal = engine::Vector3::Cross(MoveDirection(), BladeDirection());
    return SliceData(engine::Plane(normal, point), sliceID);
}

}  // namespace Orvo::Game::Saber
