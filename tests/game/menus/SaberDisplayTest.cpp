/*
 * Puts a menu saber together from part records and checks what its blade does as parts arrive, are
 * cleared, or lack their data. Each test creates a World, then a Boot on it, and only then
 * instantiates the saber template and hands it parts from the content manager's library. The
 * ordering test also registers a probe as a blade effect, which reports back through a static list
 * because the saber, not the test, creates the probe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenusBoot.h"
#include "assets/scenes/ArmouryScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"
#include "game/menus/UISaber.h"

using namespace menustest;
using engine::testing::World;
using Orvo::Libraries::CrystalData;
using Orvo::Libraries::PartData;
using Orvo::UI::UISaber;

namespace {

// Notes, when it wakes, whether the blade already stood on an emitter part.
class EmitterProbe : public engine::Behaviour {
public:
    // Shared by all probes, so a test has to clear it before each saber it builds.
    static inline std::vector<bool> sawEmitter;
    void Awake() override {
        auto* blade = GetComponentInParent<Orvo::Game::Saber::BladeEmitter>();
        sawEmitter.push_back(blade && blade->Emitter());
    }
};

UISaber& MenuSaber() {
    engine::GameObject* go = engine::Instantiate(Scenes::kMenuSaberTemplate);
    return *go->GetComponent<UISaber>();
}

Orvo::Libraries::PartsLibrary& Parts() {
    return *Orvo::Game::ContentManager::Instance()->PartsLibrary();
}

}  // namespace

TEST(UISaber, TheBladeHearsTheCrystalAndTheEmitterInTheOrderGiven) {
    World world;
    Boot boot(world);
    engine::Templates::Register(
        "ProbeFX", [](engine::GameObject& root) { root.AddComponent<EmitterProbe>(); });
    // A copy, so that pointing bladeFX at the probe leaves the library's own record alone.
    CrystalData crystal = *Parts().Crystals().front();
    crystal.bladeFX = "ProbeFX";
    PartData* emitter = Parts().Emitters().front().get();
    struct Case {
        std::vector<PartData*> order;
        bool emitterFirst;
    };
    for (const Case& c : {Case{{&crystal, emitter}, false}, Case{{emitter, &crystal}, true}}) {
        EmitterProbe::sawEmitter.clear();
        UISaber& saber = MenuSaber();
        saber.AddParts(c.order);
        // Comparing with a one-element vector also proves that the effect woke exactly once:
        // {false} when the crystal comes first, {true} when the emitter does.
        EXPECT_EQ(EmitterProbe::sawEmitter, std::vector<bool>{c.emitterFirst});
        ASSERT_NE(saber.BladeEmitter()->Emitter(), nullptr);
        EXPECT_EQ(saber.BladeEmitter()->Emitter()->Data(), emitter);
        EXPECT_EQ(saber.Parts().size(), 2u);
        engine::Destroy(&saber.gameObject());
        world.Frames(1);
    }
}

TEST(UISaber, ClearingALitBladePutsItOutAtOnceAndKeepsTheEmitter) {
    World world;
    Boot boot(world);
    UISaber& saber = MenuSaber();
    saber.AddParts({Parts().Grips().front().get(), Parts().Emitters().front().get()});
    saber.Center();
    saber.Ignite(true);
    world.Frames(1);
    Orvo::Game::Saber::BladeEmitter* blade = saber.BladeEmitter();
    ASSERT_TRUE(blade->IsIgnited);
    EXPECT_GT(blade->Currentlength(), 0);

    saber.ClearParts();
    EXPECT_FALSE(blade->IsIgnited);
    // Checked before any frame runs: ClearParts itself has to hang the blade from the saber's
    // root, not from a part being cleared.
    EXPECT_EQ(blade->transform().parent(), &saber.transform());
    world.Frames(1);
    EXPECT_TRUE(saber.Parts().empty());
    EXPECT_EQ(saber.BladeEmitter(), blade);  // kept for the next saber
    EXPECT_FLOAT_EQ(blade->Currentlength(), 0);

    // Putting out a dark blade or lighting a lit one changes nothing.
    int extinguished = 0;
    engine::Subscription counted = blade->OnExtinguishEvent.AddListener([&] { ++extinguished; });
    saber.Extinguish(false);
    world.Frames(30);
    EXPECT_EQ(extinguished, 0);
}

TEST(UISaber, ACrystalRecordWithoutCrystalDataLeavesTheBladeEffect) {
    World world;
    Boot boot(world);
    UISaber& saber = MenuSaber();
    // Copying through the base reference slices off the crystal fields, which leaves a record from
    // the crystal list that is only a PartData.
    PartData plain = static_cast<const PartData&>(*Parts().Crystals().front());
    saber.AddParts({&plain});
    EXPECT_GT(ExpectAll(world, engine::LogType::Error, "has no crystal data"), 0);
    EXPECT_EQ(saber.BladeEmitter()->BladeFX(), nullptr);
    EXPECT_EQ(saber.Parts().size(), 1u);
}
