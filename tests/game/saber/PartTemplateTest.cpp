/*
 * Checks the path from a part's data through its registered template to the SaberPart made from
 * it. PartsLibrary entries name a template, CheckTemplates tries them all and returns the number
 * of faults, and Create makes one part or returns null. Tests break a link by registering a faulty
 * template or by editing a library entry in place, then look at the result, the error log and what
 * is left in the scene. The last test covers the authoring step that gives a part its collider and
 * couplers.
 */
#include <gtest/gtest.h>

#include <string>

#include "SaberTestScene.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/render/Materials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshShapes.h"
#include "game/saber/SaberCrystal.h"

using namespace sabertest;
using engine::LogType;
using engine::testing::World;

TEST(PartTemplates, EveryBuiltInPartHasAGoodTemplate) {
    World world;
    SaberScene scene(world);
    EXPECT_EQ(SaberParts::CheckTemplates(scene.Library()), 0);
    EXPECT_EQ(world.CountLogs(LogType::Error), 0);
    EXPECT_TRUE(engine::FindObjectsOfType<SaberPart>(true).empty());  // nothing left behind
    // Each part's mesh sits between its couplers and is coloured by its rarity.
    SaberPart& grip = scene.Part("grip_vanguard");
    EXPECT_GT(grip.Length(), 0.2f);
    EXPECT_EQ(grip.MeshRenderer()->sharedMaterial(), engine::Materials::Find("Part_Epic"));
    EXPECT_TRUE(grip.MeshCollider()->convex());
    EXPECT_EQ(scene.Part("crystal_violet").Length(), 0);
}

// A bad template is one error naming the part, the template and the fault.
TEST(PartTemplates, ABadTemplateIsOneErrorNamingThePartAndTheTemplate) {
    World world;
    SaberScene scene(world);
    // Three faulty templates, each of which gets one check further than the one before: no
    // SaberPart, a part of the wrong kind, a grip without couplers. "Test_WrongKind" has no
    // couplers either and still has to give a single error, so checking a template stops at its
    // first fault.
    engine::Templates::Register("Test_NoPart", [](engine::GameObject&) {});
    engine::Templates::Register("Test_WrongKind", [](engine::GameObject& root) {
        root.AddComponent<SaberPart>().partType = PartType::EMITTER;
    });
    engine::Templates::Register("Test_NoCouplers", [](engine::GameObject& root) {
        root.AddComponent<SaberPart>().partType = PartType::GRIP;
    });
    PartsLibrary& library = scene.Library();
    struct Case {
        std::string templateName, fault;
    } cases[] = {
        {"Test_Missing", "part \"grip_ridged\" (GRIP) template \"Test_Missing\" is not registered"},
        {"Test_NoPart", "template \"Test_NoPart\" has no SaberPart on its root"},
        {"Test_WrongKind", "template \"Test_WrongKind\" holds a EMITTER part"},
        {"Test_NoCouplers", "template \"Test_NoCouplers\" lacks its pointCoupler or pommelCoupler"},
    };
    // A copy, because the loop overwrites the entry. The name has to be back before the crystal
    // check below, or the grip would add a second fault to its count.
    std::string original = library.Grips()[0]->partTemplate;
    for (const Case& c : cases) {
        library.Grips()[0]->partTemplate = c.templateName;
        EXPECT_EQ(SaberParts::CheckTemplates(library), 1) << c.templateName;
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.fault)) << c.fault;
        // A matched error is still counted, so 1 means that the fault was reported once and
        // nothing else was logged as an error.
        EXPECT_EQ(world.CountLogs(LogType::Error), 1);
        world.ClearLogs();
    }
    library.Grips()[0]->partTemplate = original;

    // A crystal names a second template, its blade effect, and that name is checked as well.
    auto& crystal = *library.Crystals()[0];
    crystal.bladeFX = "BladeFX_Unknown";
    EXPECT_EQ(SaberParts::CheckTemplates(library), 1);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "unknown bladeFX template \"BladeFX_Unknown\""));
}

TEST(PartTemplates, MakingAPartFromABadTemplateIsAnError) {
    World world;
    SaberScene scene(world);
    engine::Templates::Register("Test_NoPart", [](engine::GameObject&) {});
    auto& grip = *scene.Library().Grips()[0];
    grip.partTemplate = "Test_NoPart";
    EXPECT_EQ(SaberParts::Create(grip), nullptr);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "has no SaberPart on its root"));
    // The rejected object is looked up after a step, by which time its removal must have taken
    // effect.
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("Test_NoPart"), nullptr);
}

// Giving a crystal another kind of data is silent in an ordinary build. In a development build it
// logs an error with the data's id and the object's name and destroys the crystal.
TEST(SaberCrystal, OtherPartDataDestroysTheCrystalInDevelopmentBuilds) {
    World world;
    SaberScene scene(world);
    auto& grip = *scene.Library().Grips()[0];
    SaberPart& quiet = scene.Part("crystal_azure");
    quiet.GetComponent<SaberCrystal>()->Initialise(grip);  // not a development build
    EXPECT_EQ(world.CountLogs(LogType::Error), 0);

    engine::Application::SetDevelopmentBuild(true);
    SaberPart& crystal = scene.Part("crystal_azure");
    // The Ref turns false once the part is destroyed, whereas the plain reference would be left
    // dangling after the step.
    engine::Ref<SaberPart> ref(crystal);
    crystal.GetComponent<SaberCrystal>()->Initialise(grip);
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "SaberCrystal::Initialise grip_ridged cannot be "
                                "cast to CrystalData, destroying Part_Crystal_Azure"));
    world.Step();
    EXPECT_FALSE(ref);
}

// UpdateComponents completes a hand-built part from the mesh below it: the root takes the mesh
// object's name, gets a convex collider and gets its two couplers.
TEST(SaberPart, TheAuthoringCommandPlacesCouplersFromTheMesh) {
    World world;
    SaberScene scene(world);
    SaberPart* part = nullptr;
    world.Build([&] {
        auto& root = engine::GameObject::Create("Loose");
        part = &root.AddComponent<SaberPart>();
        part->partType = PartType::SWITCH;
        part->pointCouplerOffset = {0, 0.01f, 0};
        auto& shown = engine::GameObject::Create("Guard", &root.transform());
        // The profile runs from y 0.2 to 0.6 in the mesh's own space. The child's height of 5 must
        // not show up in the coupler positions.
        shown.transform().SetLocalPosition({0, 5, 0});
        shown.AddComponent<engine::MeshFilter>().SetSharedMesh(
            engine::MeshShapes::Lathe("Guard", {{0.1f, 0.2f}, {0.1f, 0.6f}}, 8));
        shown.AddComponent<engine::MeshRenderer>();
        root.layer = 3;
    });
    part->UpdateComponents();
    EXPECT_EQ(part->gameObject().name, "Guard");
    ASSERT_NE(part->MeshCollider(), nullptr);
    EXPECT_TRUE(part->MeshCollider()->convex());
    // The top of the mesh plus pointCouplerOffset: 0.6 + 0.01. The pommel coupler has no offset
    // here and stays at the lower end, 0.2.
    EXPECT_NEAR(part->PointCoupler()->localPosition().y, 0.61f, 1e-5f);
    EXPECT_NEAR(part->PommelCoupler()->localPosition().y, 0.2f, 1e-5f);
    // The expected length is the sum of the couplers' distances from the root, 0.61 + 0.2, and not
    // the gap of 0.41 between them. The two agree when the pommel coupler lies at or below the
    // root's origin.
    EXPECT_NEAR(part->Length(), 0.81f, 1e-5f);
    EXPECT_EQ(part->PointCoupler()->gameObject().layer, 3);
}
