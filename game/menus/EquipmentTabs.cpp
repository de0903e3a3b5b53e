/*
 * Styles equipment tabs by state and decides which of them may be selected. In Awake the
 * controller collects its tabs and pairs them with tabDataList by position; selection later looks
 * the data up by tab pointer.
 */
#include "game/menus/EquipmentTabs.h"

#include "engine/core/Log.h"

namespace Orvo::UI {

void EquipmentTab::OnStateSet(bool active) {
    engine::Button* tabButton = button.Get();
    if (tabButton) tabButton->SetInteractable(tabData.hasInventory && interactable);
    if (engine::Image* arrow = downArrow.Get()) arrow->SetEnabled(active);
    if (engine::Image* background = panel.Get())
        background->sprite = active ? selectedSprite : unSelectedSprite;
    // The colour follows the button's resulting state rather than `active`, and a tab without a
    // button gets the locked colour.
    SetCaption(tabButton && tabButton->interactable());
}

void EquipmentTab::SetForcedInteractivity(bool value) {
    // Stored as well as applied, so later OnStateSet calls take it into account.
    interactable = value;
    if (engine::Button* tabButton = button.Get()) tabButton->SetInteractable(value);
    SetCaption(value);
}

void EquipmentTab::SetCaption(bool unlocked) {
    if (engine::Text* caption = label.Get())
        caption->SetColor(unlocked ? unlockedTextColour : lockedTextColour);
}

}  // namespace Orvo::UI

namespace Orvo::Game::Saber {

void EquipmentTabController::Awake() {
    equipmentTabs.clear();
    for (const auto& item : TabItems()) {
        auto* tab = dynamic_cast<UI::EquipmentTab*>(item.Get());
        // One item of another type ends the setup, and no tab is then given its data.
        if (!tab) {
            engine::Debug::LogError("Not all tabs have EquipmentTab components. Add it");
            return;
        }
        equipmentTabs.emplace_back(tab);
    }
    if (equipmentTabs.size() != tabDataList.size())
        engine::Debug::LogError("The number of tabs is not equal to the number of tab data.");
    // Stops at the shorter list: four tabs with three data entries initialise tabs 0 to 2.
    for (std::size_t i = 0; i < equipmentTabs.size() && i < tabDataList.size(); ++i)
        equipmentTabs[i]->Initialize(tabDataList[i]);
}

bool EquipmentTabController::CanSelectTab(TabItem* selectedTab) {
    for (const auto& data : tabDataList)
        if (data.tab.Get() == selectedTab)
            return data.hasInventory && TabController::CanSelectTab(selectedTab);
    // A tab with no data entry cannot be selected.
    return false;
}

}  // namespace Orvo::Game::Saber
