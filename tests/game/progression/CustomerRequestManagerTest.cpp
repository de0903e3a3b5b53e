/*
 * Checks how a customer order is accepted, scored, paid and rejected in a small start scene with a
 * wallet. OrderScene builds that scene, adds the order manager and prepares an order worth 100 to
 * 300 credits for four fixed parts. The scoring tests hand part lists straight to the manager,
 * while the payment test needs a workshop controller holding a saber, which BuildSaber adds.
 * Payment is judged from the player record, some frames after completion, against the amount noted
 * earlier.
 */
#include "game/progression/CustomerRequestManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/progression/ProgressionTestScene.h"
#include "game/saber/GameController.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"

namespace {

using namespace progressiontest;
using Orvo::Game::CustomerRequestManager;
using Orvo::Game::Saber::GameController;
using Orvo::Game::Saber::Saber;
using Orvo::Game::Saber::SaberPart;
using Orvo::Game::Saber::SaberPartController;
using Orvo::Libraries::CustomerRequestData;

// Both callback hooks are emptied, so the controller can stand in a scene merely to hold a saber.
class TestGameController : public GameController {
public:
    void AssignCallbacks() override {}
    void UnassignCallbacks() override {}
};

struct OrderScene {
    explicit OrderScene(engine::testing::World& world) : scene(world, {.wallet = true}) {
        // Build is used instead of Start, so the order manager is already in the scene when the
        // first two frames run.
        scene.Build();
        world.Build([&] {
            orders = &engine::GameObject::Create("Orders").AddComponent<CustomerRequestManager>();
            orders->currency = scene.credits;
        });
        world.Frames(2);
        order->SetId("order");
        order->minReward = 100;
        order->maxReward = 300;
        order->partsOverride = {"p0", "A", "C", "D"};  // the test content has no crystal
    }

    // A workshop controller holding a saber with the parts of these ids.
    void BuildSaber(engine::testing::World& world, std::vector<std::string> ids) {
        world.Build([&] {
            engine::GameObject& root = engine::GameObject::Create("Saber");
            auto& parts = root.AddComponent<SaberPartController>();
            Saber& saber = root.AddComponent<Saber>();
            saber.partController = &parts;
            for (const std::string& id : ids) {
                SaberPart& part = engine::GameObject::Create(id).AddComponent<SaberPart>();
                // The lookup result is dereferenced unchecked, so the ids given must exist in the
                // parts library.
                part.Initialise(*scene.content->PartsLibrary()->FindPart(id));
                parts.AddToPartsList(part);
            }
            engine::GameObject::Create("Workshop").AddComponent<TestGameController>().saber =
                &saber;
        });
    }

    std::vector<Orvo::Libraries::PartData*> Parts(std::initializer_list<const char*> ids) {
        std::vector<Orvo::Libraries::PartData*> parts;
        for (const char* id : ids)
            parts.push_back(scene.content->PartsLibrary()->FindPart(id));
        return parts;
    }

    ProgressionScene scene;
    CustomerRequestManager* orders = nullptr;
    std::shared_ptr<CustomerRequestData> order = std::make_shared<CustomerRequestData>();
};

TEST(CustomerRequestManager, AccuracyAndValueWithHalvesToEven) {
    engine::testing::World world;
    OrderScene s(world);
    EXPECT_EQ(s.orders->GetBuildAccuracy(s.Parts({"p0", "A"})), 0);  // no order yet
    EXPECT_EQ(s.orders->GetSaberValue(s.Parts({"p0", "A"})), 0);
    s.orders->OnOrderAccept(*s.order);
    ASSERT_EQ(s.orders->RequestedOrder().size(), 4u);
    struct Case {
        int min, max;
        std::initializer_list<const char*> built;
        float accuracy;
        int value;
    };
    // The values fit min + (max - min) * accuracy, where accuracy is the matched share of the four
    // requested parts: three of four give 100 + 200 * 0.75 = 250. A surplus second "A" does not
    // push accuracy past 1, and a saber with no match still earns the minimum.
    const Case cases[] = {
        {100, 300, {"p0", "A", "C"}, 0.75f, 250},
        {100, 301, {"p0", "A"}, 0.5f, 200},  // 200.5 to the even 200
        {0, 5, {"p0", "A"}, 0.5f, 2},        // 2.5 to 2
        {0, 7, {"C", "D"}, 0.5f, 4},         // 3.5 to 4
        {100, 300, {"p0", "A", "C", "D", "A"}, 1.0f, 300},
        {100, 300, {"B"}, 0.0f, 100},
    };
    for (const Case& c : cases) {
        // The rewards change after the order was accepted, so the expected values also require the
        // manager to read the live order object, not amounts copied at acceptance.
        s.order->minReward = c.min;
        s.order->maxReward = c.max;
        EXPECT_FLOAT_EQ(s.orders->GetBuildAccuracy(s.Parts(c.built)), c.accuracy);
        EXPECT_EQ(s.orders->GetSaberValue(s.Parts(c.built)), c.value) << c.min << ".." << c.max;
    }
}

TEST(CustomerRequestManager, AnUnknownOverrideIsDroppedFromTheRequest) {
    engine::testing::World world;
    OrderScene s(world);
    s.order->partsOverride = {"missing", "A"};
    s.orders->OnOrderAccept(*s.order);
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "missing"));
    // One valid override is left, and the part types it does not cover are still filled in. The
    // assertion also keeps front() below from running on an empty list.
    ASSERT_EQ(s.orders->RequestedOrder().size(), 4u);  // A, then a pommel, a switch, an emitter
    for (auto* part : s.orders->RequestedOrder())
        EXPECT_NE(part, nullptr);
    EXPECT_EQ(s.orders->RequestedOrder().front()->Id(), "A");
}

TEST(CustomerRequestManager, PaysOncePerAcceptedOrder) {
    engine::testing::World world;
    OrderScene s(world);
    s.BuildSaber(world, {"p0", "A", "C", "D"});
    world.Frames(1);
    // Later checks use the difference from this amount, so they do not depend on the starting
    // currency.
    int before = s.scene.userData->GetCurrencyAmount(*s.scene.credits);
    int raised = 0;
    auto counter = CustomerRequestManager::OnOrderComplete.Subscribe(
        [&](const CustomerRequestManager::Parts&) { ++raised; });
    s.orders->OnOrderAccept(*s.order);
    s.orders->CompleteCustomerRequest();
    s.orders->CompleteCustomerRequest();
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Warning, "paid already"));
    // The payment is read only after these frames, so it need not reach the record within the
    // completing call.
    world.Frames(60);
    EXPECT_EQ(s.scene.userData->GetCurrencyAmount(*s.scene.credits), before + 300);
    EXPECT_EQ(s.orders->BuiltSaber().size(), 4u);
    // The second completion still raises the event; only the payment and the record entry are held
    // back.
    EXPECT_EQ(raised, 2);
    ASSERT_TRUE(s.scene.userData->CompleteOrders());
    EXPECT_EQ(*s.scene.userData->CompleteOrders(), std::vector<std::string>{"order"});
    EXPECT_TRUE(s.orders->HasRequest());  // the caller clears

    s.orders->ClearRequest();
    // The bar on paying twice belongs to the acceptance, not to the order's id: the same order
    // brings another 300.
    s.orders->OnOrderAccept(*s.order);  // accepted again: paid again
    s.orders->CompleteCustomerRequest();
    world.Frames(60);
    EXPECT_EQ(s.scene.userData->GetCurrencyAmount(*s.scene.credits), before + 600);
}

TEST(CustomerRequestManager, CompletingWithoutAWorkshopSaberDoesNothing) {
    engine::testing::World world;
    OrderScene s(world);
    // BuildSaber is not called here, so the order is accepted but there is no saber to judge.
    s.orders->OnOrderAccept(*s.order);
    int before = s.scene.userData->GetCurrencyAmount(*s.scene.credits);
    s.orders->CompleteCustomerRequest();
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error, "no workshop saber"));
    world.Frames(30);
    EXPECT_EQ(s.scene.userData->GetCurrencyAmount(*s.scene.credits), before);
    // A missing list and an empty list both count as no completed order.
    EXPECT_FALSE(s.scene.userData->CompleteOrders() &&
                 !s.scene.userData->CompleteOrders()->empty());
}

TEST(CustomerRequestManager, RejectRecordsAndClears) {
    engine::testing::World world;
    OrderScene s(world);
    s.orders->OnOrderAccept(*s.order);
    s.orders->OnOrderReject(*s.order);
    // Rejecting drops the request by itself, unlike completing, which leaves that to the caller.
    EXPECT_FALSE(s.orders->HasRequest());
    EXPECT_TRUE(s.orders->RequestedOrder().empty());
}

}  // namespace
