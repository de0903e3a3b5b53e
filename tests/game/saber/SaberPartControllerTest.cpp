/*
 * Tests the chain of parts that a saber's controller holds: where parts snap together, which
 * events they raise, how they are looked up by kind, and what happens when they are replaced,
 * detached or destroyed. Each test opens a World, builds a SaberScene in it, fetches library parts
 * by id, adds them to a controller and reads back transforms, flags or logged events. Previews,
 * also called ghosts, run through several tests because some queries count them and others do not.
 * The last group covers single parts and their scales, and the glove that a separate controller
 * hangs on the grip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SaberTestScene.h"
#include "game/slice/level/SliceGameController.h"

using namespace sabertest;
using engine::Quaternion;
using engine::Vector3;
using engine::testing::World;

namespace {

// Compares by the distance between the points, so one tolerance covers all three axes and absorbs
// the rounding left by rotated transforms. The message prints both vectors, since the distance
// alone would not show which axis is off.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_LT(Vector3::Distance(a, b), 1e-4f) << what << ": " << a.x << "," << a.y << "," << a.z
                                              << " vs " << b.x << "," << b.y << "," << b.z;
}

// World position of the coupler at a part's point end; PommelEnd gives the opposite end. Two parts
// are joined when PommelEnd of the upper one equals Point of the lower one.
Vector3 Point(const SaberPart& p) {
    return p.PointCoupler()->position();
}
Vector3 PommelEnd(const SaberPart& p) {
    return p.PommelCoupler()->position();
}

// Records the chain's notifications as "added:<id>" and "removed:<id>".
struct ChainLog {
    // Logging starts at construction, so parts added earlier leave no entry. The handlers capture
    // this, so a log must stay where it was made: a copy's entries would not receive the events.
    explicit ChainLog(SaberPartController& chain) {
        added = chain.OnPartAdded.Subscribe(
            [this](SaberPart& p) { entries.push_back("added:" + p.Data()->Id()); });
        removed = chain.OnPartRemoved.Subscribe(
            [this](SaberPart& p) { entries.push_back("removed:" + p.Data()->Id()); });
    }
    // Declared before the subscriptions because members are destroyed in reverse order: the
    // subscriptions go first, then the vector their handlers write to.
    std::vector<std::string> entries;
    engine::Subscription added, removed;
};

}  // namespace

// Every kind present: grip on the controller, each pommel coupler on the point coupler of the
// part below (the crystal adds nothing), every part turned like the controller, and the hilt
// as long as its parts together. Two sets of parts, on a moved and turned saber.
TEST(SaberPartChain, BuiltInPartsSnapOnTheirCouplersInTypeOrder) {
    World world;
    SaberScene scene(world);
    // A crystal attached before the grip was shown by the grip-less placing and stays shown.
    struct Set {
        std::vector<std::string_view> ids;
        bool crystalHidden;
    };
    // Neither list follows the build order, so the placing has to come from each part's kind and
    // not from the order of the AddPart calls. The sets also differ in whether the crystal comes
    // before the grip (stays shown) or after it (hidden).
    const std::vector<Set> sets = {
        {{"emitter_focus", "switch_plain", "crystal_azure", "grip_ridged", "pommel_iron"}, false},
        {{"grip_serpent", "crystal_violet", "pommel_halo", "emitter_eclipse", "switch_aurora"},
         true}};
    Vector3 centre{1, 2, 3};
    Quaternion rotation = Quaternion::Euler({20, 40, 60});
    for (const auto& [ids, crystalHidden] : sets) {
        Saber& saber = scene.MakeSaber(centre, rotation);
        SaberPartController& chain = *saber.PartController();
        float total = 0;
        for (std::string_view id : ids) {
            SaberPart& part = scene.Part(id);
            total += part.Length();
            chain.AddPart(part);
        }
        SaberPart& pommel = *chain.GetPart(PartType::POMMEL, false);
        SaberPart& grip = *chain.Grip();
        SaberPart& crystal = *chain.GetPart(PartType::CRYSTAL, false);
        SaberPart& guard = *chain.GetPart(PartType::SWITCH, false);
        SaberPart& emitter = *chain.GetPart(PartType::EMITTER, false);
        ExpectNear(grip.transform().position(), centre, "grip on the controller");
        ExpectNear(Point(pommel), PommelEnd(grip), "pommel under the grip");
        // The crystal sits on the same coupler that carries the switch, so it shares that joint
        // and does not push the switch further up.
        ExpectNear(crystal.transform().position(), Point(grip), "crystal on the grip");
        ExpectNear(PommelEnd(guard), Point(grip), "switch on the grip");
        ExpectNear(PommelEnd(emitter), Point(guard), "emitter on the switch");
        for (SaberPart* part : chain.Parts()) {
            EXPECT_LT(Quaternion::Angle(part->transform().rotation(), rotation), 0.01f);
            EXPECT_TRUE(part->Rigidbody()->isKinematic());
            EXPECT_TRUE(part->IsConnected());
        }
        // Rules out an empty pass of the next check: if every length were 0 and all parts lay on
        // one spot, 0 would equal 0.
        EXPECT_GT(total, 0.3f);
        // The sum includes the crystal, so the match needs its Length() to be about 0; the other
        // four lengths must span the hilt from the pommel's lower end to the emitter's upper end.
        EXPECT_NEAR(Vector3::Distance(PommelEnd(pommel), Point(emitter)), total, 1e-4f);
        EXPECT_EQ(chain.Tip(), &emitter);
        EXPECT_EQ(chain.Pommel(), &pommel);
        EXPECT_TRUE(chain.IsComplete());
        EXPECT_EQ(crystal.gameObject().activeSelf(), !crystalHidden);
    }
}

// The type asked for is the first one in the order grip, switch, pommel, emitter, crystal that has
// no real part yet. With grip and switch in place the answer is the pommel, and it stays so until
// a real pommel arrives.
TEST(SaberPartChain, NextRequiredTypeFollowsTheBuildOrder) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    EXPECT_EQ(chain.NextRequiredType(), PartType::GRIP);
    chain.AddPart(scene.Part("grip_ridged"));
    EXPECT_EQ(chain.NextRequiredType(), PartType::SWITCH);
    chain.AddPart(scene.Part("switch_plain"));
    EXPECT_EQ(chain.NextRequiredType(), PartType::POMMEL);
    SaberPart& ghost = scene.Part("pommel_iron");
    ghost.SetAsPreview();
    chain.AddPart(ghost);
    EXPECT_EQ(chain.NextRequiredType(), PartType::POMMEL);  // a preview does not count
    chain.AddPart(scene.Part("pommel_iron"));
    chain.AddPart(scene.Part("emitter_focus"));
    EXPECT_EQ(chain.NextRequiredType(), PartType::CRYSTAL);
    // Construction counts as complete with the four other kinds in place; IsComplete needs the
    // crystal as well.
    EXPECT_TRUE(chain.ConstructionComplete());
    EXPECT_FALSE(chain.IsComplete());
    chain.AddPart(scene.Part("crystal_azure"));
    EXPECT_EQ(chain.NextRequiredType(), PartType::CRYSTAL);  // all five: the last entry
}

TEST(SaberPartChain, AGhostCrystalIsPresentButNotComplete) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    SaberPartController& chain = *saber.PartController();
    for (std::string_view id : {"pommel_iron", "grip_ridged", "switch_plain", "emitter_focus"})
        chain.AddPart(scene.Part(id));
    SaberPart& ghost = scene.Part("crystal_azure");
    ghost.SetAsPreview();
    chain.AddPart(ghost);
    // HasCrystal counts a preview while IsComplete does not, so a chain with four real parts and a
    // ghost crystal answers yes to the first and no to the second.
    EXPECT_TRUE(chain.HasCrystal());
    EXPECT_FALSE(chain.IsComplete());
    // The ghost lets the blade light, but previews leave the blade's look alone.
    saber.IgniteBlade(true, {});
    EXPECT_TRUE(saber.BladeEmitter()->IsIgnited);
    EXPECT_EQ(saber.BladeEmitter()->BladeFX(), nullptr);
}

TEST(SaberPartChain, ReplacingAPartSendsTheOldOneBackFirst) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    ChainLog log(chain);
    int respawned = 0;
    // OnRespawn is one static event shared by all parts, so the counter would also see a respawn
    // of any other part during this test.
    auto respawn = SaberPart::OnRespawn.Subscribe([&](SaberPart&) { ++respawned; });
    SaberPart& first = scene.Part("grip_ridged");
    chain.AddPart(first);
    chain.AddPart(scene.Part("grip_wrapped"));
    // The old grip's removal is announced before the new grip's arrival, so a listener never hears
    // of two grips at once.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"added:grip_ridged", "removed:grip_ridged",
                                                     "added:grip_wrapped"}));
    EXPECT_EQ(respawned, 1);
    // The replaced part is let go completely: back at the scene root, no longer connected, and its
    // body moved by physics again.
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_FALSE(first.IsConnected());
    EXPECT_FALSE(first.Rigidbody()->isKinematic());

    chain.AddPart(*chain.Grip());  // an attached part is detached and attached again
    EXPECT_EQ(log.entries.back(), "added:grip_wrapped");
    // Adding the same grip again must not list it twice.
    EXPECT_EQ(chain.Parts().size(), 1u);
}

TEST(SaberPartChain, RemovingAndDestroyingEveryPart) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    for (std::string_view id : {"grip_ridged", "switch_plain", "crystal_azure"})
        chain.AddPart(scene.Part(id));
    // Fetched while the crystal is still attached, because an emptied chain can no longer hand it
    // out.
    SaberPart& crystal = *chain.GetPart(PartType::CRYSTAL, false);
    ChainLog log(chain);
    chain.RemoveAllParts(false);
    // The log began after the three adds, so it holds removals alone. They run crystal, switch,
    // grip, the reverse of the order in which the parts were added.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"removed:crystal_azure", "removed:switch_plain",
                                        "removed:grip_ridged"}));
    EXPECT_TRUE(chain.IsEmpty());
    EXPECT_TRUE(crystal.gameObject().activeSelf());  // shown again, loose, at spawn size
    EXPECT_NEAR(crystal.transform().localScale().x, 0.666f, 1e-6f);

    for (std::string_view id : {"grip_ridged", "emitter_focus"})
        chain.AddPart(scene.Part(id));
    // A Ref reads as false once its object is destroyed, which lets the test see the grip's end
    // without touching a dead pointer.
    engine::Ref<SaberPart> grip = chain.Grip();
    log.entries.clear();
    chain.DestroyAllParts();
    // Destroying differs from removing: no "removed" notification goes out, so listeners cannot
    // rely on that event to learn that the chain was emptied this way.
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(chain.IsEmpty());
    // The chain reads empty straight away; the grip object itself is checked after a step, by
    // which time its destruction has taken effect.
    world.Step();
    EXPECT_FALSE(grip);
}

// Without a grip the parts join end to end from the lowest kind up, and the pair is moved so
// that the box around the controller and the parts is centred on the controller.
TEST(SaberPartChain, WithoutAGripThePartsAreCentredOnTheirBounds) {
    World world;
    SaberScene scene(world);
    Saber& saber = scene.MakeSaber();
    SaberPartController& chain = *saber.PartController();
    SaberPart& emitter = scene.Part("emitter_focus");
    SaberPart& pommel = scene.Part("pommel_iron");
    chain.AddPart(emitter);
    chain.AddPart(pommel);
    ExpectNear(PommelEnd(emitter), Point(pommel), "emitter on the pommel");
    // Starts as a box of no size at the controller, so the controller's own position counts
    // towards the bounds. If the parts spanned 0 to 0.4 along an axis from the controller, the
    // centre would lie at 0.2, and they would have to move back by 0.2 to pass.
    engine::Bounds box(chain.transform().position(), Vector3{});
    box.Encapsulate(pommel.MeshRenderer()->bounds());
    box.Encapsulate(emitter.MeshRenderer()->bounds());
    ExpectNear(box.center, chain.transform().position(), "centred");

    SaberPart& crystal = scene.Part("crystal_azure");
    chain.AddPart(crystal);
    EXPECT_TRUE(crystal.gameObject().activeSelf());  // every part ends up shown
}

// Only the part being added raises an event, and only for an end that gains a neighbour. The
// switch comes first and finds none; the grip then has the switch beyond its point, the emitter
// has it beyond its pommel end, and the pommel has the grip beyond its point. The ghost raises
// nothing, nor do the parts around it.
TEST(SaberPart, CouplingEventsTellTheNeighboursBeyondEachEnd) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    std::vector<std::string> events;
    // The handlers copy the name, because the string built from the literal is gone once the call
    // returns, and write to the shared list by reference. Returning the part's address lets the
    // call sit inside AddPart.
    auto watch = [&](SaberPart& part, const std::string& name) {
        part.OnPointCouple.Bind([&events, name] { events.push_back(name + ".point"); });
        part.OnPommelCouple.Bind([&events, name] { events.push_back(name + ".pommel"); });
        return &part;
    };
    chain.AddPart(*watch(scene.Part("switch_plain"), "switch"));
    chain.AddPart(*watch(scene.Part("grip_ridged"), "grip"));
    chain.AddPart(*watch(scene.Part("emitter_focus"), "emitter"));
    chain.AddPart(*watch(scene.Part("pommel_iron"), "pommel"));
    SaberPart& ghost = scene.Part("crystal_azure");
    ghost.SetAsPreview();
    chain.AddPart(*watch(ghost, "ghost"));
    EXPECT_EQ(events, (std::vector<std::string>{"grip.point", "emitter.pommel", "pommel.point"}));
}

TEST(SaberPart, ScalesFollowSelectionConnectionAndDetachment) {
    World world;
    SaberScene scene(world);
    SaberPart& part = scene.Part("grip_ridged");
    EXPECT_NEAR(part.transform().localScale().y, 0.666f, 1e-6f);
    // Selecting a loose part grows it over time rather than at once, so 0.1 seconds in it is
    // already larger than its spawn size of 0.666.
    part.OnSelect();
    world.Seconds(0.1f);
    float grown = part.transform().localScale().y;
    EXPECT_GT(grown, 0.666f);
    part.OnDeselect();  // shrinks from the reached scale
    world.Frames(3);
    EXPECT_LT(part.transform().localScale().y, grown);
    world.Seconds(0.3f);
    EXPECT_NEAR(part.transform().localScale().y, 0.666f, 1e-5f);

    SaberPartController& chain = *scene.MakeSaber().PartController();
    chain.AddPart(part);
    int selected = 0;
    auto onSelect = SaberPart::OnPartSelected.Subscribe([&](SaberPart&) { ++selected; });
    // A connected part ignores selection: no event is raised and its scale stays at 1. The wait
    // gives a wrongly started shrink towards 0.666 time to show.
    part.OnSelect();  // connected: nothing
    part.OnDeselect();
    world.Seconds(0.3f);
    EXPECT_EQ(selected, 0);
    EXPECT_NEAR(part.transform().localScale().y, 1, 1e-6f);

    Vector3 before = part.transform().position();
    part.Translate(before, before);
    EXPECT_EQ(part.transform().position(), before);
}

// The second argument of Detach decides whether OnRespawn is raised: the count stays 0 after false
// and becomes 1 after true. A part detached silently can be added again.
TEST(SaberPart, DetachRaisesRespawnBeforeReleasingPhysics) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    SaberPart& part = scene.Part("grip_ridged");
    chain.AddPart(part);
    bool kinematicAtRespawn = false;
    int respawns = 0;
    auto onRespawn = SaberPart::OnRespawn.Subscribe([&](SaberPart& p) {
        ++respawns;
        // Read inside the handler, because the order is the point: the body is still kinematic
        // while the event runs and becomes dynamic before Detach returns. A respawn listener
        // therefore sees a part that physics does not move yet.
        kinematicAtRespawn = p.Rigidbody()->isKinematic();
    });
    chain.Detach(part, false);
    EXPECT_EQ(respawns, 0);
    chain.AddPart(part);
    chain.Detach(part, true);
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(kinematicAtRespawn);
    EXPECT_FALSE(part.Rigidbody()->isKinematic());
}

TEST(SaberPartChain, AGloveHangsOnTheGripOnce) {
    World world;
    SaberScene scene(world);
    engine::Templates::Register("TestGlove", [](engine::GameObject& root) {
        auto& glove = root.AddComponent<Glove>();
        glove.positionalOffset = {0, 0.1f, 0};
        glove.eulerOffset = {0, 90, 0};
    });
    // The glove hangs on the grip, so the saber needs its parts before InitialiseGlove is called.
    Saber& saber = scene.DefaultSaber();
    GloveController* gloves = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create("Gloves");
        auto& selector = go.AddComponent<BasicGloveTemplateSelector>();
        selector.gloveTemplate = "TestGlove";
        gloves = &go.AddComponent<GloveController>();
        gloves->gloveSelector = &selector;
        gloves->saber = saber.PartController();
    });
    gloves->InitialiseGlove();
    // Held as a Ref so that, after the second InitialiseGlove and a step, the test can tell that
    // the first glove was destroyed and not merely forgotten.
    engine::Ref<Glove> first = gloves->AttachedGlove();
    gloves->InitialiseGlove();
    world.Step();
    EXPECT_FALSE(first);
    Glove* glove = gloves->AttachedGlove();
    ASSERT_NE(glove, nullptr);
    // The glove is a child of the grip and not of the controller, so its offset of 0.1 is measured
    // in the grip's own space.
    EXPECT_EQ(glove->transform().parent(), &saber.PartController()->Grip()->transform());
    ExpectNear(glove->transform().localPosition(), {0, 0.1f, 0}, "glove offset");
    // Counts gloves in the whole scene, which would reveal a second one that the controller no
    // longer knows about.
    EXPECT_EQ(engine::FindObjectsOfType<Glove>().size(), 1u);

    DestroyImmediate(&glove->gameObject());  // gone by other means: not destroyed again
    gloves->InitialiseGlove();
    EXPECT_NE(gloves->AttachedGlove(), nullptr);
}

TEST(SaberPartChain, ALevelEndTakesTheGloveOffWhileTheControllerIsEnabled) {
    World world;
    SaberScene scene(world);
    engine::Templates::Register("TestGlove",
                                [](engine::GameObject& root) { root.AddComponent<Glove>(); });
    Saber& saber = scene.DefaultSaber();
    GloveController* gloves = nullptr;
    world.Build([&] {
        auto& go = engine::GameObject::Create("Gloves");
        auto& selector = go.AddComponent<BasicGloveTemplateSelector>();
        selector.gloveTemplate = "TestGlove";
        gloves = &go.AddComponent<GloveController>();
        gloves->gloveSelector = &selector;
        gloves->saber = saber.PartController();
    });
    LevelData level;
    // An enabled controller takes the glove off whether or not the level was beaten; a disabled
    // one keeps it even on a win.
    const struct {
        bool enabled;
        bool beaten;
        bool gloveKept;
    } cases[] = {{true, true, false}, {true, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        // Needed in each round, since the round before may have taken the glove off.
        gloves->InitialiseGlove();
        world.Step();
        engine::Ref<Glove> glove = gloves->AttachedGlove();
        ASSERT_TRUE(glove);
        gloves->SetEnabled(c.enabled);
        // Raised directly on the static event, so no level has to be played and no slice game
        // controller is set up here.
        SliceGameController::OnLevelEnd.Raise(level, c.beaten, false);
        world.Step();
        EXPECT_EQ(static_cast<bool>(glove), c.gloveKept)
            << "enabled " << c.enabled << ", beaten " << c.beaten;
        // Restores the enabled state that a case may have switched off, so rounds do not affect
        // each other.
        gloves->SetEnabled(true);
    }
}

TEST(SaberPartChain, QueriesByKind) {
    World world;
    SaberScene scene(world);
    SaberPartController& chain = *scene.MakeSaber().PartController();
    EXPECT_EQ(chain.Tip(), nullptr);
    EXPECT_EQ(chain.Grip(), nullptr);
    SaberPart& grip = scene.Part("grip_ridged");
    SaberPart& emitter = scene.Part("emitter_focus");
    SaberPart& ghost = scene.Part("switch_plain");
    ghost.SetAsPreview();
    for (SaberPart* part : {&grip, &emitter, &ghost})
        chain.AddPart(*part);
    // Both lists start with the nearest part and include previews: upwards from the grip come the
    // ghost switch and then the emitter, downwards from the emitter come the ghost switch and then
    // the grip.
    EXPECT_EQ(chain.NextParts(PartType::GRIP), (SaberPartController::PartList{&ghost, &emitter}));
    EXPECT_EQ(chain.PreviousParts(PartType::EMITTER),
              (SaberPartController::PartList{&ghost, &grip}));
    EXPECT_EQ(chain.NextPart(PartType::EMITTER), &emitter);  // none above: the part itself
    EXPECT_EQ(chain.PreviousPart(PartType::SWITCH), &grip);
    // The flag says whether previews count. The only switch here is a ghost, so HasPart and
    // TryGetPart fail with false and succeed with true.
    EXPECT_FALSE(chain.HasPart(PartType::SWITCH, false));
    EXPECT_TRUE(chain.HasPart(PartType::SWITCH, true));
    SaberPart* found = nullptr;
    EXPECT_FALSE(chain.TryGetPart(PartType::SWITCH, found, false));
    EXPECT_TRUE(chain.TryGetPart(PartType::SWITCH, found, true));
    EXPECT_EQ(found, &ghost);
    EXPECT_TRUE(chain.IsTip(PartType::EMITTER));
    EXPECT_FALSE(chain.IsTip(PartType::SWITCH));  // the real emitter lies above
    // With no pommel attached, the grip is the lowest part and takes the role of the pommel end.
    EXPECT_TRUE(chain.IsPommel(PartType::GRIP));
    EXPECT_TRUE(chain.CanAttach(scene.Part("switch_plain")));  // a switch is present (ghost)
    // A part may be attached if its kind is already present, even as a ghost, or is the next
    // required one. No pommel is present, and the ghost switch does not satisfy the build order,
    // so the next required kind is still the switch.
    EXPECT_FALSE(chain.CanAttach(scene.Part("pommel_iron")));  // the build wants a switch
    chain.HidePart(PartType::EMITTER);
    EXPECT_FALSE(emitter.gameObject().activeSelf());
    // ShowPart finds the emitter by its kind after hiding, so hiding deactivates the object but
    // leaves it in the chain.
    chain.ShowPart(PartType::EMITTER);
    EXPECT_TRUE(emitter.gameObject().activeSelf());
}

// A template of scale 2 lies loose at spawn size and shows its full scale when attached.
TEST(SaberPart, TheTemplateScaleIsTheFullScale) {
    World world;
    SaberScene scene(world);
    SaberPart* part = nullptr;
    world.Build([&] {
        engine::GameObject* root = engine::Instantiate("Part_Grip_Ridged");
        // Set before Initialise, which has to read the template's scale before it shrinks the part
        // to spawn size.
        root->transform().SetLocalScale({2, 2, 2});
        part = root->GetComponent<SaberPart>();
        part->Initialise(*scene.Library().FindPart("grip_ridged"));
    });
    // The spawn size is absolute and not a factor of the template's scale: 0.666, not 2 times
    // 0.666.
    EXPECT_EQ(part->transform().localScale(), Vector3(0.666f, 0.666f, 0.666f));
    scene.MakeSaber().PartController()->AddPart(*part);
    EXPECT_EQ(part->transform().localScale(), Vector3(2, 2, 2));
}
