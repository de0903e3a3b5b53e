/*
 * Puts sabers together from parts and watches what the blade does over simulated time. Parts go
 * into the chain through the part controller; the emitter gives the blade its place and the
 * crystal its look, and ignition needs both. IgniteBlade and ExtinguishBlade set IsIgnited at
 * once, but the length changes as the World runs frames, and the hum, trail width and contact
 * effects follow from that. Results that depend on the length are therefore read after a Step,
 * Frames or Seconds call. The remaining tests cover part events, damage, the rotator and the
 * reflector.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaberTestScene.h"
#include "engine/core/Application.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Material.h"
#include "engine/render/Materials.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/saber/BladeController.h"
#include "game/saber/BladeSFX.h"
#include "game/saber/KestrelDebugManager.h"
#include "game/saber/SaberCollisionFX.h"

using namespace sabertest;
using engine::AudioMiddleware;
using engine::Vector3;
using engine::testing::World;

namespace {

std::size_t Voices(std::string_view group) {
    return AudioMiddleware::Get().VoicesOf(group).size();
}

// The true argument includes inactive objects, which matters because parts of the blade are
// switched off while it is dark. The result is dereferenced unchecked, so the saber must have a
// trail.
engine::TrailRenderer& Trail(Saber& saber) {
    return *saber.GetComponentInChildren<engine::TrailRenderer>(true);
}

}  // namespace

// With a crystal but no emitter the request is dropped and not kept for later: half a second is
// longer than a whole ignition, and the callback still has not run.
TEST(SaberBlade, IgniteBeforeAnyEmitterLeavesTheBladeDark) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    saber.PartController()->AddPart(scene.Part("crystal_azure"));
    bool completed = false;
    saber.IgniteBlade(false, [&] { completed = true; });
    world.Seconds(0.5f);
    EXPECT_FALSE(saber.BladeEmitter()->IsIgnited);
    EXPECT_FALSE(completed);
    EXPECT_EQ(saber.BladeEmitter()->Currentlength(), 0);
}

TEST(SaberBlade, IgniteNeedsACrystalAndRunsOnlyFromDark) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    SaberPartController& chain = *saber.PartController();
    chain.AddPart(scene.Part("grip_ridged"));
    chain.AddPart(scene.Part("emitter_focus"));
    saber.IgniteBlade(true, {});
    EXPECT_FALSE(saber.BladeEmitter()->IsIgnited);  // no crystal

    chain.AddPart(scene.Part("crystal_azure"));
    // Each callback adds a different power of ten, so the total tells which of them ran. It stays
    // at 1 to the end, which means the first ignition's callback ran once and the other three
    // never did.
    int completions = 0;
    saber.IgniteBlade(false, [&] { ++completions; });
    EXPECT_TRUE(saber.BladeEmitter()->IsIgnited);          // at the start of the transition
    saber.IgniteBlade(false, [&] { completions += 10; });  // lighting already: nothing
    // Long enough for the transition to finish, so the blade is at its full 1.5.
    world.Seconds(0.3f);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(saber.BladeEmitter()->Currentlength(), 1.5f);
    // The blade stands on the emitter's point coupler.
    EXPECT_EQ(saber.BladeEmitter()->transform().parent(),
              chain.GetPart(PartType::EMITTER, false)->PointCoupler());

    // An immediate extinguish clears IsIgnited within the call; the length is looked at after the
    // next step.
    saber.ExtinguishBlade(true, [&] { completions += 100; });
    EXPECT_FALSE(saber.BladeEmitter()->IsIgnited);
    world.Step();
    EXPECT_EQ(completions, 1);  // immediate: no callback
    EXPECT_EQ(saber.BladeEmitter()->Currentlength(), 0);
    saber.ExtinguishBlade(false, [&] { completions += 1000; });  // dark already: nothing
    world.Seconds(0.3f);
    EXPECT_EQ(completions, 1);
}

// The immediate path brings the blade to full length in a single step but tells nobody. Code that
// waits for the callback or for OnIgnitionEvent would wait forever after an immediate ignition.
TEST(SaberBlade, AnImmediateIgnitionCompletesInTheFirstTweenPhaseWithoutEventOrCallback) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    int ignitionEvents = 0, callbacks = 0;
    saber.BladeEmitter()->OnIgnitionEvent.Bind([&] { ++ignitionEvents; });
    saber.IgniteBlade(true, [&] { ++callbacks; });
    world.Step();
    EXPECT_FLOAT_EQ(saber.BladeEmitter()->Currentlength(), 1.5f);
    EXPECT_TRUE(saber.BladeEmitter()->bladeTransform->gameObject().activeSelf());
    EXPECT_EQ(ignitionEvents, 0);
    EXPECT_EQ(callbacks, 0);
}

// Reversing halfway replaces the running transition. The blade must go on from where it is,
// without a jump to full or zero length, and the callback of the abandoned ignition is lost for
// good.
TEST(SaberBlade, ExtinguishingDuringIgnitionDropsItsCallbackAndShrinksFromTheReachedLength) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    BladeEmitter& blade = *saber.BladeEmitter();
    bool ignited = false, extinguished = false;
    saber.IgniteBlade(false, [&] { ignited = true; });
    // A moment inside the transition, as the two bounds on the reached length confirm.
    world.Seconds(0.1f);
    float reached = blade.Currentlength();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, 1.5f);
    saber.ExtinguishBlade(false, [&] { extinguished = true; });
    // Three frames are too few to reach the end, so this catches a shrink that starts again from
    // the full 1.5.
    world.Frames(3);
    EXPECT_LT(blade.Currentlength(), reached);
    world.Seconds(0.3f);
    EXPECT_FALSE(ignited);
    EXPECT_TRUE(extinguished);
    EXPECT_EQ(blade.Currentlength(), 0);
    // At zero length the blade object is switched off as well.
    EXPECT_FALSE(blade.bladeTransform->gameObject().activeSelf());
}

// After ignition: the hum plays, the trail is as thick as the blade is long, and a blade
// touching scenery shows sparks (with a contact sound through the sound manager). After the
// blade goes dark: no hum, no thickness, the contact ends.
TEST(SaberBlade, HumTrailAndSparksFollowTheBlade) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    world.Build([] {
        auto& wall = engine::GameObject::Create("Wall");
        // The wall is centred at 0.8 and 0.1 high, so its underside is at 0.75, within reach of a
        // blade of 1.5.
        wall.transform().SetPosition({0, 0.8f, 0});
        wall.AddComponent<engine::BoxCollider>().SetSize({1, 0.1f, 1});
    });
    auto* sparks = saber.GetComponentInChildren<engine::ParticleSystem>(true);
    auto& contact = *saber.GetComponentInChildren<SaberCollisionFX>(true);
    int enters = 0, exits = 0;
    contact.onCollisionEnter.Bind([&] { ++enters; });
    contact.onCollisionExit.Bind([&] { ++exits; });
    // The wall is already in place while the blade is dark, which shows that an unlit blade makes
    // no contact.
    world.Seconds(0.2f);
    EXPECT_EQ(Voices("Saber_Idle"), 0u);
    EXPECT_EQ(enters, 0);

    saber.IgniteBlade(false, {});
    world.Seconds(0.3f);
    // An assertion, because the next line takes the first voice and would read past the end of an
    // empty list.
    ASSERT_EQ(Voices("Saber_Idle"), 1u);
    EXPECT_TRUE(AudioMiddleware::Get().VoicesOf("Saber_Idle")[0].followsTransform);
    EXPECT_EQ(Voices("Saber_TurnOn"), 1u);
    EXPECT_FLOAT_EQ(Trail(saber).widthMultiplier, 1.5f);
    EXPECT_EQ(enters, 1);  // many rays, one contact
    EXPECT_TRUE(sparks->isEmitting());
    EXPECT_NEAR(sparks->transform().position().y, 0.75f, 1e-3f);  // on the wall's underside
    // The sparks face down, along the normal of the underside, and so away from the wall.
    EXPECT_LT(Vector3::Distance(sparks->transform().forward(), {0, -1, 0}), 1e-3f);
    EXPECT_GE(Voices("MetalCollision"), 1u);

    saber.ExtinguishBlade(false, {});
    world.Seconds(0.5f);
    EXPECT_EQ(Voices("Saber_Idle"), 0u);
    EXPECT_EQ(Trail(saber).widthMultiplier, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(sparks->isEmitting());
}

// EnableSlice switches the trail and the blade's collider together. The saber is never ignited
// here, so neither depends on the blade being lit.
TEST(SaberBlade, TrailEmitsOnlyWhileTheBladeCuts) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    auto& blade = *saber.GetComponentInChildren<BladeController>(true);
    EXPECT_FALSE(Trail(saber).emitting);
    EXPECT_FALSE(blade.bladeCollider->enabled());
    blade.EnableSlice(true);
    EXPECT_TRUE(Trail(saber).emitting);
    EXPECT_TRUE(blade.bladeCollider->enabled());
    blade.EnableSlice(false);
    EXPECT_FALSE(Trail(saber).emitting);
}

// The crystal gives the blade its material, trail colour and effect; a second crystal's
// effect replaces the first one's.
TEST(SaberBlade, ACrystalColoursTheBlade) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    auto azure = engine::Materials::Find("Blade_Azure");
    auto* renderer = saber.BladeMaterialController()->meshRenderer.Get();
    // The blade's renderer uses the shared material object itself, not a copy, so the pointers are
    // equal.
    EXPECT_EQ(renderer->sharedMaterial(), azure);
    EXPECT_EQ(Trail(saber).startColor, azure->color());
    // Held as a Ref so that the test can see the effect being destroyed once the second crystal
    // has replaced it.
    engine::Ref<engine::GameObject> first = saber.BladeEmitter()->BladeFX();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->layer, saber.BladeEmitter()->gameObject().layer);

    // The crystal part has its own copy of its crystal's material.
    SaberPart& crystal = *saber.PartController()->GetPart(PartType::CRYSTAL, false);
    auto own = crystal.MeshRenderer()->sharedMaterial();
    // A different object with the same colour: a change to this part's material does not reach
    // other crystals of its kind.
    EXPECT_NE(own, engine::Materials::Find("Crystal_Azure"));
    EXPECT_EQ(own->color(), engine::Materials::Find("Crystal_Azure")->color());

    // The chain holds one crystal, so adding this one pushes out the azure one. The step lets the
    // removal of the old effect take place.
    saber.PartController()->AddPart(scene.Part("crystal_crimson"));
    world.Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(renderer->sharedMaterial(), engine::Materials::Find("Blade_Crimson"));
    EXPECT_NE(saber.BladeEmitter()->BladeFX(), nullptr);
}

// The cycle goes by the mesh now shown: a leads to b, the last mesh c wraps round to a, and d,
// which is not in the list, leads to the first.
TEST(SaberBlade, TheDeveloperCycleShowsTheNextBladeMesh) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    auto& blade = *saber.GetComponentInChildren<BladeController>(true);
    auto a = std::make_shared<engine::Mesh>(), b = std::make_shared<engine::Mesh>(),
         c = std::make_shared<engine::Mesh>(), d = std::make_shared<engine::Mesh>();
    blade.bladeMeshes = {a, b, c};
    struct Case {
        std::shared_ptr<engine::Mesh> current, next;
    } cases[] = {{a, b}, {c, a}, {d, a}};
    for (const Case& k : cases) {
        blade.meshFilter->SetSharedMesh(k.current);
        Kestrel::Debug::KestrelDebugManager::OnCycleBlade.Raise();
        EXPECT_EQ(blade.meshFilter->sharedMesh(), k.next);
    }
    // The last case left a on the filter, so a listener that was still active would move it on to
    // b.
    blade.SetEnabled(false);  // listens only while enabled
    Kestrel::Debug::KestrelDebugManager::OnCycleBlade.Raise();
    EXPECT_EQ(blade.meshFilter->sharedMesh(), a);
}

// A preview part joins the chain without an added event, yet its removal is announced. Listeners
// must therefore cope with a removed part they never heard was added.
TEST(SaberBlade, SaberEventsNameTheSaberAndThePart) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    std::vector<std::string> events;
    auto added = Saber::OnPartAdded.Subscribe([&](Saber& s, SaberPart& p) {
        // A "?" in place of the "+" would show that the event named another saber.
        events.push_back((&s == &saber ? "+" : "?") + p.Data()->Id());
    });
    auto removed = Saber::OnPartRemoved.Subscribe(
        [&](Saber&, SaberPart& p) { events.push_back("-" + p.Data()->Id()); });
    SaberPart& ghost = scene.Part("grip_ridged");
    // Set before the part is added; otherwise "+grip_ridged" would head the list.
    ghost.SetAsPreview();
    saber.PartController()->AddPart(ghost);
    // The chain has room for one grip, so this pushes out the preview, and the removal is reported
    // before the addition.
    saber.PartController()->AddPart(scene.Part("grip_wrapped"));
    EXPECT_EQ(events, (std::vector<std::string>{"-grip_ridged", "+grip_wrapped"}));
}

// Damage runs from the first number to the second by accuracy, is scaled by parts present over
// four, and is rounded with halves going to the even number. Five parts at accuracy 1 give 10 * 5
// / 4 = 12.5, so 12.
TEST(SaberBlade, BuildAccuracyDamage) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();                    // five parts, four per saber
    EXPECT_EQ(saber.GetBuildAccuracyDamage(5, 10, 1), 12);  // 12.5 to even
    // Without the grip four parts remain and the scale is 1. Accuracy 0.5 gives 7.5, so 8, and
    // accuracy 2 runs past the upper end to 5 + 5 * 2 = 15.
    saber.PartController()->Detach(*saber.PartController()->Grip(), false);
    EXPECT_EQ(saber.GetBuildAccuracyDamage(5, 10, 0.5f), 8);  // 7.5 to even
    EXPECT_EQ(saber.GetBuildAccuracyDamage(5, 10, 2), 15);    // not clamped
    // The calls above return a figure without storing it, so Damage still has its initial 1 until
    // GenerateSaberDamage sets it.
    EXPECT_EQ(saber.Damage(), 1);
    saber.GenerateSaberDamage(0.5f);
    EXPECT_EQ(saber.Damage(), 8);
}

// The hum's pitch follows the curve at the knife's squared per-frame movement.
TEST(SaberBlade, TheHumBendsWithTheSwing) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    saber.IgniteBlade(true, {});
    world.Frames(3);
    // Looked up after ignition, since this search leaves out inactive objects.
    auto& hum =
        *saber.GetComponentInChildren<Assets::App::Scripts::Behaviours::Saber::Blade::BladeSFX>();
    auto pitch = [] { return AudioMiddleware::Get().VariationPitch("Saber_Idle", "saber_idle"); };
    EXPECT_FLOAT_EQ(pitch(), hum.pitchRange.Evaluate(0));
    // Moves half a unit per frame for three frames, so the last measured step is a steady one: 0.5
    // squared is 0.25, the speed expected below.
    for (int i = 1; i <= 3; ++i) {
        saber.transform().SetPosition({0.5f * static_cast<float>(i), 0, 0});
        world.Step();
    }
    EXPECT_NEAR(saber.Blade()->MoveSpeed(), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(pitch(), hum.pitchRange.Evaluate(0.25f));
    // Guards against a flat curve, with which the comparison above would pass although the swing
    // changed nothing.
    EXPECT_GT(pitch(), 1.0f);
}

TEST(SaberBlade, TheHumKeepsPlayingWhenTheApplicationQuits) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.DefaultSaber();
    saber.IgniteBlade(true, {});
    world.Step();
    ASSERT_EQ(Voices("Saber_Idle"), 1u);
    // Quit has to come before the blade object is switched off. From then on, switching it off
    // must leave the hum's voice alone.
    engine::Application::Quit();
    saber.BladeEmitter()->bladeTransform->gameObject().SetActive(false);
    EXPECT_EQ(Voices("Saber_Idle"), 1u);
}

TEST(SaberBlade, TheSaberStopsItsRotatorAndSwitchesItsReflector) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    EXPECT_FALSE(saber.rotator->enabled());
    saber.ActivateRotation();
    EXPECT_TRUE(saber.rotator->enabled());
    // Switching the saber off and on again stops a rotation that was started before, so whoever
    // wants it must call ActivateRotation again.
    saber.SetEnabled(false);
    saber.SetEnabled(true);
    EXPECT_FALSE(saber.rotator->enabled());
    saber.ToggleProjectileReflectivity(true);
    EXPECT_TRUE(saber.projectileReflector->enabled());
    saber.ToggleProjectileReflectivity(false);
    EXPECT_FALSE(saber.projectileReflector->enabled());
}
