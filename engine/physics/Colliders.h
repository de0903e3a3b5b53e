#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` centred on `center`, both in the object's local space.
class BoxCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return size_; }
    void SetSize(Vector3 s);

private:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, std::string& error) const override;
    Vector3 ShapeOffset() const override { return center_; }
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 position) const override;
    std::optional<bool> WorldRaycast(Vector3 origin, Vector3 direction, float maxDistance,
                                     float& distance, Vector3& normal) const override;
    Vector3 WorldHalfExtents() const;

    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

// A sphere; its radius scales with the largest axis of the object's scale.
class SphereCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);

private:
    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, std::string& error) const override;
    Vector3 ShapeOffset() const override { return center_; }
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 position) const override;
    std::optional<bool> WorldRaycast(Vector3 origin, Vector3 direction, float maxDistance,
                                     float& distance, Vector3& normal) const override;
    float WorldRadius() const;

    Vector3 center_;
    float radius_ = 0.5f;
};

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z). `height` is the total
// length including both caps; a height below twice the radius gives a sphere. The radius
// scales with the larger of the two other axes of the object's scale, the height with the
// capsule's own axis.
class CapsuleCollider : public Collider {
public:
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 c);
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);

private:
    struct Segment {
        Vector3 a, b;  // centres of the two caps, world space
        float radius = 0;
    };

    std::unique_ptr<btCollisionShape> CreateShape(Vector3 scale, std::string& error) const override;
    Vector3 ShapeOffset() const override { return center_; }
    Bounds WorldBounds() const override;
    Vector3 WorldClosestPoint(Vector3 position) const override;
    std::optional<bool> WorldRaycast(Vector3 origin, Vector3 direction, float maxDistance,
                                     float& distance, Vector3& normal) const override;
    Segment WorldSegment() const;

    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
