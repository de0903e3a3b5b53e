/*
 * Draws the row of saber slots from the player's record and turns presses into changes of that
 * record. A slot finds its position through the parent controller, then compares it with the
 * record's slot count to tell stored sabers from locked places. Every data change redraws the slot
 * and lets its unlock button decide whether to show. The unlock button runs a single wait until an
 * ad is loaded and the device is online, then grants a slot once the ad completes.
 */
#include "game/menus/SaberInventory.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/flow/GameManager.h"
#include "game/menus/UIManager.h"
#include "game/saber/SaberSaveDataExtensions.h"
#include "services/ads/AdMediator.h"
#include "services/ads/AdsManager.h"

namespace Orvo::UI {

using Game::GameManager;

namespace {

Data::UserData* Record() {
    GameManager* game = GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

}  // namespace

// ---------------------------------------------------------------- InventoryController

void InventoryController::GetInventoryButtons() {
    inventoryButtons.clear();
    for (InventoryButton* slot : GetComponentsInChildren<InventoryButton>(false))
        inventoryButtons.emplace_back(slot);
}

// Positions count from 0. The list is filled only while empty, so a slot that was inactive at that
// time stays at -1 until GetInventoryButtons runs again.
int InventoryController::GetIndex(const InventoryButton& inventoryButton) {
    if (inventoryButtons.empty()) GetInventoryButtons();
    for (std::size_t i = 0; i < inventoryButtons.size(); ++i)
        if (inventoryButtons[i].Get() == &inventoryButton) return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- InventoryButton

void InventoryButton::Awake() {
    if (!image) image = GetComponent<engine::Image>();
    if (!equipButton) equipButton = GetComponent<engine::Button>();
    if (!saberReference) saberReference = GetComponentInChildren<UISaber>(true);
}

void InventoryButton::OnEnable() {
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { GetSaveData(); });
    GetSaveData();
    // GetSaveData has already run ToggleFx; this second pass, one frame later, picks up an armoury
    // state that changed in between.
    StartRoutine(Brightforge::Utils::RuntimeUtils::CR_DelayFrames(this, 1, [this] { ToggleFx(); }));
}

void InventoryButton::OnDisable() {
    dataChanged.Reset();
}

int InventoryButton::InventoryIndex() {
    // A failed lookup leaves -1, so the next call tries again. A found position is kept and does
    // not follow later changes in the hierarchy.
    if (_inventoryIndex < 0)
        if (auto* controller = GetComponentInParent<InventoryController>())
            _inventoryIndex = controller->GetIndex(*this);
    return _inventoryIndex;
}

int InventoryButton::SlotCount() const {
    Data::UserData* record = Record();
    return record && record->SaberInventory() ? static_cast<int>(record->SaberInventory()->size())
                                              : 0;
}

std::shared_ptr<Game::Saber::SaberSaveData> InventoryButton::SaberSaveData() {
    int index = InventoryIndex();
    // The negative test is needed because IsLocked is false for -1. Passing both tests means the
    // slot count is above the index, so the record and its inventory exist and the lookup is in
    // range. The result can still be null, for an unlocked slot that holds no saber.
    if (index < 0 || IsLocked()) return nullptr;
    return (*Record()->SaberInventory())[static_cast<std::size_t>(index)];
}

// With 3 slots in the record, positions 0 to 2 are unlocked, 3 is the first locked one and 4 is
// locked too. Without a record the count is 0, so position 0 is the first locked slot.
bool InventoryButton::IsLocked() {
    return InventoryIndex() >= SlotCount();
}

bool InventoryButton::IsFirstLockedSlot() {
    return InventoryIndex() == SlotCount();
}

bool InventoryButton::IsEquipped() {
    return Game::Saber::SaberSaveDataExtensions::IsEquipped(SaberSaveData().get());
}

void InventoryButton::GetSaveData() {
    // The saber is set before UpdateGraphics, whose ToggleFx lights or extinguishes it.
    if (UISaber* saber = saberReference.Get()) saber->Show(SaberSaveData().get());
    UpdateGraphics();
    // An unlock button that hid itself has dropped its own data subscription in OnDisable, so this
    // call is what brings it back when its slot becomes the first locked one.
    if (RVInventoryButton* unlock = rvButton.Get()) unlock->Init();
}

void InventoryButton::UpdateGraphics() {
    bool equipped = IsEquipped();
    if (engine::Image* background = image.Get())
        background->sprite = IsLocked() ? lockedSprite : equipped ? selectedSprite : unlockedSprite;
    if (engine::Button* trash = trashButton.Get()) trash->gameObject().SetActive(equipped);
    ToggleFx();
}

void InventoryButton::ToggleFx() {
    UISaber* saber = saberReference.Get();
    if (!saber) return;
    UIManager* ui = UIManager::Instance();
    UIView* armoury = ui ? ui->ArmouryScreen() : nullptr;
    // Only the fully Open state counts; opening, closing or a missing armoury are all treated as
    // not open.
    bool open = armoury && armoury->State() == UIView::AnimState::Open;
    if (IsEquipped())
        saber->Ignite(!open);
    else if (open)
        saber->Extinguish(!HasSaberData());
    else
        saber->Extinguish(true);
}

void InventoryButton::OnButtonPressed() {
    Data::UserData* record = Record();
    int index = InventoryIndex();
    // Pressing the equipped slot again stops here, so onEquip is not raised a second time for the
    // same saber.
    if (!record || index < 0 || record->IsEquippedSaber(index) || IsLocked() || !HasSaberData())
        return;
    record->SetEquippedSaberIndex(index);
    onEquip.Invoke();
}

// A slot with no saber has nothing to delete.
void InventoryButton::OnTrashPressed() {
    std::shared_ptr<Game::Saber::SaberSaveData> saber = SaberSaveData();
    Data::UserData* record = Record();
    if (!saber || !record) return;
    // The game manager is told first, while the saber is still in the record; the shared pointer
    // held here keeps it alive through the removal.
    if (GameManager* game = GameManager::Instance()) game->OnDeletingSaber(*saber);
    record->RemoveSaber(*saber);
}

// ---------------------------------------------------------------- RVInventoryButton

void RVInventoryButton::Awake() {
    if (!button) button = GetComponent<engine::Button>();
    if (!inventoryButton) inventoryButton = GetComponentInParent<InventoryButton>();
}

void RVInventoryButton::OnEnable() {
    waitRoutine.Reset();
    adAvailability =
        Ads::AdMediator::OnRewardedAdAvailabilityChanged.Subscribe([this](bool) { CheckForAd(); });
    dataChanged = Data::UserData::OnDataChanged.Subscribe([this] { Init(); });
    // Runs after the subscriptions because it may deactivate this object, and OnDisable then
    // releases them.
    Init();
}

void RVInventoryButton::OnDisable() {
    StopRoutine(waitRoutine);
    waitRoutine.Reset();
    adAvailability.Reset();
    dataChanged.Reset();
}

void RVInventoryButton::Update() {
    // Losing the connection is polled here each frame. The Waiting test keeps a wait already under
    // way from being restarted every frame.
    if (!Online() && !Waiting()) CheckForAd();
}

bool RVInventoryButton::IsAdReady() {
    Ads::AdsManager* ads = Ads::AdsManager::Instance();
    Ads::AdMediator* mediator = ads ? ads->AdMediator() : nullptr;
    return mediator && mediator->IsInitialized() && mediator->IsRewardedAdLoaded();
}

void RVInventoryButton::Init() {
    InventoryButton* slot = inventoryButton.Get();
    bool show = slot && slot->IsFirstLockedSlot();
    gameObject().SetActive(show);
    if (show) CheckForAd();
}

void RVInventoryButton::CheckForAd() {
    // Both are required, as an ad can remain loaded after the connection drops.
    if (IsAdReady() && Online()) {
        ToggleButton(true);
        return;
    }
    // The old wait ends before a new one starts, so two never toggle the button at once.
    StopRoutine(waitRoutine);
    waitRoutine = StartRoutine(CR_WaitforAd());
}

engine::Routine RVInventoryButton::CR_WaitforAd() {
    ToggleButton(false);
    co_await engine::WaitUntil{[] { return IsAdReady() && Online(); }};
    ToggleButton(true);
    waitRoutine.Reset();
}

void RVInventoryButton::ToggleButton(bool on) {
    if (engine::Button* unlock = button.Get()) unlock->SetInteractable(on);
    // The state is read back from the button, so with no button assigned the loading look stays on
    // and the shine off.
    bool interactable = button && button->interactable();
    if (engine::GameObject* loading = loadingObject.Get()) loading->SetActive(!interactable);
    if (engine::Animator* shine = shineAnimator.Get()) shine->SetBool(Shine_Bool, interactable);
}

// The reward is the player's even when this button is gone by the time the ad reports.
void RVInventoryButton::OnButtonClick() {
    // Readiness may have changed since the last check. When no ad can be shown this starts a wait,
    // which the next line takes as the sign to give up.
    CheckForAd();
    if (Waiting()) return;
    GameManager* game = GameManager::Instance();
    if (!game) return;
    // Blocks the page until the ad reports, so a second press cannot request another one.
    if (engine::CanvasGroup* page = canvasGroup.Get()) page->SetInteractable(false);
    engine::Ref<RVInventoryButton> self(this);
    engine::Ref<engine::CanvasGroup> page(canvasGroup);
    game->ShowRewardedVideo(
        game->LevelProgress(),
        [self, page](bool complete) {
            if (self)
                if (engine::CanvasGroup* group = page.Get()) group->SetInteractable(true);
            // An ad that was not completed gives the page back but adds no slot.
            if (!complete) return;
            if (Data::UserData* record = Record()) record->AddInventorySlot();
            if (RVInventoryButton* button = self.Get()) button->gameObject().SetActive(false);
        },
        CustomAnalytics::RewardedAdTrigger::InventorySlotUnlock);
}

}  // namespace Orvo::UI
