#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReportTestSupport.h"
#include "diagnostics/devtools/SystemInfoPage.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Brightforge::Debugger::Components {
namespace {

using engine::GameObject;
using engine::LogType;
using engine::RectTransform;
using engine::Templates;
using engine::Text;
using engine::testing::World;
using testing::FakeMachine;

constexpr const char* kCard = "ReportCardForPageTest";

// A card as the panel's template builds it: the text on a child of the card's root.
void RegisterCardTemplate() {
    Templates::RegisterWith<RectTransform>(kCard, [](GameObject& root) {
        auto& card = root.AddComponent<ReportCard>();
        auto& label = GameObject::CreateWith<RectTransform>("Label", &root.transform());
        card.reportText = &label.AddComponent<Text>();
    });
}

// A canvas with the page and its report container. The page wakes (and runs its reports)
// when `active`, after its fields are set, as in a scene load.
struct PageScene {
    GameObject* pageObject = nullptr;
    SystemInfoPage* page = nullptr;
    engine::VerticalLayoutGroup* container = nullptr;

    PageScene(World& world, FakeMachine& machine, bool active = true,
              const std::function<void(SystemInfoPage&)>& configure = {}) {
        RegisterCardTemplate();
        world.Build([&] {
            auto& canvas = GameObject::CreateWith<RectTransform>("Canvas");
            canvas.AddComponent<engine::Canvas>();
            pageObject = &GameObject::CreateWith<RectTransform>("SystemInfo", &canvas.transform());
            auto& content =
                GameObject::CreateWith<RectTransform>("Content", &pageObject->transform());
            container = &content.AddComponent<engine::VerticalLayoutGroup>();
            page = &pageObject->AddComponent<SystemInfoPage>(machine.Sources());
            page->reportContainer = container;
            page->reportCardTemplate = kCard;
            if (configure) configure(*page);
            pageObject->SetActive(active);
        });
    }

    std::vector<std::string> CardNames() const {
        std::vector<std::string> names;
        for (engine::Transform* child : container->transform().children())
            names.push_back(child->gameObject().name);
        return names;
    }

    std::string CardText(const std::string& title) const {
        const auto& cards = page->ReportCards();
        auto it = cards.find(title);
        return it != cards.end() && it->second ? it->second->reportText->text() : "<no card>";
    }

    void Reenable(World& world) {
        pageObject->SetActive(false);
        world.Step();
        pageObject->SetActive(true);
    }
};

const std::vector<std::string> kTitles = {"System",  "Application", "Engine",
                                          "Display", "Graphics",    "Device Features"};

TEST(SystemInfoPage, EnablingMakesOneCardPerReportOnceAndRefillsIt) {
    FakeMachine machine;
    World world;
    PageScene scene(world, machine);
    EXPECT_EQ(scene.CardNames(), kTitles);
    EXPECT_EQ(scene.page->Reports().size(), 6u);
    EXPECT_EQ(scene.CardText("Display"),
              "<color=#C0C0C0>Display</color>\nResolution:    Windowed 1280x720 60Hz 96dpi\n");
    std::vector<engine::ObjectId> firstCards;
    for (auto& [title, card] : scene.page->ReportCards())
        firstCards.push_back(card->Id());

    machine.screen = {1920, 1080, 144, true, 401.5f, {}};
    machine.battery = {"Full", 1.0f};
    machine.facts.operatingSystem = "Debian 13";
    scene.Reenable(world);

    EXPECT_EQ(scene.CardNames(), kTitles);
    std::vector<engine::ObjectId> secondCards;
    for (auto& [title, card] : scene.page->ReportCards())
        secondCards.push_back(card->Id());
    EXPECT_EQ(secondCards, firstCards);
    EXPECT_EQ(machine.factReads, 1);
    EXPECT_EQ(scene.CardText("Display"),
              "<color=#C0C0C0>Display</color>\nResolution:    Full-Screen 1920x1080 144Hz "
              "401.5dpi\n");
    // "Location Services:" is the longest label of that card.
    EXPECT_NE(scene.CardText("Device Features").find("Battery:              (Full) 100%\n"),
              std::string::npos);
    EXPECT_NE(scene.CardText("System").find("Operating System:       Debian 12\n"),
              std::string::npos);
}

TEST(SystemInfoPage, RunsWithoutBeingEnabledAndFillsCardsAtOnce) {
    FakeMachine machine;
    World world;
    PageScene scene(world, machine, /*active=*/false);
    EXPECT_TRUE(scene.page->Reports().empty());
    EXPECT_TRUE(scene.page->ReportCards().empty());

    scene.page->RunReports();
    EXPECT_EQ(scene.CardNames(), kTitles);
    EXPECT_EQ(scene.CardText("Engine"),
              "<color=#C0C0C0>Engine</color>\nEngine Version:    Brightforge engine 0.9.0 Debug\n");
}

TEST(SystemInfoPage, ADestroyedCardIsMadeAnew) {
    FakeMachine machine;
    World world;
    PageScene scene(world, machine);
    engine::Destroy(&scene.page->ReportCards().at("Graphics")->gameObject());
    scene.Reenable(world);
    EXPECT_EQ(scene.CardNames(),
              (std::vector<std::string>{"System", "Application", "Engine", "Display",
                                        "Device Features", "Graphics"}));
    EXPECT_NE(scene.CardText("Graphics").find("Shadows:                True\n"), std::string::npos);
}

TEST(SystemInfoPage, CardsThatCannotBeMadeAreReportedAndTheReportsStillBuilt) {
    struct Case {
        const char* name;
        std::function<void(SystemInfoPage&)> configure;
        const char* error;
    };
    Templates::RegisterWith<RectTransform>("CardWithoutReportCardForPageTest",
                                           [](GameObject& root) { root.AddComponent<Text>(); });
    const Case cases[] = {
        {"no container", [](SystemInfoPage& p) { p.reportContainer.Reset(); },
         "SystemInfoPage 'SystemInfo': reportContainer is not set"},
        {"unknown template", [](SystemInfoPage& p) { p.reportCardTemplate = "NoSuchCard"; },
         "SystemInfoPage 'SystemInfo': the card template 'NoSuchCard' is not registered"},
        {"template without a card",
         [](SystemInfoPage& p) { p.reportCardTemplate = "CardWithoutReportCardForPageTest"; },
         "the card template 'CardWithoutReportCardForPageTest' has no ReportCard on its root"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMachine machine;
        World world;
        PageScene scene(world, machine, true, c.configure);
        world.Step();
        EXPECT_TRUE(world.ExpectLog(LogType::Error, c.error));
        EXPECT_EQ(world.CountLogs(LogType::Error), 1);
        EXPECT_EQ(scene.page->Reports().size(), 6u);
        EXPECT_TRUE(scene.page->ReportCards().empty());
        EXPECT_TRUE(scene.CardNames().empty());
    }
}

}  // namespace
}  // namespace Brightforge::Debugger::Components
