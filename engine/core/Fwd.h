/*
 * Forward declarations that let headers name engine types by pointer or reference without their
 * definitions.
 */
#pragma once

namespace engine {

class Object;
class GameObject;
class Component;
class Behaviour;
class Transform;
class Engine;
class Routine;
class RoutineHandle;
struct Scene;
class SceneManager;
class Collider;
struct Collision;
template <typename T>
class Ref;

}  // namespace engine
