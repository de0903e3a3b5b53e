#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/TabController.h"

namespace Orvo::Game::Saber {

// One armoury tab's record; a tab without usable content cannot be selected.
struct EquipmentTabData {
    engine::Ref<TabItem> tab;
    bool hasInventory = false;
    engine::Color selectedLightColor = engine::Color::white();
    engine::Color DeselectedLightColor = engine::Color::white();
};

}  // namespace Orvo::Game::Saber

namespace Orvo::UI {

// An armoury tab: background sprite and marker by the active state, caption colour by
// whether the button can be pressed.
class EquipmentTab : public TabItem {
public:
    void Initialize(const Game::Saber::EquipmentTabData& data) { tabData = data; }
    const Game::Saber::EquipmentTabData& TabData() const { return tabData; }

    void OnStateSet(bool active) override;
    void SetForcedInteractivity(bool interactable) override;

    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> downArrow;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> label;
    std::string selectedSprite;
    std::string unSelectedSprite;
    engine::Color lockedTextColour = engine::Color::black();
    engine::Color unlockedTextColour = engine::Color::white();

private:
    void SetCaption(bool unlocked);

    Game::Saber::EquipmentTabData tabData;
    bool interactable = true;
};

}  // namespace Orvo::UI

namespace Orvo::Game::Saber {

// The armoury's tab controller: each tab item is an EquipmentTab given its record (one per
// tab, in item order) when the controller wakes; only tabs whose record has inventory can
// be selected.
class EquipmentTabController : public TabController {
public:
    void Awake() override;
    bool CanSelectTab(TabItem* selectedTab) override;

    std::vector<EquipmentTabData> tabDataList;

private:
    std::vector<engine::Ref<UI::EquipmentTab>> equipmentTabs;
};

}  // namespace Orvo::Game::Saber
