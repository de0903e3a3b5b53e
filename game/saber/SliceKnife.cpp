/*
 * Tracks the blade's position from frame to frame and derives cut planes from its movement. Update
 * must run for the movement to be current, and BeginNewSlice sets the id that later cuts carry.
 */
#include "game/saber/SliceKnife.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/Renderer.h"

namespace Orvo::Game::Saber {
namespace {

int lastSliceID = 0;

}  // namespace

void SliceKnife::Awake() {
    // Both positions start equal, so the knife has no movement before its first Update.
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
        // Projects the target's pivot onto the blade's line, which is not limited to the blade's
        // length. With the origin at (0,0,0), direction (0,1,0) and a pivot at (3,2,1), the point
        // is (0,2,0).
        point = origin + engine::Vector3::Project(target->position() - origin, BladeDirection());
    }
    const engine::Vector3 normal = engine::Vector3::Cross(MoveDirection(), BladeDirection());
    const engine::Plane plane(normal, point);
    if (debugSlicePlane) ShowSlicePlane(plane, point);
    return SliceData(plane, sliceID);
}

void SliceKnife::ShowSlicePlane(const engine::Plane& plane, engine::Vector3 point) {
    engine::GameObject& shown = engine::GameObject::Create("Plane");
    shown.AddComponent<engine::MeshFilter>().SetSharedMesh(engine::MeshShapes::Plane());
    shown.AddComponent<engine::MeshRenderer>();
    engine::Transform& at = shown.transform();
    at.SetPosition(point);
    at.SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), plane.normal));
    at.SetLocalScale({0.25f, 0.25f, 0.25f});
}

}  // namespace Orvo::Game::Saber
