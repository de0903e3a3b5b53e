/*
 * Tests how input controllers share the single active slot of the input manager. Enabling a
 * controller subscribes its callbacks and puts it in the slot; disabling unsubscribes and empties
 * the slot only if that controller still holds it. The slot does not keep its controller alive and
 * reads as null once the controller is destroyed. Probe controllers write their callback calls to
 * one shared log, so the order across several of them can be checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/testing/World.h"
#include "framework/controllers/InputController.h"
#include "framework/controllers/InputManager.h"

using namespace engine;
using engine::testing::World;
using Orvo::Input::InputController;
using Orvo::Input::InputManager;

namespace {

// Records its callback calls into a shared log.
class ProbeController : public InputController {
public:
    void AssignCallbacks() override { log->push_back(name() + ".Assign"); }
    void UnassignCallbacks() override { log->push_back(name() + ".Unassign"); }
    // With useManager off this returns null, so the probe acts as if there were no manager and can
    // neither take nor clear the slot.
    Orvo::Game::IControlManager* ControlManager() const override {
        return useManager ? InputController::ControlManager() : nullptr;
    }
    bool InputOn() const { return toggleInput; }
    bool useManager = true;
    // Shared, as the engine disables the probes after the test's locals are gone.
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

// Creates the manager first, so that it exists before any probe is enabled.
struct ControllerScene {
    explicit ControllerScene(World& world) {
        world.Build(
            [&] { manager = &GameObject::Create("InputManager").AddComponent<InputManager>(); });
    }
    ProbeController& Add(const char* name) {
        ProbeController* probe = nullptr;
        Engine::Current().Build([&] {
            GameObject& go = GameObject::Create(name);
            // The object is inactive before the probe is added, so nothing subscribes until the
            // test activates it. That also leaves time to swap in the shared log before the first
            // entry is written.
            go.SetActive(false);
            probe = &go.AddComponent<ProbeController>();
            probe->log = log;
        });
        return *probe;
    }
    InputManager* manager = nullptr;
    std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

}  // namespace

TEST(Controller, EnablingTakesTheSlotAfterSubscribingAndDisablingClearsItOnlyWhenHeld) {
    World world;
    ControllerScene scene(world);
    ProbeController& a = scene.Add("A");
    ProbeController& b = scene.Add("B");
    // Adding the probes did not fill the slot, since neither has been enabled yet.
    EXPECT_EQ(scene.manager->Controller(), nullptr);

    a.gameObject().SetActive(true);
    EXPECT_EQ(scene.manager->Controller(), &a);
    b.gameObject().SetActive(true);
    EXPECT_EQ(scene.manager->Controller(), &b);  // the last enabled wins
    a.SetEnabled(false);
    EXPECT_EQ(scene.manager->Controller(), &b);  // A did not hold it
    b.SetEnabled(false);
    EXPECT_EQ(scene.manager->Controller(), nullptr);  // A does not take it back
    // One entry for each enable and disable, in call order. Losing the slot to B did not
    // unsubscribe A; only its own disable did.
    EXPECT_EQ(*scene.log,
              (std::vector<std::string>{"A.Assign", "B.Assign", "A.Unassign", "B.Unassign"}));
}

TEST(Controller, ReplacingWarnsInDevelopmentBuildsOnlyAndReEnablingChangesNothing) {
    World world;
    ControllerScene scene(world);
    ProbeController& a = scene.Add("A");
    ProbeController& b = scene.Add("B");
    a.gameObject().SetActive(true);
    b.gameObject().SetActive(true);
    // B has already replaced A here, but outside a development build that is silent.
    EXPECT_EQ(world.CountLogs(LogType::Warning), 0);

    Application::SetDevelopmentBuild(true);
    // B holds the slot, so this call replaces it and gives the one warning expected in this test.
    a.AssignManager();
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "A replacing B as the active Controller"));
    // Disabling A empties the slot, so enabling it again replaces nobody. Assigning it while it
    // already holds the slot is silent too, and the count stays at 1.
    a.SetEnabled(false);
    a.SetEnabled(true);  // re-enabling the active controller
    a.AssignManager();
    EXPECT_EQ(scene.manager->Controller(), &a);
    EXPECT_EQ(world.CountLogs(LogType::Warning), 1);
}

TEST(Controller, ADestroyedControllerReadsEmptyAndTheNextTakesTheSlotWithoutWarning) {
    World world;
    Application::SetDevelopmentBuild(true);
    ControllerScene scene(world);
    ProbeController& a = scene.Add("A");
    a.gameObject().SetActive(true);
    Destroy(&a.gameObject());
    EXPECT_EQ(scene.manager->Controller(), &a);  // still alive until the end of the frame
    // Destroy only marks the object; the step carries it out, and then the slot reads null.
    world.Step();
    EXPECT_EQ(scene.manager->Controller(), nullptr);

    ProbeController& b = scene.Add("B");
    ProbeController& c = scene.Add("C");
    b.gameObject().SetActive(true);
    // C is put into the slot directly, without ever being enabled. This displaces B, yet the final
    // count of 0 warnings covers this line as well, in a development build.
    scene.manager->SetController(&c);
    c.useManager = false;  // its disable cannot reach the slot: only the handle empties it
    // The immediate form destroys within the call, so the slot can be checked without a step.
    DestroyImmediate(&c.gameObject());
    EXPECT_EQ(scene.manager->Controller(), nullptr);
    b.AssignManager();
    EXPECT_EQ(scene.manager->Controller(), &b);
    EXPECT_EQ(world.CountLogs(LogType::Warning), 0);
}

TEST(Controller, WithoutAManagerEnablingOnlySubscribes) {
    World world;
    ProbeController* probe = nullptr;
    // There is no InputManager in this world. The probe is created active, so it subscribes
    // without further calls and writes to its own default log.
    world.Build([&] { probe = &GameObject::Create("Lone").AddComponent<ProbeController>(); });
    probe->SetEnabled(false);
    EXPECT_EQ(*probe->log, (std::vector<std::string>{"Lone.Assign", "Lone.Unassign"}));
}

TEST(Controller, ToggleInputSwitchesTouchHandling) {
    World world;
    ControllerScene scene(world);
    // The object is never activated: the input switch starts on and works whether or not the
    // controller is enabled.
    ProbeController& a = scene.Add("A");
    EXPECT_TRUE(a.InputOn());
    a.ToggleInput(false);
    EXPECT_FALSE(a.InputOn());
    a.ToggleInput(true);
    EXPECT_TRUE(a.InputOn());
}
