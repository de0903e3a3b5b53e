/*
 * Keeps one tab active and its page visible. Enabling links every item to the controller and
 * selects the first tab; later clicks travel from the item to OnTabSelected, which redraws the
 * items, swaps the pages and then tells the listeners.
 */
#include "game/menus/TabController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void TabContent::Show() {
    gameObject().SetActive(true);
}

void TabContent::Hide() {
    gameObject().SetActive(false);
}

void TabItem::OnSelected() {
    // Passes false, so a click obeys the interaction switch.
    if (TabController* controller = tabController.Get()) controller->OnTabSelected(this, false);
}

void TabController::OnEnable() {
    for (const auto& item : TabItems())
        if (item) item->Init(*this);
    // Must be cleared before the selection below: CanSelectTab refuses the tab that is already
    // active, and re-enabling would leave every page hidden. A null first tab equals this null and
    // selects nothing.
    activeTab = nullptr;
    HideAllContents();
    OnTabSelected(firstActiveTab.Get(), true);
}

const std::vector<engine::Ref<TabItem>>& TabController::TabItems() {
    // Searched only while the list is empty, so items added later are not picked up.
    if (_tabItems.empty())
        for (TabItem* item : GetComponentsInChildren<TabItem>(true))
            _tabItems.emplace_back(item);
    return _tabItems;
}

void TabController::OnTabSelected(TabItem* selectedTab, bool overrideSettings) {
    if (!canInteract && !overrideSettings) return;
    if (!CanSelectTab(selectedTab)) return;
    // Items are redrawn before activeTab changes, so ActiveTab still gives the old tab inside
    // OnStateSet, whereas OnTabActive listeners see the new one.
    for (const auto& item : TabItems())
        if (item) item->OnStateSet(item.Get() == selectedTab);
    engine::Ref<TabItem> previous = activeTab;
    activeTab = selectedTab;
    OnTabBecameActive(previous.Get(), activeTab.Get());
    OnTabActive.Invoke(activeTab.Get());
}

bool TabController::CanSelectTab(TabItem* selectedTab) {
    return selectedTab != activeTab.Get();
}

void TabController::OnTabBecameActive(TabItem* previousTab, TabItem* newTab) {
    if (previousTab)
        if (TabContent* page = GetTabContent(previousTab)) page->Hide();
    if (TabContent* page = GetTabContent(newTab)) page->Show();
}

TabContent* TabController::GetTabContent(TabItem* tabItem) {
    for (const auto& entry : tabContentByTab) {
        if (entry.tab.Get() != tabItem) continue;
        if (entry.content) return entry.content.Get();
        // The first entry for a tab decides; if its page is missing, later entries are not tried
        // and the error is logged.
        break;
    }
    engine::Debug::LogError("Could not find the tabContent corresponding to the tabItem");
    return nullptr;
}

void TabController::HideAllContents() {
    for (const auto& entry : tabContentByTab)
        if (TabContent* page = entry.content.Get()) page->Hide();
}

void TabController::SetTabInteractability(TabItem* tabItem, bool interactable) {
    for (const auto& item : TabItems())
        if (item && item.Get() == tabItem) {
            tabItem->SetForcedInteractivity(interactable);
            return;
        }
}
