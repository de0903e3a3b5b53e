#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"

class TabController;

// A tab's page: shown while its tab is the active one.
class TabContent : public engine::Behaviour {
public:
    virtual void Show();
    virtual void Hide();
};

// One tab button of a TabController. Subclasses draw the active or inactive state.
class TabItem : public engine::Behaviour {
public:
    void Init(TabController& controller) { tabController = &controller; }
    // Bound to the tab button's click.
    void OnSelected();
    void SetState(bool active) { OnStateSet(active); }

    virtual void OnStateSet(bool active) = 0;
    virtual void SetForcedInteractivity(bool interactible) { (void)interactible; }

private:
    engine::Ref<TabController> tabController;
};

struct TabContentByTab {
    engine::Ref<TabItem> tab;
    engine::Ref<TabContent> content;
};

// Tab items with one page each. Enabling resets the selection: every page hidden, then
// `firstActiveTab` selected whatever CanInteract says.
class TabController : public engine::Behaviour {
public:
    void OnEnable() override;

    bool CanInteract() const { return canInteract; }
    void SetCanInteract(bool value) { canInteract = value; }
    TabItem* ActiveTab() const { return activeTab.Get(); }

    // Ignored when switching is off (unless overridden) or the tab cannot be selected;
    // otherwise every item draws its state, the pages follow and OnTabActive is raised.
    virtual void OnTabSelected(TabItem* selectedTab, bool overrideSettings);
    // True exactly when the tab is not the active one.
    virtual bool CanSelectTab(TabItem* selectedTab);
    // Does nothing for a tab that is not among the items.
    void SetTabInteractability(TabItem* tabItem, bool interactable);

    engine::Ref<TabItem> firstActiveTab;
    std::vector<TabContentByTab> tabContentByTab;
    std::vector<engine::Ref<TabItem>> _tabItems;
    engine::EventList<TabItem*> OnTabActive;

protected:
    // `_tabItems`, or, when it is empty, every TabItem among the children (inactive ones
    // too) in hierarchy order, kept.
    const std::vector<engine::Ref<TabItem>>& TabItems();
    virtual void OnTabBecameActive(TabItem* previousTab, TabItem* activeTab);
    // Null, with an error, when no entry pairs the tab with a page.
    virtual TabContent* GetTabContent(TabItem* tabItem);
    void HideAllContents();

    engine::Ref<TabItem> activeTab;

private:
    bool canInteract = true;
};
