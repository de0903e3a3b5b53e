#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

struct BodyBinding;

// How a collider stands in the Bullet world.
enum class ColliderMode {
    None,            // left out (disabled shape, invalid values)
    Static,          // no rigid body: a fixed object following its transform
    Kinematic,       // of a kinematic body: a moved object following its transform
    DynamicChild,    // a child shape of its dynamic body's compound
    DynamicTrigger,  // a trigger of a dynamic body: a moved object following its transform
};

// Tags in btCollisionObject::getUserIndex() telling what the user pointer is.
inline constexpr int kColliderObject = 1;
inline constexpr int kBodyObject = 2;

// The Bullet side of one registered collider.
struct ColliderBinding {
    Collider* collider = nullptr;
    ColliderMode mode = ColliderMode::None;
    Rigidbody* owner = nullptr;  // the attached rigid body it was built for
    bool trigger = false;
    int layer = 0;
    // Shape and the collider revision and scale it was made for.
    std::unique_ptr<btCollisionShape> shape;
    std::uint64_t shapeRevision = 0;
    Vector3 shapeScale;
    bool shapeBuilt = false;
    std::string shapeError;
    std::string loggedError;  // last error logged, so each is logged once
    // Own object (every mode but DynamicChild) and its last pose.
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btCollisionObject> object;
    Vector3 position;
    Quaternion rotation;
    // DynamicChild: the body and the pose in the body's frame.
    BodyBinding* body = nullptr;
    btTransform local = btTransform::getIdentity();
};

// The Bullet side of one registered rigid body; a Bullet body exists while it is dynamic.
struct BodyBinding {
    Rigidbody* rb = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderBinding*> children;  // compound child i is children[i]
    bool rebuild = true;
    bool propertiesDirty = true;
    Vector3 centerOfMass;  // in the object's rotated frame
    btVector3 unitInertia{1, 1, 1};
    // Object pose the Bullet body last agreed with; a different one is a teleport.
    Vector3 position;
    Quaternion rotation;
    Vector3 preStepVelocity;
    std::string loggedError;
};

// The Bullet side of one registered joint.
struct JointBinding {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btConeTwistConstraint> constraint;
    bool enableCollision = false;
    std::uint64_t revision = 0;
    // The joint's frame relative to the connected body's object pose (or the world), taken
    // when the joint first took part and again when its anchor, axes or body change (a
    // destroyed connected body leaves the joint held to the world where it is).
    bool restTaken = false;
    std::uint64_t frameRevision = 0;
    const Rigidbody* restBody = nullptr;  // compared only, never read
    btTransform rest = btTransform::getIdentity();
    std::string loggedError;
};

// The physics subsystem: owns the Bullet world, keeps it in step with the registered
// colliders and rigid bodies, runs one simulation step per engine fixed step and reports
// contacts afterwards.
//
// Sync() brings Bullet up to date: colliders and bodies marked for destruction leave, shapes
// are rebuilt when their values, scale, trigger flag, layer, body or body kind changed,
// static and kinematic colliders take their objects' poses, and dynamic bodies whose objects
// were moved are placed there. After a step dynamic bodies write their poses back.
class PhysicsWorld : public Subsystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    void FixedStep(float dt) override;

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(CharacterJoint& joint);
    void Unregister(CharacterJoint& joint);
    void MarkDirty() { dirty_ = true; }

    Vector3 gravity() const { return gravity_; }
    void SetGravity(Vector3 g);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
    bool LayersIgnored(int a, int b) const;
    void SetLayersIgnored(int a, int b, bool ignore);

    // For queries.
    void Sync();
    void SyncIfNeeded();
    btCollisionWorld& collisionWorld() { return *world_; }
    // The collider behind a Bullet object (child `index` of a compound body); nullptr if none.
    Collider* ColliderAt(const btCollisionObject& object, int index) const;
    bool AnyCollider(const btCollisionObject& object,
                     const std::function<bool(const Collider&)>& accept) const;
    // The collider's exact ray test (Collider::WorldRaycast), for queries.
    static std::optional<bool> ExactRaycast(const Collider& c, Vector3 origin, Vector3 direction,
                                            float maxDistance, float& distance, Vector3& normal) {
        return c.WorldRaycast(origin, direction, maxDistance, distance, normal);
    }
    // Calls f(collider, shape, world pose of the shape) for each collider behind `object`.
    template <typename F>
    void ForEachShape(const btCollisionObject& object, F&& f) const;
    // A distance from `origin` beyond which nothing in the world lies.
    float Reach(Vector3 origin) const;
    // Registered, enabled, active and not marked for destruction.
    bool IsLive(const Collider* collider) const;

    // For the broadphase filter, which holds the rules of which pairs touch: at least one side
    // has a rigid body (not the same one), a trigger or a dynamic body is involved, and the
    // layers are not ignored (compound children are filtered per child by AllowChildPair).
    bool MayInteract(const btCollisionObject& a, const btCollisionObject& b) const;

private:
    struct PairFilter : btOverlapFilterCallback {
        explicit PairFilter(const PhysicsWorld& w) : world(w) {}
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
        const PhysicsWorld& world;
    };
    // What the broadphase filter needs to know of one Bullet object.
    struct Side {
        const Rigidbody* body = nullptr;
        bool dynamicSolid = false;
        bool trigger = false;
        std::uint32_t layers = 0;
        bool known = false;
    };

    static bool AllowChildPair(const btCollisionShape* a, const btCollisionShape* b);

    void DropMarked();
    void UpdateCollider(ColliderBinding& b);
    void RefreshShape(ColliderBinding& b, Vector3 scale);
    void Attach(ColliderBinding& b, ColliderMode mode, Rigidbody* owner);
    void Detach(ColliderBinding& b);
    void UpdateBody(BodyBinding& bb);
    void CreateBody(BodyBinding& bb);
    void RemoveBody(BodyBinding& bb);
    void RebuildCompound(BodyBinding& bb, Vector3 position, Quaternion rotation);
    void CheckChildPoses(BodyBinding& bb, Vector3 position, Quaternion rotation);
    void ApplyProperties(BodyBinding& bb);
    void UpdateJoint(JointBinding& jb);
    void DropConstraint(JointBinding& jb);
    // Removes the constraints that hold `body`, before it goes.
    void DropConstraintsOn(const btRigidBody& body);
    void SyncPoses();
    void PlaceObject(ColliderBinding& b, Vector3 position, Quaternion rotation);
    // Wakes the dynamic bodies near a solid that moves or goes, so none rests on nothing.
    void WakeAround(const btCollisionObject& object);
    // Trigger pairs touch only while this step's narrow phase finds them overlapping: Bullet
    // keeps contact points of earlier steps that it has not seen part, so those are dropped.
    void ForgetTriggerPoints();
    void ApplyMoves();
    void ApplyForces(float dt);
    void WriteBack();
    // Hands this step's touching pairs to the contact tracker.
    void GatherContacts();
    Vector3 VelocityOf(const ColliderBinding& b) const;
    // Errors are logged once each, after the walk that found them (log handlers may do
    // anything, registering colliders included).
    void Report(std::string& logged, const std::string& error);
    void FlushErrors();
    Side Describe(const btCollisionObject& object) const;
    btTransform LocalPose(const Collider& c, Vector3 bodyPosition, Quaternion bodyRotation) const;

    Vector3 gravity_{0, -9.81f, 0};
    bool queriesHitTriggers_ = true;
    std::array<std::uint32_t, 32> ignoredLayers_{};  // bit j of entry i: layers i and j ignored
    bool dirty_ = true;
    bool layersChanged_ = false;
    std::uint64_t syncedRevision_ = 0;
    float propertiesStep_ = 0;  // fixed step the bodies' damping was computed for
    std::vector<std::unique_ptr<ColliderBinding>> colliders_;  // creation order
    std::vector<std::unique_ptr<BodyBinding>> bodies_;         // registration order
    std::vector<std::unique_ptr<JointBinding>> joints_;        // registration order
    ContactTracker contacts_;
    std::vector<std::string> errors_;

    PairFilter filter_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    // The end of a joint that is held by no dynamic body (its frames are world frames).
    btRigidBody fixedBody_{0, nullptr, nullptr};
};

template <typename F>
void PhysicsWorld::ForEachShape(const btCollisionObject& object, F&& f) const {
    if (object.getUserIndex() == kColliderObject) {
        auto& b = *static_cast<const ColliderBinding*>(object.getUserPointer());
        f(*b.collider, *object.getCollisionShape(), object.getWorldTransform());
    } else if (object.getUserIndex() == kBodyObject) {
        auto& bb = *static_cast<const BodyBinding*>(object.getUserPointer());
        for (std::size_t i = 0; i < bb.children.size(); ++i)
            f(*bb.children[i]->collider, *bb.children[i]->shape,
              object.getWorldTransform() * bb.compound->getChildTransform(static_cast<int>(i)));
    }
}

}  // namespace engine::detail
