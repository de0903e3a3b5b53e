/*
 * Drives a busy physics scene to a steady state, then requires 100 further frames of stepping and
 * raycasting to make no heap allocation. The allocation functions add to a counter only while the
 * test has switched counting on, so setup and warm-up are free to allocate. Probe components tally
 * contact callbacks, which shows that the measured frames really did contact work.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "PhysicsFixture.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/World.h"

// Counts the heap allocations of this program while `counting` is on: through the
// sanitizer's allocation hook in a sanitized build (every malloc and operator new), else by
// replacing operator new.
namespace {
bool counting = false;
long allocations = 0;
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc)(const volatile void*,
                                                                        std::size_t),
                                                         void (*free)(const volatile void*));

namespace {
void OnMalloc(const volatile void*, std::size_t) {
    if (counting) ++allocations;
}
void OnFree(const volatile void*) {}
// Calling this from an initializer installs the hook during static initialization, so no test has
// to do it.
const int kHooked = __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
}  // namespace
#else
namespace {
void* Allocate(std::size_t size) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like exhaustion here, while operator new owes
    // its caller a non-null pointer even for size 0.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Memory from the replaced operator new comes from malloc, so the matching deletes must hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

using namespace engine;
using engine::testing::World;

namespace {

// Counts its contact callbacks without allocating.
class CountingProbe : public Behaviour {
public:
    int calls = 0;
    void OnTriggerEnter(Collider&) override { ++calls; }
    void OnTriggerStay(Collider&) override { ++calls; }
    void OnTriggerExit(Collider&) override { ++calls; }
    void OnCollisionEnter(const Collision& c) override { calls += c.contactCount(); }
    void OnCollisionStay(const Collision& c) override { calls += c.contactCount(); }
    void OnCollisionExit(const Collision&) override { ++calls; }
};

}  // namespace

TEST(SteadySteps, AllocateNothing) {
    World world;
    GameObject& ground = MakeObject("Ground", {0, -0.5f, 0});
    AddBox(ground, {40, 1, 40});
    auto& probe = ground.AddComponent<CountingProbe>();
    // A stack of boxes kept awake, a ball on a mesh floor, a pendulum and a blade that swipes
    // back and forth through a target, entering and leaving it.
    std::vector<Rigidbody*> awake;
    for (int i = 0; i < 5; ++i) {
        GameObject& crate = MakeObject("Crate", {0, 0.5f + i * 1.0f, 0});
        AddBox(crate);
        awake.push_back(&AddBody(crate));
        crate.AddComponent<CountingProbe>();
    }
    GameObject& floor = MakeObject("Floor", {10, 0, 0});
    floor.AddComponent<MeshCollider>().SetSharedMesh(GridFloorMesh());
    GameObject& ball = MakeObject("Ball", {10.2f, 0.3f, 0.1f});
    AddSphere(ball, 0.3f);
    awake.push_back(&AddBody(ball));
    GameObject& arm = MakeObject("Arm", {-10, 5, 0});
    AddBox(arm);
    AddBody(arm).SetVelocity({3, 0, 0});
    arm.AddComponent<CharacterJoint>().SetAnchor({0, 1, 0});
    GameObject& target = MakeObject("Target", {-5, 1, 5});
    AddSphere(target, 0.5f);
    target.AddComponent<CountingProbe>();
    GameObject& blade = MakeObject("Blade", {-7, 1, 5});
    AddBox(blade, {0.1f, 1, 0.1f}, true);
    AddBody(blade, true);

    auto& physics = detail::PhysicsWorld::Current();
    auto frame = [&](int i) {
        // Resting bodies could otherwise fall asleep, and the measured steps would skip their
        // work.
        for (Rigidbody* rb : awake)
            rb->WakeUp();
        // The blade's x swings between -7 and -3 around the target at -5. A full swing takes about
        // 21 frames (2π / 0.3), so 100 counted frames hold more than four.
        blade.transform().SetPosition({-5 + 2.0f * std::sin(i * 0.3f), 1, 5});
        physics.FixedStep(kFixedStep);
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast({0.1f, 10, 0.1f}, Vector3::down(), hit));
        EXPECT_TRUE(Physics::Raycast({10.3f, 5, 0.2f}, Vector3::down(), hit));
        Physics::Raycast({-5, 1, 0}, Vector3::forward(), hit);
    };
    // Warm-up lets buffers grow to their working size before counting starts.
    for (int i = 0; i < 200; ++i)
        frame(i);
    int callsBefore = probe.calls + target.GetComponent<CountingProbe>()->calls;
    counting = true;
    for (int i = 200; i < 300; ++i)
        frame(i);
    // Counting stops before the checks below, whose own allocations must not be included.
    counting = false;
    EXPECT_EQ(allocations, 0);
    // Zero allocations would prove little if nothing touched, so over 100 callbacks or contacts
    // must have arrived in the counted frames.
    EXPECT_GT(probe.calls + target.GetComponent<CountingProbe>()->calls, callsBefore + 100);
}
