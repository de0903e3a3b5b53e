/*
 * Fires impulses at a listening virtual camera and compares the main camera's position, frame by
 * frame, with a sum worked out in the test. The listening camera stands at the origin, so what the
 * main camera shows is the displacement itself. Running impulses are counted by ImpulseManager,
 * and a World and an ImpulseScene are set up before anything is fired.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RigTestScene.h"
#include "engine/core/Time.h"
#include "engine/rig/Impulse.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

namespace {

struct Shot {
    Vector3 velocity;
    ImpulseDefinition definition;
};

// A listening camera at the origin; each shot comes from its own source, all at once.
struct ImpulseScene {
    RigScene rig;
    ImpulseListener* listener = nullptr;

    explicit ImpulseScene(float gain) {
        VirtualCamera& vcam = RigScene::AddCamera("Listening", 10, {0, 0, 0});
        listener = &vcam.gameObject().AddComponent<ImpulseListener>();
        listener->gain = gain;
    }

    static void Fire(const std::vector<Shot>& shots) {
        for (const Shot& s : shots) {
            auto& source = GameObject::Create("Source").AddComponent<ImpulseSource>();
            source.impulseDefinition = s.definition;
            source.GenerateImpulse(s.velocity);
        }
    }
};

}  // namespace

TEST(Impulse, ListenersAddTheSummedDisplacementWhichDecaysToZeroInItsTime) {
    struct Case {
        const char* name;
        std::vector<Shot> shots;
        float gain;
    };
    const Case cases[] = {
        {"one kick", {{{0, -2, 0}, {0.5f, 0}}}, 1},
        {"two impulses sum", {{{0, -2, 0}, {0.5f, 0}}, {{1, 0, 0}, {0.25f, 0}}}, 1},
        {"a swinging impulse at half gain", {{{0, 0, 3}, {0.4f, 5}}}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ImpulseScene scene(c.gain);
        world.Step();
        ImpulseScene::Fire(c.shots);
        const double fired = Time::timeAsDouble();
        float longest = 0;
        for (const Shot& s : c.shots)
            longest = std::max(longest, s.definition.duration);

        bool swungBack = false;
        while (Time::timeAsDouble() - fired < longest + 0.1) {
            world.Step();
            Vector3 expected;
            for (const Shot& s : c.shots) {
                float elapsed = static_cast<float>(Time::timeAsDouble() - fired);
                // For the kick of -2 over 0.5 s, at 0.25 s the fade is 0.5 and its square 0.25, so
                // y shows -0.5. The lower bound of 0 matters because a negative fade, once
                // squared, would make a finished impulse grow again.
                float fade = std::max(0.0f, 1 - elapsed / s.definition.duration);
                float swing = std::cos(2 * Mathf::PI * s.definition.frequency * elapsed);
                expected += s.velocity * (fade * fade * swing * c.gain);
            }
            Vector3 shown = scene.rig.position();
            EXPECT_NEAR(shown.x, expected.x, 1e-4f);
            EXPECT_NEAR(shown.y, expected.y, 1e-4f);
            EXPECT_NEAR(shown.z, expected.z, 1e-4f);
            // The swinging shot starts toward +z, so a negative z can only come from the cosine
            // changing sign.
            swungBack = swungBack || shown.z < -1e-3f;
        }
        EXPECT_EQ(swungBack, c.shots.front().definition.frequency > 0);
        // Died away: exactly back at the camera's own place, and forgotten.
        EXPECT_EQ(scene.rig.position().SqrMagnitude(), 0.0f);
        EXPECT_EQ(ImpulseManager::Get().activeCount(), 0);
    }
}

TEST(Impulse, ForceScalesTheDefaultVelocityAndBadInputIsIgnored) {
    World world;
    ImpulseScene scene(1);
    world.Step();
    auto& source = GameObject::Create("Source").AddComponent<ImpulseSource>();
    source.defaultVelocity = {0, 0.5f, 0};
    source.impulseDefinition.duration = 1;
    source.GenerateImpulse(4.0f);
    source.GenerateImpulse(Vector3{Mathf::Infinity, 0, 0});
    // The decay expected below still lasts one second, so zeroing the duration here must leave the
    // impulse already fired alone.
    source.impulseDefinition.duration = 0;
    source.GenerateImpulse();
    // Only the first shot counts: the second has an infinite velocity and the third a duration of
    // zero.
    EXPECT_EQ(ImpulseManager::Get().activeCount(), 1);
    world.Step();
    float fade = 1 - Time::deltaTime();
    // Force 4 times the default 0.5 gives 2; at 60 frames a second fade is 0.9833, so y is about
    // 1.934.
    EXPECT_NEAR(scene.rig.position().y, 2 * fade * fade, 1e-5f);
    EXPECT_TRUE(scene.rig.position().IsFinite());
}
