/*
 * Names the physics types so that headers can point to them without including their definitions.
 */
#pragma once

#include "engine/core/Fwd.h"

namespace engine {

class BoxCollider;
class SphereCollider;
class CapsuleCollider;
class CharacterJoint;
class MeshCollider;
class Rigidbody;
class Physics;
struct RaycastHit;
struct ContactPoint;

}  // namespace engine
