/*
 * Keeps a Bullet world in step with the engine's colliders, rigid bodies and character joints,
 * simulates it and writes the results back to transforms. Registering a component makes a binding
 * and marks the world dirty; the Bullet objects themselves are built by Sync, which handles
 * colliders, then bodies, then poses, then joints, since later stages read what earlier ones set
 * up. Solid colliders of a non-kinematic body become children of that body's compound shape, and
 * the others get a Bullet object of their own. User pointers and indices lead from Bullet objects
 * back to bindings, which is how filters and contact gathering find the engine's components.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Messages.h"

namespace engine::detail {
namespace {

// Collision contacts count while the shapes are closer than this; triggers need an overlap.
constexpr float kContactOffset = 0.01f;
// Bullet lets a body fall asleep when its linear and angular speeds both stay under these
// thresholds for a while.
constexpr float kSleepLinear = 0.1f;
constexpr float kSleepAngular = 0.1f;
// Child colliders that drift this far from their place in the body's compound are re-placed.
constexpr float kChildPoseTolerance = 1e-4f;

// The comparison is exact, so a pose must be stored just as it will be read again. A rotation and
// its negation count as different, which costs a needless placement but does no harm.
bool SamePose(Vector3 p, Quaternion q, Vector3 p2, Quaternion q2) {
    return p.x == p2.x && p.y == p2.y && p.z == p2.z && q.x == q2.x && q.y == q2.y && q.z == q2.z &&
           q.w == q2.w;
}

// Scaled to nothing on every axis: a shown-and-hidden object (a blade that grows from zero),
// which simply takes no part in physics until it has a size.
bool Collapsed(Vector3 scale) {
    return std::fabs(scale.x) < 1e-6f && std::fabs(scale.y) < 1e-6f && std::fabs(scale.z) < 1e-6f;
}

// Negative scales pass, since magnitudes are compared. A scale such as (1, 0, 1) is neither
// collapsed nor usable and is therefore reported as an error by RefreshShape. Collapsed is false
// for NaN, so NaN also ends up here.
bool UsableScale(Vector3 scale) {
    return scale.IsFinite() && std::fabs(scale.x) >= 1e-6f && std::fabs(scale.y) >= 1e-6f &&
           std::fabs(scale.z) >= 1e-6f;
}

// Exact on purpose: a small change of scale must reach the shape. NaN differs from itself, so a
// NaN scale is looked at again on every sync, while Report keeps the log quiet.
bool SameVector(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Layers wrap modulo 32, so layer 33 shares bit 1 with layer 1.
std::uint32_t LayerBit(int layer) {
    return 1u << (static_cast<unsigned>(layer) & 31u);
}

// Per-second damping that gives the engine's per-step drag factor max(0, 1 - drag * dt).
btScalar DampingFor(float drag, float dt) {
    if (drag <= 0.0f || dt <= 0.0f) return 0;
    // Bullet multiplies velocity by (1 - damping)^dt in a step, so the per-step factor is raised
    // to 1/dt here. With drag 1 and dt 0.02 the factor is 0.98, 0.98^50 is about 0.364 and the
    // damping about 0.636, which Bullet turns back into 0.98 per step. A drag of 50 or more at
    // that dt gives damping 1, a full stop.
    float perStep = std::max(0.0f, 1.0f - drag * dt);
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

btVector3 FactorsOf(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                    RigidbodyConstraints z) {
    // A frozen axis gets 0, which cancels velocity changes along it, and a free one 1. Freezing x
    // alone gives (0, 1, 1).
    return {Has(c, x) ? 0.0f : 1.0f, Has(c, y) ? 0.0f : 1.0f, Has(c, z) ? 0.0f : 1.0f};
}

btScalar ShapeVolume(const btCollisionShape& shape) {
    btVector3 mn, mx;
    // This is the volume of the bounding box, not of the shape: a sphere of radius 1 counts as 8.
    // It serves as a weight between children, and the small floor keeps a flat shape from weighing
    // nothing and the total from being zero.
    shape.getAabb(btTransform::getIdentity(), mn, mx);
    btVector3 d = mx - mn;
    return std::max<btScalar>(d.x() * d.y() * d.z(), 1e-9f);
}

// A sphere or capsule (side A) touches along its surface normal: after the contact normal was
// smoothed, its point moves to where that normal leaves the shape's core, so that the push
// goes through the core and does not start the shape spinning.
void FollowSmoothedNormal(btManifoldPoint& p, const btCollisionObjectWrapper& rounded,
                          const btCollisionObjectWrapper& triangle) {
    const btCollisionShape& shape = *rounded.getCollisionShape();
    const btTransform& pose = rounded.getWorldTransform();
    // The core is the segment from a to b. For a sphere both ends stay at the centre; for a
    // capsule they move to the centres of its caps.
    btVector3 a = pose.getOrigin(), b = a;
    btScalar radius = 0;
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        radius = static_cast<const btSphereShape&>(shape).getRadius();
    } else if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        btVector3 along = pose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        a -= along;
        b += along;
        radius = capsule.getRadius();
    } else {
        return;
    }
    btVector3 ab = b - a;
    // Finds the point of the core nearest the old contact point, as a fraction of the segment. A
    // sphere's segment has no length, so it takes 0 rather than dividing by zero.
    btScalar t = ab.length2() > 0 ? (p.m_positionWorldOnA - a).dot(ab) / ab.length2() : 0;
    btVector3 core = a + ab * btClamped(t, btScalar(0), btScalar(1));
    // The normal points from the triangle toward the rounded shape, so going one radius against it
    // from the core reaches the surface that faces the mesh.
    p.m_positionWorldOnA = core - p.m_normalWorldOnB * radius;
    // Keeps the contact's distance unchanged. At a distance of -0.1 the mesh's point lies 0.1
    // further along the normal than the shape's point.
    p.m_positionWorldOnB = p.m_positionWorldOnA - p.m_normalWorldOnB * p.getDistance();
    p.m_localPointA =
        rounded.getCollisionObject()->getWorldTransform().invXform(p.m_positionWorldOnA);
    // Bullet recomputes the world points of a kept contact from its local points when it refreshes
    // the manifold, so both local points have to follow the move or the old positions would come
    // back.
    p.m_localPointB =
        triangle.getCollisionObject()->getWorldTransform().invXform(p.m_positionWorldOnB);
}

// Contacts with a mesh's triangles see its inner edges as flat surface, so bodies rest and
// roll on a mesh as on one surface. Bullet's pairs of a convex shape and a mesh put the
// triangle second.
bool SmoothInnerEdges(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int, int,
                      const btCollisionObjectWrapper* w1, int part1, int index1) {
    if (w1->getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE) return false;
    btVector3 before = point.m_normalWorldOnB;
    // Bullet's helper wants the triangle's wrapper first, the reverse of the callback's order. It
    // has an effect on meshes that carry a triangle info map.
    btAdjustInternalEdgeContacts(point, w1, w0, part1, index1);
    // An unchanged normal means the contact point still fits it and is left where Bullet put it.
    if (point.m_normalWorldOnB != before) FollowSmoothedNormal(point, *w0, *w1);
    return false;
}

// The sequential impulse solver, with each body's push out of overlaps held to its
// Rigidbody::maxDepenetrationVelocity (Bullet pushes deep overlaps apart through the position
// alone, in its split impulse).
class DepenetrationLimitingSolver : public btSequentialImpulseConstraintSolver {
protected:
    btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                           const btContactSolverInfo& info) override {
        // The split impulse iterations have filled in the push velocities by now, and the base
        // class below applies them to the bodies' transforms. The limit must therefore be applied
        // before that call; afterwards the bodies would already have moved.
        for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
            btSolverBody& solverBody = m_tmpSolverBodyPool[i];
            const btRigidBody* body = solverBody.m_originalBody;
            // Solver bodies without an original body, and static or kinematic collider objects,
            // have no BodyBinding. Reading their user pointer as one would be wrong.
            if (!body || body->getUserIndex() != kBodyObject) continue;
            float limit = static_cast<const BodyBinding*>(body->getUserPointer())
                              ->rb->maxDepenetrationVelocity();
            btScalar speed = solverBody.m_pushVelocity.length();
            // Also keeps the division below from a zero speed when the limit is 0.
            if (speed <= limit) continue;
            // Push and turn shrink by the same factor, so the body takes the same path out of the
            // overlap, just more slowly. A limit of 10 and a speed of 40 give a factor of 0.25.
            btScalar factor = limit / speed;
            solverBody.m_pushVelocity *= factor;
            solverBody.m_turnVelocity *= factor;
        }
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count,
                                                                                  info);
    }
};

btVector3 Unit(Vector3 v) {
    return ToBt(v.Normalized());
}

// The joint's frame in its object's space: X along the twist axis, Y along the swing axis
// (made square to it; any square direction when the two are parallel), Z across both.
btTransform JointFrame(const CharacterJoint& joint) {
    btVector3 x = Unit(joint.axis());
    btVector3 y = Unit(joint.swingAxis());
    // Takes away the part of the swing axis that lies along the twist axis. Twist (1, 0, 0) with
    // swing (1, 1, 0) leaves (0, 0.707, 0), normalized below to (0, 1, 0), and Z becomes (0, 0,
    // 1).
    y -= x * x.dot(y);
    // Next to nothing is left when the axes are parallel, and normalizing that would give noise or
    // a division by zero.
    if (y.length2() < 1e-8f) {
        btVector3 unused;
        btPlaneSpace1(x, y, unused);
    }
    y.normalize();
    btVector3 z = x.cross(y);
    // The constructor takes its numbers row by row, so the three axes become the columns of the
    // basis. The origin stays zero; UpdateJoint puts the anchor there.
    btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, btVector3(0, 0, 0));
}

// An object's pose without its scale.
btTransform PoseOf(const Transform& t) {
    return ToBt(t.position(), t.rotation());
}

btScalar Radians(float degrees) {
    return degrees * SIMD_PI / 180;
}

// Covers both a mesh shared through a scaling wrapper and a bare one. Convex hulls do not match,
// as they have no inner edges to smooth.
bool IsTriangleMesh(const btCollisionShape& shape) {
    return shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE ||
           shape.getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

}  // namespace

// ------------------------------------------------------------------ set-up

PhysicsWorld::PhysicsWorld()
    : filter_(*this),
      config_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<DepenetrationLimitingSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), config_.get())) {
    world_->setGravity(ToBt(gravity_));
    world_->setForceUpdateAllAabbs(false);  // Sync() updates the objects it moves
    // From here on the broadphase asks MayInteract about new pairs instead of comparing Bullet's
    // own group and mask bits.
    broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
    // These hooks are globals of the Bullet library, shared by all worlds in the process. The
    // functions therefore hold no world of their own, and AllowChildPair finds it through the
    // colliders.
    gCompoundChildShapePairCallback = &AllowChildPair;
    gCompoundCompoundChildShapePairCallback = &AllowChildPair;
    gContactAddedCallback = &SmoothInnerEdges;
}

PhysicsWorld::~PhysicsWorld() {
    // Constraints go first because they refer to bodies, then colliders leave their compounds, and
    // bodies go last. Clearing the back pointers keeps components that outlive the world from
    // reaching freed bindings.
    for (auto& jb : joints_) {
        DropConstraint(*jb);
        jb->joint->world_ = nullptr;
        jb->joint->binding_ = nullptr;
    }
    for (auto& b : colliders_) {
        Detach(*b);
        b->collider->world_ = nullptr;
        b->collider->binding_ = nullptr;
    }
    for (auto& bb : bodies_) {
        RemoveBody(*bb);
        bb->rb->world_ = nullptr;
        bb->rb->binding_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().GetSubsystem<PhysicsWorld>();
}

bool PhysicsWorld::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a,
                                                       btBroadphaseProxy* b) const {
    // The broadphase asks this when two boxes begin to overlap and keeps the answer while the pair
    // lasts. That is why a change of layers has to take the objects out and add them again.
    return world.MayInteract(*static_cast<const btCollisionObject*>(a->m_clientObject),
                             *static_cast<const btCollisionObject*>(b->m_clientObject));
}

// Filters pairs of compound children by their colliders' layers (shapes of queries carry no
// binding and always pass).
bool PhysicsWorld::AllowChildPair(const btCollisionShape* a, const btCollisionShape* b) {
    // A compound passes the broadphase if at least one child's layer may touch the other side, so
    // children are checked again here. With children on layers 0 and 8 against a collider on 9,
    // and 8-9 ignored, the pair passes through layer 0 and this drops the child on 8.
    auto* ba = static_cast<const ColliderBinding*>(a->getUserPointer());
    auto* bb = static_cast<const ColliderBinding*>(b->getUserPointer());
    if (!ba || !bb || !ba->collider->world_) return true;
    return !ba->collider->world_->LayersIgnored(ba->layer, bb->layer);
}

// ------------------------------------------------------------------ registration

void PhysicsWorld::Register(Collider& collider) {
    // Registering twice in the same world changes nothing.
    if (collider.world_ == this) return;
    auto binding = std::make_unique<ColliderBinding>();
    binding->collider = &collider;
    collider.world_ = this;
    collider.binding_ = binding.get();
    // The list stays sorted by creation order, whatever the order of registration, so that walking
    // it gives a stable order even after a collider leaves and comes back.
    auto at = std::upper_bound(
        colliders_.begin(), colliders_.end(), collider.creationOrder(),
        [](std::uint64_t order, const auto& b) { return order < b->collider->creationOrder(); });
    colliders_.insert(at, std::move(binding));
    dirty_ = true;
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.world_ != this) return;
    ColliderBinding* b = collider.binding_;
    // Has to come before the binding is erased below: the binding owns the shape and the Bullet
    // object, and the world must not keep pointers to either.
    Detach(*b);
    contacts_.Forget(collider);
    collider.world_ = nullptr;
    collider.binding_ = nullptr;
    std::erase_if(colliders_, [b](const auto& p) { return p.get() == b; });
    dirty_ = true;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_ == this) return;
    auto binding = std::make_unique<BodyBinding>();
    binding->rb = &body;
    body.world_ = this;
    body.binding_ = binding.get();
    // No Bullet body exists yet; UpdateBody creates it at the next sync.
    bodies_.push_back(std::move(binding));
    dirty_ = true;
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.world_ != this) return;
    BodyBinding* bb = body.binding_;
    for (auto& b : colliders_) {
        // The owner is also set for triggers, for colliders of a kinematic body and for colliders
        // left out by an error, so this finds more than the compound's children. Detaching sets
        // their mode to None, which makes the next sync attach them afresh, without this body.
        if (b->owner != &body) continue;
        Detach(*b);
        b->owner = nullptr;
    }
    // The body's last velocities are saved to the component here, so they are still there if it
    // registers again.
    RemoveBody(*bb);
    body.world_ = nullptr;
    body.binding_ = nullptr;
    std::erase_if(bodies_, [bb](const auto& p) { return p.get() == bb; });
    dirty_ = true;
}

void PhysicsWorld::Register(CharacterJoint& joint) {
    if (joint.world_ == this) return;
    auto binding = std::make_unique<JointBinding>();
    binding->joint = &joint;
    joint.world_ = this;
    joint.binding_ = binding.get();
    joints_.push_back(std::move(binding));
    dirty_ = true;
}

void PhysicsWorld::Unregister(CharacterJoint& joint) {
    if (joint.world_ != this) return;
    JointBinding* jb = joint.binding_;
    // The constraint refers to Bullet bodies and is known to the world, so it is taken out before
    // its binding is freed.
    DropConstraint(*jb);
    joint.world_ = nullptr;
    joint.binding_ = nullptr;
    std::erase_if(joints_, [jb](const auto& p) { return p.get() == jb; });
    dirty_ = true;
}

// ------------------------------------------------------------------ settings

void PhysicsWorld::SetGravity(Vector3 g) {
    gravity_ = g;
    // Bodies are created with world gravity disabled and carry their own value, so the marks set
    // below are what brings the new gravity to them.
    world_->setGravity(ToBt(g));
    for (auto& bb : bodies_)
        bb->propertiesDirty = true;
}

bool PhysicsWorld::LayersIgnored(int a, int b) const {
    // Row a holds one bit for every layer that a ignores.
    return (ignoredLayers_[static_cast<unsigned>(a) & 31u] & LayerBit(b)) != 0;
}

void PhysicsWorld::SetLayersIgnored(int a, int b, bool ignore) {
    // Writes both (a, b) and (b, a), so the matrix stays symmetric and lookups may use either
    // order. When a equals b the same bit is written twice.
    auto set = [&](int i, int j) {
        auto& row = ignoredLayers_[static_cast<unsigned>(i) & 31u];
        row = ignore ? (row | LayerBit(j)) : (row & ~LayerBit(j));
    };
    set(a, b);
    set(b, a);
    layersChanged_ = true;
    dirty_ = true;
}

// ------------------------------------------------------------------ step

void PhysicsWorld::FixedStep(float dt) {
    // Moves go into the transforms first, so that the sync right after carries them into Bullet.
    ApplyMoves();
    Sync();
    // Comes after Sync, because a body that has just registered, or just stopped being kinematic,
    // gets its Bullet body and mass there.
    ApplyForces(dt);
    // The solver changes velocities on impact. Contact reports need the speed a body had on
    // arrival, so it is kept before the step.
    for (auto& bb : bodies_)
        if (bb->body) bb->preStepVelocity = FromBt(bb->body->getLinearVelocity());
    ForgetTriggerPoints();
    // Zero substeps makes Bullet take a single step of exactly dt, with no time carried over and
    // no interpolation.
    world_->stepSimulation(dt, 0, dt);
    WriteBack();
    // Colliders with their own object, such as triggers on a moving body, follow the transforms
    // just written.
    SyncPoses();
    // The step's own transform writes are already in Bullet, so the next query need not sync
    // because of them.
    syncedRevision_ = Transform::Revision();
    FlushErrors();
    // Gathering and delivery come last, when transforms and Bullet agree. Message handlers may
    // destroy or disable colliders, hence the liveness test passed along.
    GatherContacts();
    contacts_.Deliver([this](const Collider* c) { return IsLive(c); });
}

void PhysicsWorld::ForgetTriggerPoints() {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject& a = *m.getBody0();
        const btCollisionObject& b = *m.getBody1();
        // Manifolds keep contact points between steps. Clearing them before the step means that a
        // trigger's points afterwards were found in that step, so a finished overlap is not
        // reported again. Solid pairs keep theirs, because the solver reuses the impulses stored
        // in them.
        bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
        // Bullet skips pairs of two resting objects: those keep what they had.
        if (trigger && (a.isActive() || b.isActive())) m.clearManifold();
    }
}

void PhysicsWorld::ApplyMoves() {
    for (auto& bb : bodies_) {
        Rigidbody& rb = *bb->rb;
        // Position and rotation are requested independently, so one may be applied without the
        // other. Both are cleared afterwards so that a move happens once.
        if (rb.pendingPosition_) rb.transform().SetPosition(*rb.pendingPosition_);
        if (rb.pendingRotation_) rb.transform().SetRotation(*rb.pendingRotation_);
        rb.pendingPosition_.reset();
        rb.pendingRotation_.reset();
    }
}

void PhysicsWorld::ApplyForces(float dt) {
    for (auto& bb : bodies_) {
        Rigidbody& rb = *bb->rb;
        Rigidbody::PendingForces f = rb.pending_;
        // Cleared before the test below, so forces on a body without a Bullet body, such as a
        // kinematic one, are dropped rather than saved up until it has one.
        rb.pending_ = {};
        if (!f.any || !bb->body) continue;
        btRigidBody& body = *bb->body;
        float inverseMass = 1.0f / rb.mass_;
        // Forces and accelerations act over the step, impulses and velocity changes at once; mass
        // matters for forces and impulses. With mass 2 and dt 0.02, a force of 10 adds 0.1 to the
        // speed, while an impulse of 10 adds 5.
        Vector3 dv = (f.force * inverseMass + f.acceleration) * dt + f.impulse * inverseMass +
                     f.velocityChange;
        const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
        btVector3 dw = inverseInertia * ToBt(f.torque * dt + f.torqueImpulse) +
                       ToBt(f.angularAcceleration * dt + f.angularVelocityChange);
        // The factors are zero on frozen axes, so forces cannot move or turn the body there.
        body.setLinearVelocity(body.getLinearVelocity() + ToBt(dv) * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() + dw * body.getAngularFactor());
        // A sleeping body would otherwise keep its new velocity without moving.
        body.activate(true);
    }
}

void PhysicsWorld::WriteBack() {
    for (auto& bb : bodies_) {
        // A sleeping body has not moved. Skipping it leaves its transform, and so the transform
        // revision, untouched.
        if (!bb->body || !bb->body->isInWorld() || !bb->body->isActive()) continue;
        const btTransform& t = bb->body->getWorldTransform();
        Vector3 p = FromBt(t.getOrigin());
        Quaternion q = FromBt(t.getRotation());
        Transform& transform = bb->rb->transform();
        if (!p.IsFinite() || !q.IsFinite()) {
            Report(bb->loggedError, "Rigidbody on " + Quoted(*bb->rb) +
                                        ": the simulation produced a non-finite pose; the body is "
                                        "put back where it was and stopped");
            // The binding still holds the last good pose. Bullet places a body by its centre of
            // mass, so the offset is added back.
            bb->body->setWorldTransform(
                ToBt(bb->position + bb->rotation * bb->centerOfMass, bb->rotation));
            bb->body->setLinearVelocity(btVector3(0, 0, 0));
            bb->body->setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        // Goes from the centre of mass back to the object's origin. With a centre of mass at (0,
        // 1, 0) and no rotation, a body at (0, 3, 0) puts the object at (0, 2, 0).
        transform.SetPositionAndRotation(p - q * bb->centerOfMass, q);
        // Read back from the transform instead of taking p and q, since rounding may change the
        // values on the way. SyncPoses compares exactly and would take the difference for a move
        // made by the user, waking the body.
        bb->position = transform.position();
        bb->rotation = transform.rotation();
    }
}

// ------------------------------------------------------------------ sync

void PhysicsWorld::SyncIfNeeded() {
    // Queries can call this often: with nothing registered, changed or moved since the last sync
    // it costs one comparison.
    if (dirty_ || Transform::Revision() != syncedRevision_) Sync();
}

void PhysicsWorld::Sync() {
    // Runs first so that nothing is built for components about to be destroyed.
    DropMarked();
    if (layersChanged_) {
        // Pairs already found ignore a changed matrix: rebuild everything.
        for (auto& b : colliders_)
            Detach(*b);
        for (auto& bb : bodies_)
            bb->rebuild = true;
        layersChanged_ = false;
    }
    // Damping is worked out from the step length, so a new fixed step requires the properties of
    // the bodies to be applied again.
    if (propertiesStep_ != Time::fixedDeltaTime()) {
        propertiesStep_ = Time::fixedDeltaTime();
        for (auto& bb : bodies_)
            bb->propertiesDirty = true;
    }
    // Colliders come before bodies: attaching and detaching them fills the lists of children and
    // sets the rebuild marks that UpdateBody acts on.
    for (auto& b : colliders_)
        UpdateCollider(*b);
    for (auto& bb : bodies_)
        UpdateBody(*bb);
    SyncPoses();
    // Joints come last, as they need bodies that are in the world and stand at their current
    // poses.
    for (auto& jb : joints_)
        UpdateJoint(*jb);
    dirty_ = false;
    syncedRevision_ = Transform::Revision();
    FlushErrors();
}

void PhysicsWorld::DropMarked() {
    // Collected first and unregistered afterwards, because Unregister erases from the list being
    // walked.
    std::vector<Collider*> colliders;
    for (auto& b : colliders_)
        if (b->collider->IsDestroyMarked() || b->collider->gameObject().IsDestroyMarked())
            colliders.push_back(b->collider);
    for (Collider* c : colliders)
        Unregister(*c);
    std::vector<Rigidbody*> bodies;
    for (auto& bb : bodies_)
        if (bb->rb->IsDestroyMarked() || bb->rb->gameObject().IsDestroyMarked())
            bodies.push_back(bb->rb);
    for (Rigidbody* rb : bodies)
        Unregister(*rb);
    std::vector<CharacterJoint*> joints;
    for (auto& jb : joints_)
        if (jb->joint->IsDestroyMarked() || jb->joint->gameObject().IsDestroyMarked())
            joints.push_back(jb->joint);
    for (CharacterJoint* joint : joints)
        Unregister(*joint);
}

void PhysicsWorld::Report(std::string& logged, const std::string& error) {
    // An error is logged once and not at every sync. It is logged again when its text changes, or
    // after the problem went away and loggedError was cleared.
    if (logged == error) return;
    logged = error;
    errors_.push_back(error);
}

void PhysicsWorld::FlushErrors() {
    // Moved to a local list first, so an error reported while logging goes into the next batch and
    // does not disturb this loop.
    auto errors = std::move(errors_);
    errors_.clear();
    for (const std::string& e : errors)
        Debug::LogError(e);
}

void PhysicsWorld::UpdateCollider(ColliderBinding& b) {
    Collider& c = *b.collider;
    Rigidbody* rb = c.attachedRigidbody();
    // A body that is not registered in this world counts as no body, so its colliders become
    // static.
    if (rb && rb->world_ != this) rb = nullptr;
    Vector3 scale = c.transform().lossyScale();
    bool rebuilt = false;
    if (!b.shapeBuilt || b.shapeRevision != c.shapeRevision_ || !SameVector(b.shapeScale, scale)) {
        // When nothing but the scale changed, the shape may be adjusted in place, which avoids
        // building it anew. If Rescale refuses, the full path below is taken.
        bool onlyScale =
            b.shape && b.shapeBuilt && b.shapeRevision == c.shapeRevision_ && UsableScale(scale);
        if (onlyScale && c.Rescale(*b.shape, scale)) {
            // The centre of mass and inertia of the compound depend on the sizes of its children.
            if (b.body) b.body->rebuild = true;
            b.position = Vector3{Mathf::Infinity, 0, 0};  // re-place and refresh the bounds
        } else {
            RefreshShape(b, scale);
            rebuilt = true;
        }
        b.shapeRevision = c.shapeRevision_;
        b.shapeScale = scale;
        b.shapeBuilt = true;
    }

    // Kinematic is tested before trigger, so a trigger on a kinematic body is Kinematic and not
    // DynamicTrigger. Triggers of a dynamic body stay out of its compound, since the compound as a
    // whole takes part in pushing.
    ColliderMode mode = !rb                 ? ColliderMode::Static
                        : rb->isKinematic() ? ColliderMode::Kinematic
                        : c.isTrigger()     ? ColliderMode::DynamicTrigger
                                            : ColliderMode::DynamicChild;
    std::string error = b.shapeError;
    Vector3 position = c.ShapePosition(c.ShapeOffset());
    if (error.empty() && (!position.IsFinite() || !c.transform().rotation().IsFinite()))
        error = "Physics: " + Quoted(c) +
                " has a non-finite position or rotation; its collider is left out of physics";
    if (error.empty() && mode == ColliderMode::DynamicChild && !c.CanBeDynamic())
        error = "MeshCollider on " + Quoted(c) +
                ": a non-convex mesh cannot belong to the non-kinematic Rigidbody on " +
                Quoted(*rb) + "; make the mesh convex or the body kinematic";
    if (error.empty() && !b.shape) {  // collapsed: out of physics, nothing to report
        b.loggedError.clear();
        Detach(b);
        // The owner is remembered although the collider is out of physics; Unregister of the body
        // clears it.
        b.owner = rb;
        return;
    }
    if (!error.empty()) {
        Report(b.loggedError, error);
        Detach(b);
        b.owner = rb;
        return;
    }
    b.loggedError.clear();
    int layer = c.gameObject().layer;
    // These changes need a different Bullet object or new pairs. Detached colliders have mode
    // None, which differs from all modes chosen above, so they are attached again here too. A mere
    // move is left to SyncPoses.
    if (rebuilt || b.mode != mode || b.owner != rb || b.trigger != c.isTrigger() ||
        b.layer != layer) {
        Detach(b);
        Attach(b, mode, rb);
    }
}

void PhysicsWorld::RefreshShape(ColliderBinding& b, Vector3 scale) {
    Detach(b);  // nothing in Bullet may keep the old shape
    b.shape.reset();
    b.shapeError.clear();
    Collider& c = *b.collider;
    // Leaves neither a shape nor an error, which UpdateCollider takes as absent without a
    // complaint.
    if (Collapsed(scale)) return;
    if (!UsableScale(scale)) {
        b.shapeError = "Physics: " + Quoted(c) + " has a zero or non-finite scale " +
                       ToText(scale) + "; its collider is left out of physics";
        return;
    }
    b.shape = c.CreateShape(scale, b.shapeError);
    // AllowChildPair reads the layer through this pointer. CreateShape may return null, with the
    // reason in shapeError.
    if (b.shape) b.shape->setUserPointer(&b);
}

void PhysicsWorld::Attach(ColliderBinding& b, ColliderMode mode, Rigidbody* owner) {
    Collider& c = *b.collider;
    b.mode = mode;
    b.owner = owner;
    b.trigger = c.isTrigger();
    b.layer = c.gameObject().layer;
    if (mode == ColliderMode::DynamicChild) {
        BodyBinding& bb = *owner->binding_;
        // Children are kept in creation order. RebuildCompound adds shapes in this same order, and
        // ColliderAt depends on it to turn a child index into a collider.
        auto at = std::upper_bound(bb.children.begin(), bb.children.end(), c.creationOrder(),
                                   [](std::uint64_t order, const ColliderBinding* x) {
                                       return order < x->collider->creationOrder();
                                   });
        bb.children.insert(at, &b);
        b.body = &bb;
        bb.rebuild = true;
        return;
    }
    Vector3 position = c.ShapePosition(c.ShapeOffset());
    Quaternion rotation = c.transform().rotation();
    btTransform pose = ToBt(position, rotation);
    if (b.trigger) {
        b.object = std::make_unique<btCollisionObject>();
        b.object->setCollisionShape(b.shape.get());
        // Without contact response Bullet still finds overlaps but pushes nothing.
        int flags = btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= mode == ColliderMode::Static ? btCollisionObject::CF_STATIC_OBJECT
                                              : btCollisionObject::CF_KINEMATIC_OBJECT;
        b.object->setCollisionFlags(flags);
        b.object->setWorldTransform(pose);
        b.object->setInterpolationWorldTransform(pose);
    } else {
        // Bullet reads the pose of a kinematic body from its motion state at each step and works
        // out its velocity from the change. A static body has no need of one.
        if (mode != ColliderMode::Static) b.motion = std::make_unique<btDefaultMotionState>(pose);
        // Mass 0 makes the body immovable for the solver; the flag below then marks the moving
        // ones as kinematic.
        btRigidBody::btRigidBodyConstructionInfo info(0, b.motion.get(), b.shape.get());
        info.m_startWorldTransform = pose;
        auto body = std::make_unique<btRigidBody>(info);
        if (mode != ColliderMode::Static)
            body->setCollisionFlags(body->getCollisionFlags() |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        b.object = std::move(body);
    }
    // Bullet calls the contact-added callback just for objects with this flag, so without it
    // SmoothInnerEdges would not run for the mesh.
    if (IsTriangleMesh(*b.shape))
        b.object->setCollisionFlags(b.object->getCollisionFlags() |
                                    btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Must be set before the object is added. Adding it can find pairs at once, and the filter
    // would let an object pass that it cannot identify.
    b.object->setUserPointer(&b);
    b.object->setUserIndex(kColliderObject);
    if (auto* body = btRigidBody::upcast(b.object.get()))
        world_->addRigidBody(body);
    else
        world_->addCollisionObject(b.object.get());
    // Static objects rest from the start. Kinematic objects and moving triggers must not fall
    // asleep, or their pairs with sleeping bodies would be skipped.
    b.object->forceActivationState(mode == ColliderMode::Static ? ISLAND_SLEEPING
                                                                : DISABLE_DEACTIVATION);
    // The world does not refresh the bounds of resting objects by itself.
    world_->updateSingleAabb(b.object.get());
    b.position = position;
    b.rotation = rotation;
}

void PhysicsWorld::Detach(ColliderBinding& b) {
    if (b.object) {
        // Done while the object still has its bounds in the broadphase. Bodies asleep on it would
        // otherwise hang in the air; a trigger holds nothing up.
        if (!b.trigger) WakeAround(*b.object);
        if (auto* body = btRigidBody::upcast(b.object.get()))
            world_->removeRigidBody(body);
        else
            world_->removeCollisionObject(b.object.get());
        b.object.reset();
        b.motion.reset();
    }
    if (b.body) {
        BodyBinding& bb = *b.body;
        // Bullet fills the gap with the last child, while the list below keeps its order, so
        // indices disagree until the rebuild requested here.
        if (bb.compound) bb.compound->removeChildShape(b.shape.get());
        std::erase(bb.children, &b);
        bb.rebuild = true;
        b.body = nullptr;
    }
    // Tells the next UpdateCollider to attach the collider again if it still belongs in physics.
    b.mode = ColliderMode::None;
}

// ------------------------------------------------------------------ bodies

void PhysicsWorld::UpdateBody(BodyBinding& bb) {
    Rigidbody& rb = *bb.rb;
    Vector3 position = rb.transform().position();
    Quaternion rotation = rb.transform().rotation();
    if (!position.IsFinite() || !rotation.IsFinite()) {
        Report(bb.loggedError, "Rigidbody on " + Quoted(rb) +
                                   " has a non-finite position or rotation; it is left out of "
                                   "physics");
        RemoveBody(bb);
        return;
    }
    // A kinematic body has no Bullet body of its own: its colliders are separate kinematic objects
    // that follow their transforms.
    if (rb.isKinematic()) {
        RemoveBody(bb);
        return;
    }
    bb.loggedError.clear();
    if (!bb.body) CreateBody(bb);
    if (bb.rebuild)
        RebuildCompound(bb, position, rotation);
    else
        CheckChildPoses(bb, position, rotation);
    // Comes after the rebuild, which produces a new inertia and sets this mark.
    if (bb.propertiesDirty) ApplyProperties(bb);
}

void PhysicsWorld::CreateBody(BodyBinding& bb) {
    Rigidbody& rb = *bb.rb;
    bb.compound = std::make_unique<btCompoundShape>();
    // The empty compound is a placeholder. RebuildCompound, which runs next because of the mark
    // below, replaces it and adds the body to the world.
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass_, nullptr, bb.compound.get());
    bb.body = std::make_unique<btRigidBody>(info);
    bb.body->setUserPointer(&bb);
    bb.body->setUserIndex(kBodyObject);
    bb.body->setSleepingThresholds(kSleepLinear, kSleepAngular);
    // Otherwise adding the body to the world would overwrite its own gravity, and useGravity would
    // have no effect.
    bb.body->setFlags(bb.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // The component holds the velocities while there is no Bullet body. RemoveBody stores them
    // there, so a body that turns kinematic and back moves on as before.
    bb.body->setLinearVelocity(ToBt(rb.velocity_));
    bb.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    bb.rebuild = true;
    bb.propertiesDirty = true;
}

void PhysicsWorld::RemoveBody(BodyBinding& bb) {
    if (!bb.body) return;
    bb.rb->velocity_ = FromBt(bb.body->getLinearVelocity());
    bb.rb->angularVelocity_ = FromBt(bb.body->getAngularVelocity());
    // A constraint holds references to its bodies and must go before the body is freed.
    DropConstraintsOn(*bb.body);
    if (bb.body->isInWorld()) {
        // Needs the bounds the body has in the broadphase, so it comes before the removal.
        WakeAround(*bb.body);
        world_->removeRigidBody(bb.body.get());
    }
    bb.body.reset();
    bb.compound.reset();
    bb.rebuild = true;
}

btTransform PhysicsWorld::LocalPose(const Collider& c, Vector3 bodyPosition,
                                    Quaternion bodyRotation) const {
    // Relative to the object's origin, not yet to the centre of mass; callers subtract that. An
    // unturned body at (5, 0, 0) with a collider at (5, 2, 0) gives (0, 2, 0).
    Quaternion inverse = Quaternion::Inverse(bodyRotation);
    Vector3 p = inverse * (c.ShapePosition(c.ShapeOffset()) - bodyPosition);
    return ToBt(p, inverse * c.transform().rotation());
}

void PhysicsWorld::RebuildCompound(BodyBinding& bb, Vector3 position, Quaternion rotation) {
    btRigidBody& body = *bb.body;
    // Taking the body out and adding it again below drops pairs and contacts that refer to the old
    // shape and its child indices.
    if (body.isInWorld()) world_->removeRigidBody(&body);
    // Centre of mass: the centres of the children's boxes weighted by their volumes (a hull
    // need not be centred on its collider's origin).
    btVector3 weighted(0, 0, 0);
    btScalar total = 0;
    for (ColliderBinding* child : bb.children) {
        child->local = LocalPose(*child->collider, position, rotation);
        btVector3 mn, mx;
        child->shape->getAabb(child->local, mn, mx);
        // Measured in the shape's own frame, so turning a child does not change its weight.
        btScalar v = ShapeVolume(*child->shape);
        weighted += (mn + mx) * 0.5f * v;
        total += v;
    }
    // Volumes 1 and 3 centred at x = 0 and x = 2 give (0 * 1 + 2 * 3) / 4 = 1.5. Without children
    // the centre is the object's origin.
    btVector3 com = total > 0 ? weighted / total : btVector3(0, 0, 0);
    bb.centerOfMass = FromBt(com);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(bb.children.size()));
    for (ColliderBinding* child : bb.children) {
        // Bullet takes the origin of a body's shape as its centre of mass, so the children shift
        // by the opposite amount.
        child->local.setOrigin(child->local.getOrigin() - com);
        compound->addChildShape(child->local, child->shape.get());
    }
    // Inertia is found for mass 1 and scaled later. Without children it is that of a cube with
    // side 1, (1 + 1) / 12 = 1/6 per axis. A single child uses its own formula, because a compound
    // approximates its inertia by its bounding box.
    if (bb.children.empty())
        bb.unitInertia = btVector3(1, 1, 1) / 6;
    else if (bb.children.size() == 1)
        bb.children.front()->shape->calculateLocalInertia(1, bb.unitInertia);
    else
        compound->calculateLocalInertia(1, bb.unitInertia);
    // The body gets the new compound before the old one is freed by the assignment below.
    body.setCollisionShape(compound.get());
    bb.compound = std::move(compound);
    btTransform pose = ToBt(position + rotation * bb.centerOfMass, rotation);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    world_->addRigidBody(&body);
    // Applied after the rebuild and then cleared, so the request counts once.
    if (bb.rb->sleepRequested_) {
        body.setActivationState(ISLAND_SLEEPING);
        bb.rb->sleepRequested_ = false;
    }
    bb.position = position;
    bb.rotation = rotation;
    bb.rebuild = false;
    bb.propertiesDirty = true;
}

void PhysicsWorld::CheckChildPoses(BodyBinding& bb, Vector3 position, Quaternion rotation) {
    btVector3 com = ToBt(bb.centerOfMass);
    for (std::size_t i = 0; i < bb.children.size(); ++i) {
        ColliderBinding& child = *bb.children[i];
        // Works out where the child belongs now; its transform may have moved relative to the
        // body. Centre of mass and inertia stay as they were until the next rebuild.
        btTransform local = LocalPose(*child.collider, position, rotation);
        local.setOrigin(local.getOrigin() - com);
        // Local poses are derived from world poses, so they carry rounding noise while the body
        // travels. The tolerance keeps that from updating the compound all the time.
        bool moved = (local.getOrigin() - child.local.getOrigin()).length() > kChildPoseTolerance;
        bool turned =
            local.getRotation().angleShortestPath(child.local.getRotation()) > kChildPoseTolerance;
        if (!moved && !turned) continue;
        child.local = local;
        // The index is valid because the list and the compound share one order after a rebuild.
        bb.compound->updateChildTransform(static_cast<int>(i), local);
        world_->updateSingleAabb(bb.body.get());
    }
}

void PhysicsWorld::ApplyProperties(BodyBinding& bb) {
    Rigidbody& rb = *bb.rb;
    btRigidBody& body = *bb.body;
    // Inertia grows in proportion to mass: a unit inertia of 1/6 becomes 0.5 at mass 3.
    body.setMassProps(rb.mass_, bb.unitInertia * rb.mass_);
    body.updateInertiaTensor();
    // Bullet turns this acceleration into a force with the body's mass, so the mass is set first.
    body.setGravity(rb.useGravity_ ? ToBt(gravity_) : btVector3(0, 0, 0));
    body.setDamping(DampingFor(rb.drag_, propertiesStep_),
                    DampingFor(rb.angularDrag_, propertiesStep_));
    using C = RigidbodyConstraints;
    body.setLinearFactor(
        FactorsOf(rb.constraints_, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(
        FactorsOf(rb.constraints_, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    bb.propertiesDirty = false;
}

// ------------------------------------------------------------------ joints

void PhysicsWorld::UpdateJoint(JointBinding& jb) {
    CharacterJoint& joint = *jb.joint;
    Rigidbody* own = joint.GetComponent<Rigidbody>();
    Rigidbody* other = joint.connectedBody();
    std::string error;
    if (!own)
        error = "CharacterJoint on " + Quoted(joint) +
                " needs a Rigidbody on its object; the joint does nothing";
    else if (other == own)
        error = "CharacterJoint on " + Quoted(joint) +
                " is connected to its own Rigidbody; the joint does nothing";
    if (!error.empty()) {
        Report(jb.loggedError, error);
        DropConstraint(jb);
        return;
    }
    jb.loggedError.clear();
    const btTransform frame = JointFrame(joint);
    btTransform world = PoseOf(joint.transform()) * frame;
    // TransformPoint includes the object's scale, unlike PoseOf, so the anchor follows a scaled
    // object while the axes stay unit length.
    world.setOrigin(ToBt(joint.transform().TransformPoint(joint.anchor())));
    // The rest frame is taken once and kept until the joint's frame or the connected body changes.
    // Taking it at every sync would accept any drift as the new rest, and the joint would no
    // longer pull the bodies together.
    if (!jb.restTaken || jb.frameRevision != joint.frameRevision_ || jb.restBody != other) {
        // Stored in the connected object's space, or in world space when there is none.
        jb.rest = other ? PoseOf(other->transform()).inverse() * world : world;
        jb.restTaken = true;
        jb.frameRevision = joint.frameRevision_;
        jb.restBody = other;
    }
    // Gives null for a kinematic body or one outside the world; such an end is held in place
    // instead of being simulated.
    auto dynamicBody = [this](Rigidbody* rb) -> btRigidBody* {
        if (!rb || rb->world_ != this || !rb->binding_->body) return nullptr;
        return rb->binding_->body->isInWorld() ? rb->binding_->body.get() : nullptr;
    };
    btRigidBody* a = dynamicBody(own);
    btRigidBody* b = dynamicBody(other);
    bool otherGone = other && other->world_ != this;
    // With both ends held there is nothing to solve. The rest frame survives, so the joint resumes
    // from it when an end becomes dynamic.
    if ((!a && !b) || own->world_ != this || otherGone) {
        DropConstraint(jb);
        return;
    }
    // Frames in each body's centre-of-mass frame, or in the world for a held end; the twist
    // range is centred on the rest pose by turning this body's frame.
    const btTransform held = other ? PoseOf(other->transform()) * jb.rest : jb.rest;
    // Uses Bullet's transform, which sits at the centre of mass, as the constraint expects.
    btTransform frameA = a ? a->getWorldTransform().inverse() * world : world;
    btTransform frameB = b ? b->getWorldTransform().inverse() * held : held;
    // Bullet's twist limit is symmetric about zero. Limits of -20 and 70 have their middle at 25:
    // the frame is turned by -25 degrees and the span set below is 45 to either side.
    float middle = (joint.lowTwistLimit() + joint.highTwistLimit()) * 0.5f;
    frameA = frameA * btTransform(btQuaternion(btVector3(1, 0, 0), -Radians(middle)));
    btRigidBody& bodyA = a ? *a : fixedBody_;
    btRigidBody& bodyB = b ? *b : fixedBody_;
    // A constraint cannot change its bodies, and the collision flag is read when it is added to
    // the world, so a change in either needs a new one.
    bool rebuild = !jb.constraint || &jb.constraint->getRigidBodyA() != &bodyA ||
                   &jb.constraint->getRigidBodyB() != &bodyB ||
                   jb.enableCollision != joint.enableCollision();
    if (rebuild) {
        DropConstraint(jb);
        jb.constraint = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, frameA, frameB);
        jb.enableCollision = joint.enableCollision();
        // Bullet's parameter says whether to disable collisions between the linked bodies, hence
        // the negation.
        world_->addConstraint(jb.constraint.get(), !jb.enableCollision);
        // Made to differ from the joint's revision so that the block below gives the new
        // constraint its limits.
        jb.revision = joint.revision_ - 1;
    } else {
        // Renewed at each sync, which carries over a moved centre of mass and a held end that
        // moves.
        jb.constraint->setFrames(frameA, frameB);
    }
    if (jb.revision != joint.revision_) {
        float twist = (joint.highTwistLimit() - joint.lowTwistLimit()) * 0.5f;
        jb.constraint->setLimit(Radians(joint.swing2Limit()), Radians(joint.swing1Limit()),
                                Radians(twist));
        jb.revision = joint.revision_;
        // Sleeping bodies would ignore the new limits until something else woke them.
        if (a) a->activate(true);
        if (b) b->activate(true);
    }
}

void PhysicsWorld::DropConstraint(JointBinding& jb) {
    if (!jb.constraint) return;
    world_->removeConstraint(jb.constraint.get());
    jb.constraint.reset();
}

void PhysicsWorld::DropConstraintsOn(const btRigidBody& body) {
    // Their joints stay registered, and UpdateJoint builds a new constraint once an end is dynamic
    // again.
    for (auto& jb : joints_)
        if (jb->constraint && (&jb->constraint->getRigidBodyA() == &body ||
                               &jb->constraint->getRigidBodyB() == &body))
            DropConstraint(*jb);
}

// ------------------------------------------------------------------ poses

void PhysicsWorld::SyncPoses() {
    for (auto& b : colliders_) {
        if (!b->object) continue;
        Collider& c = *b->collider;
        Vector3 position = c.ShapePosition(c.ShapeOffset());
        Quaternion rotation = c.transform().rotation();
        if (!position.IsFinite() || !rotation.IsFinite()) continue;  // UpdateCollider reports
        // Also true after a rescale, where the stored position was set to infinity to force a new
        // placement.
        if (!SamePose(position, rotation, b->position, b->rotation))
            PlaceObject(*b, position, rotation);
    }
    for (auto& bb : bodies_) {
        if (!bb->body || !bb->body->isInWorld()) continue;
        Transform& t = bb->rb->transform();
        Vector3 position = t.position();
        Quaternion rotation = t.rotation();
        if (!position.IsFinite() || !rotation.IsFinite()) continue;
        // Bodies moved by the simulation match the pose stored by WriteBack and stop here, so what
        // goes on was moved from outside.
        if (SamePose(position, rotation, bb->position, bb->rotation)) continue;
        btTransform pose = ToBt(position + rotation * bb->centerOfMass, rotation);
        bb->body->setWorldTransform(pose);
        // Moves the body at once, without reading the jump as motion. Its velocity stays as it is.
        bb->body->setInterpolationWorldTransform(pose);
        bb->body->activate(true);
        world_->updateSingleAabb(bb->body.get());
        bb->position = position;
        bb->rotation = rotation;
    }
}

void PhysicsWorld::PlaceObject(ColliderBinding& b, Vector3 position, Quaternion rotation) {
    btTransform pose = ToBt(position, rotation);
    // Bodies resting on a static collider may be asleep and have to notice the move. Kinematic
    // objects stay active, and triggers support nothing.
    bool wake = b.mode == ColliderMode::Static && !b.trigger;
    // Wakes the bodies at the old place, which may lose their support; the second call, after the
    // bounds are updated, wakes those at the new place.
    if (wake) WakeAround(*b.object);
    // Bullet would otherwise take the old pose of a kinematic body from its motion state at the
    // next step.
    if (b.motion) b.motion->setWorldTransform(pose);
    b.object->setWorldTransform(pose);
    world_->updateSingleAabb(b.object.get());
    if (wake) WakeAround(*b.object);
    b.position = position;
    b.rotation = rotation;
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    // An object that is not in the world has no bounds to search.
    if (!proxy) return;
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* p) override {
            auto* other = static_cast<btCollisionObject*>(p->m_clientObject);
            // Compares bounding boxes, so a body close by may be woken without touching. Static
            // and kinematic objects keep the state that Attach gave them.
            if (other->getUserIndex() == kBodyObject) other->activate(true);
            return true;
        }
    } waker;
    broadphase_->aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, waker);
}

// ------------------------------------------------------------------ lookups

Collider* PhysicsWorld::ColliderAt(const btCollisionObject& object, int index) const {
    if (object.getUserIndex() == kColliderObject)
        return static_cast<const ColliderBinding*>(object.getUserPointer())->collider;
    if (object.getUserIndex() != kBodyObject) return nullptr;
    auto& children = static_cast<const BodyBinding*>(object.getUserPointer())->children;
    // For a body the index is the number of the compound child.
    if (index >= 0 && static_cast<std::size_t>(index) < children.size())
        return children[static_cast<std::size_t>(index)]->collider;
    // A contact may come without a usable child index. With one child the answer is still clear;
    // with several it is unknown, and GatherContacts skips the point.
    return children.size() == 1 ? children.front()->collider : nullptr;
}

bool PhysicsWorld::AnyCollider(const btCollisionObject& object,
                               const std::function<bool(const Collider&)>& accept) const {
    // A body is accepted as soon as one of its colliders is.
    if (object.getUserIndex() == kColliderObject)
        return accept(*static_cast<const ColliderBinding*>(object.getUserPointer())->collider);
    if (object.getUserIndex() != kBodyObject) return false;
    for (const ColliderBinding* child :
         static_cast<const BodyBinding*>(object.getUserPointer())->children)
        if (accept(*child->collider)) return true;
    return false;
}

float PhysicsWorld::Reach(Vector3 origin) const {
    btVector3 mn, mx;
    broadphase_->getBroadphaseAabb(mn, mx);
    btScalar farthest = 0;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 takes the maximum x, the minimum y and the
        // maximum z.
        btVector3 corner((i & 1) ? mx.x() : mn.x(), (i & 2) ? mx.y() : mn.y(),
                         (i & 4) ? mx.z() : mn.z());
        farthest = std::max(farthest, (corner - ToBt(origin)).length());
    }
    // A ray of this length from the origin passes everything in the broadphase, so it can stand in
    // for an infinite distance.
    return static_cast<float>(farthest) + 1.0f;
}

bool PhysicsWorld::IsLive(const Collider* c) const {
    return c && c->world_ == this && !c->IsDestroyMarked() && !c->gameObject().IsDestroyMarked() &&
           c->isActiveAndEnabled();
}

// ------------------------------------------------------------------ pair rules

PhysicsWorld::Side PhysicsWorld::Describe(const btCollisionObject& object) const {
    Side s;
    if (object.getUserIndex() == kColliderObject) {
        auto& b = *static_cast<const ColliderBinding*>(object.getUserPointer());
        // A trigger or kinematic collider names its body here too, which lets MayInteract see that
        // both sides belong to one body.
        s = {b.owner, false, b.trigger, LayerBit(b.layer), true};
    } else if (object.getUserIndex() == kBodyObject) {
        auto& bb = *static_cast<const BodyBinding*>(object.getUserPointer());
        // A body carries the layers of all its children together.
        s = {bb.rb, true, false, 0, true};
        for (const ColliderBinding* child : bb.children)
            s.layers |= LayerBit(child->layer);
    }
    return s;
}

bool PhysicsWorld::MayInteract(const btCollisionObject& a, const btCollisionObject& b) const {
    Side sa = Describe(a), sb = Describe(b);
    if (!sa.known || !sb.known) return true;
    // At least one side must belong to a rigid body, so a static trigger does not notice static
    // colliders.
    if (!sa.body && !sb.body) return false;
    // Keeps a body from meeting its own triggers.
    if (sa.body == sb.body) return false;
    // Two solid sides need a dynamic one: kinematic against kinematic or static gives no contact.
    // With a trigger on either side such a pair is still reported.
    if (!sa.trigger && !sb.trigger && !sa.dynamicSolid && !sb.dynamicSolid) return false;
    // One permitted pair of layers is enough here; AllowChildPair sorts out the children of a
    // compound later.
    for (int i = 0; i < 32; ++i)
        if ((sa.layers & (1u << i)) && (sb.layers & ~ignoredLayers_[static_cast<std::size_t>(i)]))
            return true;
    return false;
}

Vector3 PhysicsWorld::VelocityOf(const ColliderBinding& b) const {
    // The solver has already changed the body's current velocity, so the one from before the step
    // is used.
    if (b.body) return b.body->preStepVelocity;
    if (b.mode == ColliderMode::DynamicTrigger && b.owner && b.owner->binding_)
        return b.owner->binding_->preStepVelocity;
    // For a kinematic collider this is the speed Bullet derived from its last move; for a static
    // one it is zero.
    if (auto* body = btRigidBody::upcast(b.object.get())) return FromBt(body->getLinearVelocity());
    return {};
}

void PhysicsWorld::GatherContacts() {
    contacts_.BeginStep();
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        const btPersistentManifold& m = *dispatcher_->getManifoldByIndexInternal(i);
        for (int j = 0; j < m.getNumContacts(); ++j) {
            const btManifoldPoint& p = m.getContactPoint(j);
            Collider* c0 = ColliderAt(*m.getBody0(), p.m_index0);
            Collider* c1 = ColliderAt(*m.getBody1(), p.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            const ColliderBinding& b0 = *c0->binding_;
            const ColliderBinding& b1 = *c1->binding_;
            bool trigger = b0.trigger || b1.trigger;
            // Distance is the gap between the shapes, negative when they overlap. A gap of 0.005
            // counts as a collision but not as a trigger overlap.
            if (p.getDistance() >= (trigger ? 0.0f : kContactOffset)) continue;
            // The older collider comes first. Bullet may list a pair in either order, and without
            // a fixed one the same contact could look like one pair ending and another beginning.
            bool swap = c1->creationOrder() < c0->creationOrder();
            const ColliderBinding& a = swap ? b1 : b0;
            const ColliderBinding& b = swap ? b0 : b1;
            ContactKey key{a.collider->creationOrder(), b.collider->creationOrder(), trigger};
            if (trigger) {
                // Runs for every overlapping point, so one pair can be added several times in a
                // step under the same key.
                contacts_.Add(key, *a.collider, *b.collider, {}, {}, nullptr);
                continue;
            }
            Vector3 normal = FromBt(p.m_normalWorldOnB);  // from body1 toward body0
            // The contact is placed halfway between the two surfaces. Negating the normal on a
            // swap makes it point from b toward a in both cases.
            ContactSample sample{FromBt((p.m_positionWorldOnA + p.m_positionWorldOnB) * 0.5f),
                                 swap ? -normal : normal, p.getDistance()};
            contacts_.Add(key, *a.collider, *b.collider, VelocityOf(a), VelocityOf(b), &sample);
        }
    }
    contacts_.EndStep();
}

}  // namespace engine::detail
