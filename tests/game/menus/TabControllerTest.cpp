/*
 * Builds small tab hierarchies in code and checks which tab is active, which page is shown and
 * what each tab is told to draw. The Tabs helper wires everything inside World::Build, and the
 * first selection has already happened by the time Build returns, so the tests begin with a tab
 * active. Presses go through a tab's OnSelected, while direct calls to OnTabSelected carry a flag
 * that overrides a controller switched off for interaction. The equipment tests add a further
 * condition, tab data saying whether a tab may be selected, which that flag does not bypass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "game/menus/EquipmentTabs.h"
#include "game/menus/TabController.h"

using engine::testing::World;

namespace {

// Notes every state it is asked to draw.
class NotingTab : public TabItem {
public:
    std::vector<bool>* states = nullptr;
    void OnStateSet(bool active) override {
        // The list is optional: InteractivityTab below inherits this method and is never given
        // one.
        if (states) states->push_back(active);
    }
};

struct Tabs {
    // With listItems false, _tabItems stays empty and the controller has to find the tabs by
    // itself.
    explicit Tabs(World& world, bool listItems = true) {
        world.Build([&] {
            auto& root = engine::GameObject::Create("Tabs");
            controller = &root.AddComponent<TabController>();
            for (int i = 0; i < 3; ++i) {
                auto& tab =
                    engine::GameObject::Create("Tab" + std::to_string(i), &root.transform());
                tabs.push_back(&tab.AddComponent<NotingTab>());
                // All three tabs write to one list, so it records the order in which they were
                // drawn as well as the states.
                tabs.back()->states = &states;
                auto& page =
                    engine::GameObject::Create("Page" + std::to_string(i), &root.transform());
                pages.push_back(&page.AddComponent<TabContent>());
                // Only the first two tabs are paired with a page. The third is a known item
                // without one, which the missing page test relies on.
                if (i < 2) controller->tabContentByTab.push_back({tabs.back(), pages.back()});
                if (listItems) controller->_tabItems.emplace_back(tabs.back());
            }
            tabs[2]->gameObject().SetActive(false);  // an inactive item is still an item
            controller->firstActiveTab = tabs[0];
            // Subscribed inside Build so that the selection made on enabling is heard too. The
            // listener captures this, so a Tabs object must stay where it was constructed, and
            // raised keeps the subscription for as long as the object lives.
            raised = controller->OnTabActive.AddListener(
                [this](TabItem* tab) { active.push_back(tab); });
        });
    }
    bool Shown(int i) const { return pages[i]->gameObject().activeSelf(); }

    TabController* controller = nullptr;
    std::vector<NotingTab*> tabs;
    std::vector<TabContent*> pages;
    std::vector<bool> states;
    std::vector<TabItem*> active;
    engine::Subscription raised;
};

}  // namespace

TEST(TabController, EnablingSelectsTheFirstTabAndAPressSwitchesPages) {
    World world;
    Tabs t(world);
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[0]);
    EXPECT_TRUE(t.Shown(0));
    EXPECT_FALSE(t.Shown(1));
    // One drawing per tab, in list order. The third entry comes from the inactive tab, which is
    // drawn like the others.
    EXPECT_EQ(t.states, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(t.active, (std::vector<TabItem*>{t.tabs[0]}));

    t.tabs[1]->OnSelected();
    EXPECT_FALSE(t.Shown(0));
    EXPECT_TRUE(t.Shown(1));
    t.tabs[1]->OnSelected();  // the active tab again: nothing
    EXPECT_EQ(t.active, (std::vector<TabItem*>{t.tabs[0], t.tabs[1]}));

    t.controller->SetEnabled(false);
    // Enabling again goes back to firstActiveTab and does not resume tab 1. The event is raised
    // again as well, since the last entry in active changes from tab 1 to tab 0.
    t.controller->SetEnabled(true);
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[0]);
    EXPECT_TRUE(t.Shown(0));
    EXPECT_FALSE(t.Shown(1));
    EXPECT_EQ(t.active.back(), t.tabs[0]);
}

TEST(TabController, SwitchingOffIgnoresPressesButNotOverrides) {
    World world;
    Tabs t(world);
    t.controller->SetCanInteract(false);
    t.tabs[1]->OnSelected();
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[0]);
    // The second argument is the override: the same tab whose press was just ignored now becomes
    // active.
    t.controller->OnTabSelected(t.tabs[1], true);
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[1]);
}

// Forced interactivity reaches only the controller's own items.
class InteractivityTab : public NotingTab {
public:
    int forced = 0;
    void SetForcedInteractivity(bool) override { ++forced; }
};

TEST(TabController, SetTabInteractabilityOnlyForItsOwnItems) {
    World world;
    InteractivityTab* mine = nullptr;
    InteractivityTab* stranger = nullptr;
    TabController* controller = nullptr;
    world.Build([&] {
        auto& root = engine::GameObject::Create("Tabs");
        controller = &root.AddComponent<TabController>();
        // Neither tab is put in _tabItems, so being a child of the controller's object is what
        // separates mine from stranger.
        mine =
            &engine::GameObject::Create("Mine", &root.transform()).AddComponent<InteractivityTab>();
        stranger = &engine::GameObject::Create("Stranger").AddComponent<InteractivityTab>();
    });
    controller->SetTabInteractability(stranger, false);
    controller->SetTabInteractability(mine, false);
    EXPECT_EQ(stranger->forced, 0);
    EXPECT_EQ(mine->forced, 1);
}

TEST(TabController, ATabWithoutAPageSwitchesWithAnError) {
    World world;
    Tabs t(world);
    // No override is needed here because interaction is still on. The missing page does not cancel
    // the switch: the error is logged, tab 2 becomes active and the old page is hidden.
    t.controller->OnTabSelected(t.tabs[2], false);
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error,
                                "Could not find the tabContent corresponding to the tabItem"));
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[2]);
    EXPECT_FALSE(t.Shown(0));
}

TEST(TabController, AnEmptyItemListIsFoundAmongTheChildrenInactiveOnesToo) {
    World world;
    Tabs t(world, false);
    // Three drawings mean that tab 2 was found although its object is inactive; a search of active
    // children alone would give two.
    EXPECT_EQ(t.states.size(), 3u);
    EXPECT_EQ(t.controller->ActiveTab(), t.tabs[0]);
}

TEST(EquipmentTabs, OnlyTabsWithInventoryCanBeSelectedAndDrawTheirState) {
    World world;
    Orvo::Game::Saber::EquipmentTabController* controller = nullptr;
    std::vector<Orvo::UI::EquipmentTab*> tabs;
    world.Build([&] {
        auto& root = engine::GameObject::Create("Tabs");
        controller = &root.AddComponent<Orvo::Game::Saber::EquipmentTabController>();
        for (int i = 0; i < 2; ++i) {
            auto& go = engine::GameObject::Create("Tab" + std::to_string(i), &root.transform());
            auto& tab = go.AddComponent<Orvo::UI::EquipmentTab>();
            tab.button = &go.AddComponent<engine::Button>();
            tab.panel = &go.AddComponent<engine::Image>();
            tab.selectedSprite = "on";
            tab.unSelectedSprite = "off";
            tabs.push_back(&tab);
            auto& page = engine::GameObject::Create("Page" + std::to_string(i), &root.transform());
            controller->tabContentByTab.push_back({&tab, &page.AddComponent<TabContent>()});
        }
        // The bool says whether the tab has inventory. It decides both whether the button is
        // interactable and the answer of CanSelectTab, so tab 1 is barred on both counts.
        controller->tabDataList = {{tabs[0], true}, {tabs[1], false}};
        controller->firstActiveTab = tabs[0];
    });
    EXPECT_EQ(controller->ActiveTab(), tabs[0]);
    EXPECT_EQ(tabs[0]->panel->sprite, "on");
    EXPECT_EQ(tabs[1]->panel->sprite, "off");
    EXPECT_TRUE(tabs[0]->button->interactable());
    EXPECT_FALSE(tabs[1]->button->interactable());
    EXPECT_FALSE(controller->CanSelectTab(tabs[1]));
    // The override gets past SetCanInteract but not past CanSelectTab, so tab 0 stays active.
    controller->OnTabSelected(tabs[1], true);
    EXPECT_EQ(controller->ActiveTab(), tabs[0]);

    // Forcing works against the tab data: tab 0 has inventory, yet its button goes off.
    controller->SetTabInteractability(tabs[0], false);
    EXPECT_FALSE(tabs[0]->button->interactable());
}

TEST(EquipmentTabs, MismatchedTabDataIsLoggedAndTheEntriesPresentWork) {
    World world;
    Orvo::Game::Saber::EquipmentTabController* controller = nullptr;
    world.Build([&] {
        auto& root = engine::GameObject::Create("Tabs");
        controller = &root.AddComponent<Orvo::Game::Saber::EquipmentTabController>();
        // Two tabs with no entries in tabDataList, and with no button or panel assigned, so
        // start-up has to cope with the mismatch and with bare tabs.
        for (int i = 0; i < 2; ++i)
            engine::GameObject::Create("Tab", &root.transform())
                .AddComponent<Orvo::UI::EquipmentTab>();
    });
    EXPECT_TRUE(world.ExpectLog(engine::LogType::Error,
                                "The number of tabs is not equal to the number of tab data."));
    // No firstActiveTab was set, so nothing is selected.
    EXPECT_EQ(controller->ActiveTab(), nullptr);
}
