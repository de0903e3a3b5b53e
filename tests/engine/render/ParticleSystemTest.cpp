/*
 * Steps particle systems through fixed 0.1 s frames and compares live counts, play state and
 * particle data with values worked out by hand. Quiet creates a system that emits nothing by
 * itself; a test then sets a rate, adds bursts or calls Emit, advances the World and reads the
 * result through the system or Live. The World must exist before Quiet is called, since Quiet
 * builds in the current engine. The counts rely on whole particles per frame, so a changed step or
 * rate changes the expected numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

constexpr float kStep = 0.1f;  // exact emission counts: rates are whole per 0.1 s

// A system that emits only what a test asks for, with particles that outlive the test.
ParticleSystem& Quiet(const char* name, Transform* parent = nullptr) {
    ParticleSystem* ps = nullptr;
    // The settings go in inside Build so that playOnAwake is already off when the component would
    // start playing. A test that wants emission calls Play itself.
    Engine::Current().Build([&] {
        ps = &GameObject::Create(name, parent).AddComponent<ParticleSystem>();
        ps->main.playOnAwake = false;
        ps->main.startLifetime = 100;
        ps->emission.rateOverTime = 0;
    });
    return *ps;
}

std::vector<Particle> Live(const ParticleSystem& ps) {
    // GetParticles fills no more than the buffer holds, so the buffer is sized to the live count
    // first.
    std::vector<Particle> out(ps.particleCount());
    ps.GetParticles(out);
    return out;
}

}  // namespace

TEST(ParticleSystem, RateAndBurstsEmitPerCycleUpToTheCap) {
    World world;
    ParticleSystem& ps = Quiet("Sparks");
    ps.emission.rateOverTime = 20;
    ps.emission.bursts = {{0, 5}, {0.5f, 3}};
    ps.main.duration = 1;
    ps.Play();
    world.Step(kStep);
    // The burst at time 0 gives 5 and the rate gives 20 * 0.1 = 2.
    EXPECT_EQ(ps.particleCount(), 5 + 2);
    world.Frames(9, kStep);
    // Ten frames make one full cycle: bursts of 5 and 3, plus 20 from the rate over 1 s.
    EXPECT_EQ(ps.particleCount(), 5 + 3 + 20);
    world.Step(kStep);  // the second cycle fires the burst at 0 again
    EXPECT_EQ(ps.particleCount(), 2 * 5 + 3 + 22);
    EXPECT_NEAR(ps.time(), 0.1f, 1e-4f);

    ps.main.maxParticles = 40;
    // Another cycle would lift the 35 live particles past 40, so the cap decides the count. A
    // direct Emit is held to the same cap.
    world.Frames(10, kStep);
    EXPECT_EQ(ps.particleCount(), 40);
    ps.Emit(10);
    EXPECT_EQ(ps.particleCount(), 40);
}

TEST(ParticleSystem, StopEmittingKeepsLiveParticlesUntilTheyDie) {
    World world;
    ParticleSystem& ps = Quiet("Sparks");
    ps.main.startLifetime = 1;
    ps.main.stopAction = ParticleSystemStopAction::Callback;
    int stopped = 0;
    auto sub = ps.onSystemStopped.Subscribe([&] { ++stopped; });
    // At 10 per second each 0.1 s frame emits one particle, so their deaths are also one frame
    // apart.
    ps.emission.rateOverTime = 10;
    ps.Play();
    world.Frames(5, kStep);
    EXPECT_EQ(ps.particleCount(), 5);

    ps.Stop();
    EXPECT_FALSE(ps.isEmitting());
    // A stopped system counts as playing for as long as it has live particles.
    EXPECT_TRUE(ps.isPlaying());
    // A particle lives its lifetime counted from the end of the frame that emitted it.
    world.Frames(5, kStep);
    EXPECT_EQ(ps.particleCount(), 5);
    world.Step(kStep);
    // The first particle was emitted in the frame ending at 0.1 s and lives 1 s, so it survives
    // frame 10 and is gone after frame 11. The other four follow one per frame, the last in frame
    // 15.
    EXPECT_EQ(ps.particleCount(), 4);
    world.Frames(3, kStep);
    EXPECT_EQ(ps.particleCount(), 1);
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_EQ(stopped, 0);
    // The death of the last particle ends the system and runs the callback; the later frames show
    // it does not run again.
    world.Step(kStep);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.isStopped());
    EXPECT_EQ(stopped, 1);
    world.Frames(3, kStep);
    EXPECT_EQ(stopped, 1);
}

TEST(ParticleSystem, StopAndClearEndsAtOnceAndRunsTheStopActionNextUpdate) {
    World world;
    ParticleSystem& ps = Quiet("Sparks");
    ps.emission.rateOverTime = 10;
    ps.main.stopAction = ParticleSystemStopAction::Disable;
    ps.Play();
    world.Frames(3, kStep);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_FALSE(ps.isPlaying());
    // The clear takes effect inside Stop, but the Disable action waits for the next update, so the
    // object is still active here.
    EXPECT_TRUE(ps.gameObject().activeSelf());
    world.Step(kStep);
    EXPECT_FALSE(ps.gameObject().activeSelf());

    ParticleSystem& gone = Quiet("OneShot");
    gone.main.loop = false;
    gone.main.duration = 0.2f;
    gone.main.startLifetime = 0.2f;
    gone.emission.bursts = {{0, 3}};
    gone.main.stopAction = ParticleSystemStopAction::Destroy;
    // The Ref reads as false once the object is destroyed. The plain reference `gone` must not be
    // used after that, which is why the wait below tests `obj`.
    Ref<GameObject> obj = &gone.gameObject();
    gone.Play();
    world.Step(kStep);
    EXPECT_EQ(gone.particleCount(), 3);
    // At 0.2 s the cycle is over, but the three particles, emitted in the frame ending at 0.1 s,
    // last until about 0.3 s and hold back the Destroy action.
    world.Step(kStep);
    EXPECT_FALSE(gone.isEmitting());  // the cycle ended without loop
    EXPECT_TRUE(gone.isPlaying());
    EXPECT_TRUE(world.FramesUntil([&] { return !obj; }, 5, kStep));
}

TEST(ParticleSystem, WithChildrenReachesActiveDescendantsOnly) {
    World world;
    ParticleSystem& root = Quiet("Root");
    ParticleSystem& child = Quiet("Child", &root.transform());
    ParticleSystem& grandchild = Quiet("Grandchild", &child.transform());
    ParticleSystem& hidden = Quiet("Hidden", &root.transform());
    hidden.gameObject().SetActive(false);
    for (ParticleSystem* s : {&root, &child, &grandchild, &hidden})
        s->emission.rateOverTime = 10;

    // Passing false limits the call to the root. The second Play reaches the children although the
    // root is already playing.
    root.Play(false);
    EXPECT_FALSE(child.isPlaying());
    root.Play();
    EXPECT_TRUE(child.isPlaying());
    EXPECT_TRUE(grandchild.isPlaying());
    EXPECT_FALSE(hidden.isPlaying());
    // Two frames at 10 per second emit one particle each.
    world.Frames(2, kStep);
    EXPECT_EQ(grandchild.particleCount(), 2);

    root.Stop();
    EXPECT_FALSE(grandchild.isEmitting());
    world.Frames(2, kStep);
    EXPECT_EQ(grandchild.particleCount(), 2);  // live particles stay
    EXPECT_TRUE(root.IsAlive());

    // Restarts the child alone, so the following Pause has an emitting system to freeze. Its count
    // then stays at 2 over two frames.
    child.Play(false);
    root.Pause();
    EXPECT_TRUE(child.isPaused());
    world.Frames(2, kStep);
    EXPECT_EQ(child.particleCount(), 2);
    root.Clear();
    EXPECT_EQ(grandchild.particleCount(), 0);
    root.Play();
    world.Step(kStep);
    // Clear emptied the child while it was paused, so the one particle was emitted in the single
    // frame after Play.
    EXPECT_EQ(child.particleCount(), 1);  // unpaused, still emitting
}

TEST(ParticleSystem, EmitAtAPositionAndEditLiveParticles) {
    World world;
    ParticleSystem& ps = Quiet("Reward");
    // In world space the emitted positions can be compared directly, although the system itself
    // stands at x = 100.
    ps.main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps.shape.shapeType = ParticleSystemShapeType::Sphere;
    ps.shape.radius = 0.5f;
    ps.transform().SetPosition({100, 0, 0});

    // Values set here replace the system's own; those left unset still come from its settings,
    // such as the lifetime of 100 checked below.
    EmitParams at;
    at.position = Vector3{1, 2, 3};
    at.velocity = Vector3::zero();
    ps.Emit(at, 2);
    // The position now becomes the centre of the sphere shape, so particles land within 0.5 of it
    // instead of exactly on it.
    at.applyShapeToPosition = true;
    ps.Emit(at, 20);
    ps.Emit(3);  // the system's own settings: from its shape around its position
    auto live = Live(ps);
    // Particles keep emission order: 0 and 1 are exact, 2 to 21 are spread around the given point,
    // and 22 to 24 come from the system's shape.
    ASSERT_EQ(live.size(), 25u);
    EXPECT_EQ(live[0].position, Vector3(1, 2, 3));
    EXPECT_EQ(live[0].remainingLifetime, 100.0f);
    for (std::size_t i = 2; i < 22; ++i)
        EXPECT_LE(Vector3::Distance(live[i].position, {1, 2, 3}), 0.5f + 1e-4f);
    EXPECT_LE(Vector3::Distance(live[24].position, {100, 0, 0}), 0.5f + 1e-4f);
    EXPECT_NEAR(live[24].velocity.Magnitude(), 5.0f, 1e-3f);
    // Emit adds particles without starting the system.
    EXPECT_FALSE(ps.isPlaying());

    // A short buffer takes the first particles; written particles replace the live ones.
    std::vector<Particle> buffer(4);
    EXPECT_EQ(ps.GetParticles(buffer), 4);
    buffer[0].position = {7, 7, 7};
    buffer[1].remainingLifetime = 0;  // dropped by the next update
    // Only the first 3 of the 4 buffer entries are used, and they replace all 25 live particles.
    ps.SetParticles(buffer, 3);
    EXPECT_EQ(ps.particleCount(), 3);
    world.Step(kStep);  // emitted particles live and move while the system is stopped
    live = Live(ps);
    ASSERT_EQ(live.size(), 2u);
    EXPECT_EQ(live[0].position, Vector3(7, 7, 7));
    // With buffer[1] expired, buffer[2] moves up to index 1. The seed identifies it as the same
    // particle.
    EXPECT_EQ(live[1].randomSeed, buffer[2].randomSeed);
}

TEST(ParticleSystem, SimulationIsDeterministicPerSeedWithGravityAndSpaces) {
    World world;
    auto make = [&](const char* name, std::uint32_t seed) -> ParticleSystem& {
        ParticleSystem& ps = Quiet(name);
        // The automatic seed has to be off, and the fixed one set, before Play for two runs to
        // match.
        ps.useAutoRandomSeed = false;
        ps.randomSeed = seed;
        ps.main.startSpeed = MinMaxCurve(1, 4);
        ps.main.startLifetime = MinMaxCurve(2, 3);
        ps.main.startColor = MinMaxGradient(Color::red(), Color::blue());
        ps.main.gravityModifier = 1;
        ps.emission.rateOverTime = 30;
        ps.Play();
        return ps;
    };
    ParticleSystem& a = make("A", 7);
    ParticleSystem& b = make("B", 7);
    ParticleSystem& c = make("C", 8);
    world.Frames(5, kStep);
    auto pa = Live(a), pb = Live(b), pc = Live(c);
    // 30 per second gives 3 particles per 0.1 s frame, so 15 after five frames.
    ASSERT_EQ(pa.size(), 15u);
    ASSERT_EQ(pb.size(), 15u);
    bool anyDiffers = false;
    for (std::size_t i = 0; i < pa.size(); ++i) {
        // Speed, lifetime and colour are drawn from ranges, so equal values here show that both
        // systems drew the same random sequence.
        EXPECT_EQ(pa[i].position, pb[i].position);
        EXPECT_EQ(pa[i].randomSeed, pb[i].randomSeed);
        EXPECT_EQ(pa[i].startColor, pb[i].startColor);
        anyDiffers = anyDiffers || pa[i].randomSeed != pc[i].randomSeed;
    }
    EXPECT_TRUE(anyDiffers);

    // Gravity: velocity changes by g x modifier per second; positions follow the velocity.
    ParticleSystem& fall = Quiet("Fall");
    fall.main.gravityModifier = 0.5f;
    EmitParams still;
    still.position = Vector3::zero();
    still.velocity = Vector3{1, 0, 0};
    fall.Emit(still, 1);
    world.Frames(10, kStep);
    Particle p = Live(fall)[0];
    // After 1 s the velocity has changed by 9.81 * 0.5 = 4.905 downwards, while x has moved 1 unit
    // at 1 unit per second.
    EXPECT_NEAR(p.velocity.y, -9.81f * 0.5f, 1e-3f);
    EXPECT_NEAR(p.position.x, 1.0f, 1e-4f);
    // A particle emitted between frames ages in all ten of them, leaving 100 - 1 = 99.
    EXPECT_NEAR(p.remainingLifetime, 99.0f, 1e-3f);

    // Local space moves with the system; world space stays behind.
    ParticleSystem& local = Quiet("Local");
    ParticleSystem& worldSpace = Quiet("World");
    worldSpace.main.simulationSpace = ParticleSystemSimulationSpace::World;
    local.Emit(still, 1);
    worldSpace.Emit(still, 1);
    // The systems move only after emitting. The local particle is carried along to y = 50, while
    // the world one stays at y = 0.
    local.transform().SetPosition({0, 50, 0});
    worldSpace.transform().SetPosition({0, 50, 0});
    world.Step(kStep);
    EXPECT_NEAR(Live(local)[0].position.x, 0.1f, 1e-4f);
    EXPECT_NEAR(local.transform().TransformPoint(Live(local)[0].position).y, 50.0f, 1e-4f);
    EXPECT_NEAR(Live(worldSpace)[0].position.y, 0.0f, 1e-4f);
}

TEST(ParticleSystem, PlayOnAwakeAndDeactivationRestartTheSystem) {
    World world;
    ParticleSystem* ps = nullptr;
    world.Build([&] {
        ps = &GameObject::Create("Loop").AddComponent<ParticleSystem>();
        ps->emission.rateOverTime = 10;
    });
    EXPECT_TRUE(ps->isPlaying());
    world.Frames(3, kStep);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->gameObject().SetActive(false);
    // Deactivation removes the live particles and stops the system. Reactivation plays it again
    // from time 0, through playOnAwake.
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject().SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->time(), 0.0f);

    // Scaled time drives the simulation unless the system asks for unscaled time.
    Time::SetTimeScale(0);
    world.Frames(3, kStep);
    // With a time scale of 0 no scaled time passes, so nothing is emitted. Unscaled time still
    // advances 0.1 s per frame and gives one particle each.
    EXPECT_EQ(ps->particleCount(), 0);
    ps->main.useUnscaledTime = true;
    world.Frames(3, kStep);
    EXPECT_EQ(ps->particleCount(), 3);
    Time::SetTimeScale(1);

    ParticleSystem& copy = Quiet("Copy");
    copy.CopySettingsFrom(*ps);
    EXPECT_TRUE(copy.main.useUnscaledTime);
    EXPECT_EQ(copy.emission.rateOverTime.constant(), 10.0f);
}
