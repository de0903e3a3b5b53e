#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Geometry.h"
#include "engine/slicing/SliceResult.h"

namespace Orvo::Game {

// A cut plane and the id of the slice that produced it.
class SliceData {
public:
    SliceData(engine::Plane slicePlane, int sliceID) : slicePlane(slicePlane), sliceID(sliceID) {}
    engine::Plane slicePlane;
    int sliceID = 0;
};

class ITransformable {
public:
    // The object's transform; null when it has none.
    virtual engine::Transform* Transform() const = 0;

protected:
    ~ITransformable() = default;
};

// A sliceable that guards against repeated cuts by slice id and time.
class INoRepeatSliceable : public ITransformable {
public:
    // A cut request along `plane` (world space); `callBack` may be empty. Refused silently
    // when a guard says so.
    virtual void Slice(const engine::Plane& plane, int sliceId, engine::SliceCallback callBack) = 0;

protected:
    ~INoRepeatSliceable() = default;
};

// A sliceable that the level can show and hide (sliceable spawners do).
class ISliceableObject {
public:
    virtual engine::Transform* Transform() const = 0;
    virtual engine::GameObject& SceneObject() const = 0;
    // Activate and deactivate the scene object.
    virtual void Enable() = 0;
    virtual void Disable() = 0;

protected:
    ~ISliceableObject() = default;
};

}  // namespace Orvo::Game

class ISlicer {
public:
    virtual Orvo::Game::SliceData GetSlicePlane(
        const Orvo::Game::INoRepeatSliceable& sliceable) = 0;

protected:
    ~ISlicer() = default;
};
