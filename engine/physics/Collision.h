#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Fwd.h"

namespace engine {

// One point where two colliders touch, seen from the collider that receives the callback.
struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // unit normal pointing from the other collider toward this one
    float separation = 0;  // negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What OnCollisionEnter/Stay/Exit receive. Describes the other side of the contact; the
// pointers are valid during the callback only (hold a Ref to keep one).
struct Collision {
    Collider* collider = nullptr;      // the other collider
    Rigidbody* rigidbody = nullptr;    // the other collider's attached rigid body, if any
    GameObject* gameObject = nullptr;  // the other rigid body's object, else the other collider's
    Transform* transform = nullptr;    // of gameObject
    // Velocity of the other side minus that of the receiving side, as it was before the fixed
    // step that reported the contact (so an impact reads its approach speed).
    Vector3 relativeVelocity;
    std::vector<ContactPoint> contacts;  // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const {
        return contacts.at(static_cast<std::size_t>(index));
    }
};

}  // namespace engine
