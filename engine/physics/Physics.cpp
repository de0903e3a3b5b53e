/*
 * Answers ray, sweep and overlap queries against the current PhysicsWorld and forwards its
 * settings. A query checks its arguments first and logs bad ones, then syncs the world, so that
 * the lengths and poses it reads are up to date. Bullet next hands candidate objects to a
 * collector, which uses QueryFilter twice: once to skip whole objects, once for the single
 * collider that was hit. Rays and sweeps keep their results in a HitSet, ordered by distance and
 * then creation order. Overlaps collect colliders and finish with a sort that removes duplicates.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Messages.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using detail::FromBt;
using detail::PhysicsWorld;
using detail::ToBt;

// Which colliders a query reports.
struct QueryFilter {
    const PhysicsWorld& world;
    std::uint32_t mask;
    bool triggers;

    // The liveness check comes first, before anything is read from the collider itself.
    bool Accepts(const Collider& c) const {
        if (!world.IsLive(&c)) return false;
        // Bit n of the mask stands for layer n: mask 5 accepts layers 0 and 2, while layer 1 gives
        // (5 >> 1) & 1 = 0. The & 31 keeps the shift below 32, beyond which it would be undefined.
        if (!((mask >> (static_cast<unsigned>(c.gameObject().layer) & 31u)) & 1u)) return false;
        return triggers || !c.isTrigger();
    }
    // One Bullet object can carry several colliders with different layers and trigger flags. A
    // true result says that at least one of them qualifies, so the collectors must still call
    // Accepts for the collider actually hit.
    bool MayAccept(const btBroadphaseProxy* proxy) const {
        auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return world.AnyCollider(object, [this](const Collider& c) { return Accepts(c); });
    }
};

// UseGlobal is resolved here, once per query. The cast keeps the bit pattern, so a layerMask of -1
// selects all 32 layers.
QueryFilter MakeFilter(PhysicsWorld& world, int layerMask, QueryTriggerInteraction triggers) {
    bool hit = triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && world.queriesHitTriggers());
    return {world, static_cast<std::uint32_t>(layerMask), hit};
}

// The child index a ray or sweep result names for compound bodies (-1 otherwise).
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    // Bullet marks a compound child with shape part -1 and puts the child number in the triangle
    // index: part -1 with index 2 gives 2. A mesh triangle carries a part of 0 or more, so its
    // number is not mistaken for a child.
    return info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
}

// Normalizes the normal, so callers may pass one of any length. The transform is that of the body
// when the collider has one, otherwise the collider's own.
RaycastHit MakeHit(Collider& c, Vector3 point, Vector3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal.Normalized();
    hit.distance = distance;
    hit.collider = &c;
    hit.rigidbody = c.attachedRigidbody();
    hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &c.transform();
    return hit;
}

// Keeps the nearest hit of each collider, or only the nearest of all (without allocating).
class HitSet {
public:
    explicit HitSet(bool nearestOnly) : nearestOnly_(nearestOnly) {}
    // `fraction` is the share of the query length travelled, from 0 to 1, and must be on the same
    // scale for all hits of one set.
    void Add(Collider& c, float fraction, const RaycastHit& hit) {
        best_ = std::min(best_, fraction);
        if (nearestOnly_) {
            if (!nearest_ || Before(fraction, c, *nearest_)) nearest_ = Entry{fraction, hit};
            return;
        }
        // One entry per collider: a second hit on the same one replaces the first if it is nearer.
        // The search is linear, so the cost of a long result grows with its square.
        auto it = std::find_if(all_.begin(), all_.end(),
                               [&](const Entry& e) { return e.hit.collider == &c; });
        if (it == all_.end())
            all_.push_back({fraction, hit});
        else if (Before(fraction, c, *it))
            *it = {fraction, hit};
    }
    // Fraction beyond which the walk may stop looking.
    btScalar Limit() const { return nearestOnly_ ? best_ : 1; }
    // Null when nothing was hit, and also in a set that keeps all hits. The pointer leads into the
    // set, so copy the hit before the set goes away.
    const RaycastHit* Nearest() const { return nearest_ ? &nearest_->hit : nullptr; }
    // Sorts the stored entries in place. A set that keeps just the nearest hit never fills all_,
    // so it gives an empty list.
    std::vector<RaycastHit> Sorted() {
        std::sort(all_.begin(), all_.end(), [](const Entry& a, const Entry& b) {
            return Before(a.fraction, *a.hit.collider, b);
        });
        std::vector<RaycastHit> out;
        out.reserve(all_.size());
        for (const Entry& e : all_)
            out.push_back(e.hit);
        return out;
    }

private:
    struct Entry {
        float fraction;
        RaycastHit hit;
    };
    // Nearer first; at equal distance, by collider creation order.
    static bool Before(float fraction, const Collider& c, const Entry& e) {
        // The exact comparison is intended: with a tolerance the order would no longer be
        // transitive, which std::sort requires. For two equal hits on one collider both tests are
        // false, so the stored one stays.
        if (fraction != e.fraction) return fraction < e.fraction;
        return c.creationOrder() < e.hit.collider->creationOrder();
    }
    bool nearestOnly_;
    btScalar best_ = 1;
    std::optional<Entry> nearest_;
    std::vector<Entry> all_;
};

// Bullet's answer for one shape whose kind has no exact ray test of its own (meshes).
struct ShapeRayResult : btCollisionWorld::RayResultCallback {
    // Back faces are skipped, so a ray that meets a triangle from behind passes through it. The
    // second flag selects the GJK cast for convex shapes.
    ShapeRayResult() {
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces |
                  btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // Drops hits at the very start of the ray and those no nearer than the best so far.
        // Returning the unchanged fraction lets Bullet go on with the same limit.
        if (r.m_hitFraction <= 0 || r.m_hitFraction >= m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        // Bullet tells for each result which space the normal is in; a local one is turned by the
        // object's rotation, without its translation, because it is a direction.
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return m_closestHitFraction;
    }
    btVector3 normal{0, 0, 0};
};

// Walks the broadphase along a ray and tests the shapes of every object it passes: exactly
// for the kinds that have an exact test, with Bullet's tests for the others.
struct RayWalk : btBroadphaseRayCallback {
    // `direction` must have unit length, since distances along the ray are used directly as
    // multiples of it. Bullet's tree walk reads the inverse, the signs and m_lambda_max from this
    // object, so they have to be set before Walk.
    RayWalk(const QueryFilter& f, bool nearestOnly, Vector3 origin, Vector3 direction, float length)
        : filter(f), hits(nearestOnly), origin(origin), direction(direction), length(length) {
        for (int i = 0; i < 3; ++i) {
            // A zero component gets a huge finite number in place of infinity, which could turn
            // into NaN when multiplied by zero in the box test. Direction (0,0,-1) gives a third
            // inverse of -1 and signs 0, 0, 1.
            m_rayDirectionInverse[i] = direction[i] == 0.0f ? BT_LARGE_FLOAT : 1 / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = length;
    }
    void Walk(PhysicsWorld& world) {
        btVector3 from = ToBt(origin), to = ToBt(origin + direction * length);
        world.collisionWorld().getBroadphase()->rayTest(from, to, *this);
    }
    // Called by the broadphase for each object whose box the ray may cross. The hits pile up in
    // `hits`; returning true carries the walk on.
    bool process(const btBroadphaseProxy* proxy) override {
        if (!filter.MayAccept(proxy)) return true;
        auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
        filter.world.ForEachShape(
            object, [&](Collider& c, const btCollisionShape& shape, const btTransform& pose) {
                Test(object, c, shape, pose);
            });
        // Limit is a fraction and m_lambda_max a distance: with length 20 and a nearest hit at
        // 0.25 it becomes 5. When all hits are wanted, Limit is 1 and the full length stays.
        m_lambda_max = length * static_cast<float>(hits.Limit());
        return true;
    }
    // Each shape is tested alone with its own pose, so the collider is known beforehand and no
    // child index has to be looked up.
    void Test(btCollisionObject& object, Collider& c, const btCollisionShape& shape,
              const btTransform& pose) {
        if (!filter.Accepts(c)) return;
        float distance = 0;
        Vector3 normal;
        // Three outcomes: empty means the kind has no exact test and Bullet must decide, false is
        // an exact miss and true an exact hit. An exact miss must not fall through to Bullet's
        // test.
        std::optional<bool> hit =
            PhysicsWorld::ExactRaycast(c, origin, direction, length, distance, normal);
        if (!hit) {
            ShapeRayResult result;
            btTransform from(btQuaternion::getIdentity(), ToBt(origin));
            btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * length));
            btCollisionWorld::rayTestSingle(from, to, &object, &shape, pose, result);
            hit = result.hasHit();
            distance = static_cast<float>(result.m_closestHitFraction) * length;
            normal = FromBt(result.normal);
        }
        // Written as a negation so that a NaN distance is refused along with zero and negative
        // ones.
        if (!*hit || !(distance > 0)) return;
        // Dividing by the length puts exact hits and Bullet's hits on one scale in the HitSet.
        // CastRay has already turned away a length of zero.
        hits.Add(c, distance / length, MakeHit(c, origin + direction * distance, normal, distance));
    }
    // Held by value, because CastRay returns the walk after the temporary filter it was made from
    // is gone. The two collectors below hold references and live within one function.
    QueryFilter filter;
    HitSet hits;
    Vector3 origin, direction;
    float length;
};

// Keeps just the nearest hit of a moving shape. `length` turns Bullet's fraction back into the
// distance travelled.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    SweepCollector(const QueryFilter& f, float length) : filter(f), hits(true), length(length) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c =
            filter.world.ColliderAt(*r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // A fraction of 0 means the shape touches the collider where it starts; such hits are not
        // reported. For a refused hit the limit stays as it was, otherwise the collider would hide
        // accepted ones behind it.
        if (!c || r.m_hitFraction <= 0 || !filter.Accepts(*c)) return m_closestHitFraction;
        btVector3 normal = normalInWorld ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() *
                                               r.m_hitNormalLocal;
        // Bullet's m_hitPointLocal is a world position in spite of its name, so it is used as it
        // is. The distance is how far the shape moved, not how far the point is from its start:
        // length 10 and fraction 0.3 give 3.
        hits.Add(*c, static_cast<float>(r.m_hitFraction),
                 MakeHit(*c, FromBt(r.m_hitPointLocal), FromBt(normal),
                         length * static_cast<float>(r.m_hitFraction)));
        // Lowers Bullet's own limit to the nearest accepted hit, so that later objects are tested
        // against a shorter sweep.
        m_closestHitFraction = std::min(m_closestHitFraction, hits.Limit());
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    HitSet hits;
    float length;
};

// Gathers the collider behind each contact point. A pair can have several points, so `found` may
// hold a collider more than once until Overlap cleans it up.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const QueryFilter& f, const btCollisionObject& query)
        : filter(f), query(query) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayAccept(proxy); }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* w0, int,
                             int index0, const btCollisionObjectWrapper* w1, int,
                             int index1) override {
        // Bullet also reports points that are near but still apart, with a positive distance.
        // Exact touching, at distance 0, counts as an overlap.
        if (point.getDistance() > 0) return 0;
        // Bullet may pass the two objects in either order, so the query is recognised by address
        // and the index is taken from the other side.
        bool queryIsFirst = w0->getCollisionObject() == &query;
        const btCollisionObject& other = *(queryIsFirst ? w1 : w0)->getCollisionObject();
        Collider* c = filter.world.ColliderAt(other, queryIsFirst ? index1 : index0);
        if (c && filter.Accepts(*c)) found.push_back(c);
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject& query;
    std::vector<Collider*> found;
};

// Any length above zero will do, as CastRay and Sweep normalize the direction. A vector so small
// that its squared length rounds to zero is refused too.
bool ValidDirection(Vector3 direction, const char* query) {
    if (direction.IsFinite() && direction.SqrMagnitude() > 0.0f) return true;
    Debug::LogError(std::string("Physics.") + query + ": the direction " +
                    detail::ToText(direction) + " must be finite and not zero");
    return false;
}

bool ValidPoint(Vector3 p, const char* query) {
    if (p.IsFinite()) return true;
    Debug::LogError(std::string("Physics.") + query + ": the position " + detail::ToText(p) +
                    " is not finite");
    return false;
}

bool ValidRotation(Quaternion q, const char* query) {
    if (q.IsFinite()) return true;
    Debug::LogError(std::string("Physics.") + query + ": the orientation is not finite");
    return false;
}

// Zero is allowed, which shrinks a sphere to a point. `what` and `query` are used just for the log
// text.
bool ValidSize(float value, const char* what, const char* query) {
    if (std::isfinite(value) && value >= 0.0f) return true;
    Debug::LogError(std::string("Physics.") + query + ": the " + what + " " +
                    detail::ToText(value) + " must be zero or more and finite");
    return false;
}

// Infinity passes here, unlike in ValidSize, because CastRay and Sweep cut the distance to the
// world's reach.
bool ValidDistance(float maxDistance, const char* query) {
    if (!std::isnan(maxDistance) && maxDistance >= 0.0f) return true;
    Debug::LogError(std::string("Physics.") + query + ": the maximum distance " +
                    detail::ToText(maxDistance) + " must be zero or more");
    return false;
}

// The hits of a ray; none when the arguments are invalid (logged).
std::optional<RayWalk> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                               QueryTriggerInteraction triggers, bool nearestOnly,
                               const char* query) {
    if (!ValidPoint(origin, query) || !ValidDirection(direction, query) ||
        !ValidDistance(maxDistance, query))
        return std::nullopt;
    PhysicsWorld& world = PhysicsWorld::Current();
    // Must come before Reach and the walk, as both depend on the state of the world.
    world.SyncIfNeeded();
    // A maximum of 100 with a reach of 40 gives 40; an infinite maximum takes the reach itself.
    float length = std::min(maxDistance, world.Reach(origin));
    // A zero length would leave nothing to test and would be a divisor in RayWalk::Test.
    if (length <= 0.0f) return std::nullopt;
    std::optional<RayWalk> walk;
    walk.emplace(MakeFilter(world, layerMask, triggers), nearestOnly, origin,
                 direction.Normalized(), length);
    walk->Walk(world);
    return walk;
}

// `hit` may be null when the caller just wants a yes or no. On a miss it is not written, so it
// keeps its old content.
bool NearestRay(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance,
                int layerMask, QueryTriggerInteraction triggers) {
    std::optional<RayWalk> walk =
        CastRay(origin, direction, maxDistance, layerMask, triggers, true, "Raycast");
    // Points into `walk`, so the hit is copied out before this function returns.
    const RaycastHit* nearest = walk ? walk->hits.Nearest() : nullptr;
    if (!nearest) return false;
    if (hit) *hit = *nearest;
    return true;
}

// Sweeps `shape` from `start` (pose of its centre) along `direction`.
bool Sweep(btConvexShape& shape, Vector3 start, Quaternion rotation, Vector3 direction,
           RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Expects arguments the caller has checked; only the direction is normalized here. On a miss
    // `hit` keeps its old content.
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncIfNeeded();
    float length = std::min(maxDistance, world.Reach(start));
    if (length <= 0.0f) return false;
    // Both ends have the same rotation, so the shape slides along the line without turning.
    btTransform from = ToBt(start, rotation);
    btTransform to = ToBt(start + direction.Normalized() * length, rotation);
    // Needs a name of its own: the collector stores a reference to it, which a temporary passed
    // directly would not outlive.
    QueryFilter filter = MakeFilter(world, layerMask, triggers);
    SweepCollector collector(filter, length);
    world.collisionWorld().convexSweepTest(&shape, from, to, collector);
    const RaycastHit* nearest = collector.hits.Nearest();
    if (!nearest) return false;
    hit = *nearest;
    return true;
}

std::vector<Collider*> Overlap(btCollisionShape& shape, Vector3 center, Quaternion rotation,
                               int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld& world = PhysicsWorld::Current();
    world.SyncIfNeeded();
    // This object is handed to contactTest but never added to the world, so other queries cannot
    // find it. It borrows `shape`, which must last until the test is done.
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(ToBt(center, rotation));
    QueryFilter filter = MakeFilter(world, layerMask, triggers);
    OverlapCollector collector(filter, query);
    world.collisionWorld().contactTest(&query, collector);
    auto& found = collector.found;
    // Sorting gives a repeatable order and also puts equal pointers side by side, which
    // std::unique needs: B, A, B becomes A, B, B and then A, B.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
        return a->creationOrder() < b->creationOrder();
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

// A capsule between two cap centres: its shape along Y, the rotation turning Y onto the
// segment, and the centre.
struct CapsulePose {
    btCapsuleShape shape;
    Quaternion rotation;
    Vector3 center;
    // Bullet's capsule height runs between the cap centres and leaves out the caps. Points (0,0,0)
    // and (0,2,0) with radius 0.5 give height 2, centre (0,1,0) and an overall length of 3.
    CapsulePose(Vector3 p0, Vector3 p1, float radius)
        : shape(radius, (p1 - p0).Magnitude()),
          rotation(Quaternion::FromToRotation(Vector3::up(), p1 - p0)),
          center((p0 + p1) * 0.5f) {}
};

}  // namespace

Vector3 Physics::gravity() {
    return PhysicsWorld::Current().gravity();
}

// A gravity that is not finite is logged and the present value stays.
void Physics::SetGravity(Vector3 g) {
    if (!ValidPoint(g, "gravity")) return;
    PhysicsWorld::Current().SetGravity(g);
}

bool Physics::queriesHitTriggers() {
    return PhysicsWorld::Current().queriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool on) {
    PhysicsWorld::Current().SetQueriesHitTriggers(on);
}

namespace {
// Layers go from 0 to 31 because a layer mask has one bit for each.
bool ValidLayer(int layer) {
    if (layer >= 0 && layer <= 31) return true;
    Debug::LogError("Physics.IgnoreLayerCollision: layer " + std::to_string(layer) +
                    " must be between 0 and 31");
    return false;
}
}  // namespace

// Both layers must be valid or nothing changes. When layer1 is bad, layer2 is not examined, so one
// error is logged.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (ValidLayer(layer1) && ValidLayer(layer2))
        PhysicsWorld::Current().SetLayersIgnored(layer1, layer2, ignore);
}

// An invalid layer is logged and answered with false, the same answer as for a pair that is not
// ignored.
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return ValidLayer(layer1) && ValidLayer(layer2) &&
           PhysicsWorld::Current().LayersIgnored(layer1, layer2);
}

// Calls Sync outright. The ray, sweep and overlap queries call SyncIfNeeded themselves, so they do
// not depend on this.
void Physics::SyncTransforms() {
    PhysicsWorld::Current().Sync();
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return NearestRay(origin, direction, nullptr, maxDistance, layerMask, triggers);
}

// `hit` is written on a true result and otherwise keeps what the caller had in it.
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return NearestRay(origin, direction, &hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return NearestRay(ray.origin, ray.direction, nullptr, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return NearestRay(ray.origin, ray.direction, &hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

// Returns at most one hit per collider, nearest first. Invalid arguments and a ray that hits
// nothing both give an empty list; the former are also logged.
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
    std::optional<RayWalk> walk =
        CastRay(origin, direction, maxDistance, layerMask, triggers, false, "RaycastAll");
    return walk ? walk->hits.Sorted() : std::vector<RaycastHit>{};
}

// The arguments are checked before the shape is made, and the first bad one ends the call.
// Colliders that the sphere touches at its origin are not reported.
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                         float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidPoint(origin, "SphereCast") || !ValidSize(radius, "radius", "SphereCast") ||
        !ValidDirection(direction, "SphereCast") || !ValidDistance(maxDistance, "SphereCast"))
        return false;
    // Lives on the stack, which is enough because the sweep is finished when Sweep returns.
    btSphereShape shape(radius);
    return Sweep(shape, origin, Quaternion::identity(), direction, hit, maxDistance, layerMask,
                 triggers);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::CapsuleCast(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                          RaycastHit& hit, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    if (!ValidPoint(point1, "CapsuleCast") || !ValidPoint(point2, "CapsuleCast") ||
        !ValidSize(radius, "radius", "CapsuleCast") || !ValidDirection(direction, "CapsuleCast") ||
        !ValidDistance(maxDistance, "CapsuleCast"))
        return false;
    // The two points become one centre and one rotation, so the reported distance and the world's
    // reach are measured from the middle of the capsule.
    CapsulePose capsule(point1, point2, radius);
    return Sweep(capsule.shape, capsule.center, capsule.rotation, direction, hit, maxDistance,
                 layerMask, triggers);
}

// Returns each collider once, in creation order; invalid arguments give an empty list.
std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    if (!ValidPoint(position, "OverlapSphere") || !ValidSize(radius, "radius", "OverlapSphere"))
        return {};
    btSphereShape shape(radius);
    return Overlap(shape, position, Quaternion::identity(), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
    // The half extents are checked one by one, so the log shows the single value that is wrong.
    if (!ValidPoint(center, "OverlapBox") || !ValidRotation(orientation, "OverlapBox") ||
        !ValidSize(halfExtents.x, "half extent", "OverlapBox") ||
        !ValidSize(halfExtents.y, "half extent", "OverlapBox") ||
        !ValidSize(halfExtents.z, "half extent", "OverlapBox"))
        return {};
    btBoxShape shape(ToBt(halfExtents));
    // Bullet counts the margin as part of the box, so removing it keeps the size and gives the
    // test a sharp box in place of a smaller core with a margin around it.
    shape.setMargin(0);
    // The orientation need not have unit length, as it is normalized before Overlap turns it into
    // a Bullet transform.
    return Overlap(shape, center, orientation.Normalized(), layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                               int layerMask, QueryTriggerInteraction triggers) {
    if (!ValidPoint(point0, "OverlapCapsule") || !ValidPoint(point1, "OverlapCapsule") ||
        !ValidSize(radius, "radius", "OverlapCapsule"))
        return {};
    // Must stay alive until Overlap returns, because the query object there points to its shape.
    CapsulePose capsule(point0, point1, radius);
    return Overlap(capsule.shape, capsule.center, capsule.rotation, layerMask, triggers);
}

// Does the full work of OverlapSphere, including its checks and sorting, and tests whether
// anything came back. Invalid arguments therefore give false.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask,
                          QueryTriggerInteraction triggers) {
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

}  // namespace engine
