#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/EventList.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/SaberSaveData.h"
#include "game/menus/UISaber.h"

namespace Orvo::UI {

class InventoryButton;

// The parent of the saber slots: their order is the order of the player's slots.
class InventoryController : public engine::Behaviour {
public:
    const std::vector<engine::Ref<InventoryButton>>& InventoryButtons() const {
        return inventoryButtons;
    }
    // Every active slot among the children, in hierarchy order.
    void GetInventoryButtons();
    // The slot's position (-1 when it is not listed); fills an empty list first.
    int GetIndex(const InventoryButton& inventoryButton);

    std::vector<engine::Ref<InventoryButton>> inventoryButtons;
};

class RVInventoryButton;

// One saber slot: locked, empty, a stored saber or the equipped one (lit, with the trash
// button). Redrawn from the player record whenever it changes.
class InventoryButton : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    int InventoryIndex();
    std::shared_ptr<Game::Saber::SaberSaveData> SaberSaveData();
    bool IsLocked();
    bool IsFirstLockedSlot();
    bool IsEquipped();
    bool HasSaberData() { return SaberSaveData() != nullptr; }

    // Bound to the slot button: equips the slot's saber.
    void OnButtonPressed();
    // Bound to the trash button: deletes the slot's saber.
    void OnTrashPressed();

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> equipButton;
    engine::Ref<engine::Button> trashButton;
    engine::Ref<UISaber> saberReference;
    engine::Ref<RVInventoryButton> rvButton;
    std::string lockedSprite;
    std::string unlockedSprite;
    std::string selectedSprite;
    engine::EventList<> onEquip;

private:
    void GetSaveData();
    void UpdateGraphics();
    void ToggleFx();
    int SlotCount() const;

    int _inventoryIndex = -1;
    engine::Subscription dataChanged;
};

// The button on the first locked slot that unlocks one more slot for a rewarded ad. It waits
// in its loading look while no ad is ready or the device is offline.
class RVInventoryButton : public engine::Behaviour {
public:
    static constexpr const char* Shine_Bool = "Shine";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static bool IsAdReady();
    void Init();
    // Bound to the button.
    void OnButtonClick();

    engine::Ref<engine::Button> button;
    engine::Ref<InventoryButton> inventoryButton;
    engine::Ref<engine::GameObject> loadingObject;
    engine::Ref<engine::Animator> shineAnimator;
    engine::Ref<engine::CanvasGroup> canvasGroup;

private:
    void CheckForAd();
    engine::Routine CR_WaitforAd();
    void ToggleButton(bool on);
    bool Waiting() const { return waitRoutine.IsRunning(); }

    engine::RoutineHandle waitRoutine;
    engine::Subscription adAvailability;
    engine::Subscription dataChanged;
};

}  // namespace Orvo::UI
