#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "framework/save/SaveableBehaviour.h"
#include "game/content/Currency.h"
#include "game/content/PowerSaveData.h"
#include "game/content/SaberSaveData.h"
#include "game/progression/TutorialProgress.h"

namespace Orvo::Data {

// The saved record of one player, kept by the save store under "UserData". It sits on the
// game manager's object; everything else reaches it through GameManager::UserData().
//
// Start-up: the store loads the record (or gives it its first-load values); the record then
// waits for the content manager and validates itself: a refused version wipes the whole save
// and goes round again; otherwise it stamps the current version, sets IsDataLoaded, hands the
// sound settings over, reconciles the record with the content (a power or currency without a
// saved record gets one with its starting values; negative charges and amounts, and amounts
// above a cap, are clamped with a warning), pads the saber inventory and raises OnDataChanged,
// once at once and once more at the next resumption of routines.
//
// Saved lists may be null (null and [] are different saved values); the operations treat
// a null list as empty and create it when they add to it. A saber slot is null when free.
class UserData : public SaveableBehaviour {
public:
    using Ids = std::vector<std::string>;
    using SaberRecord = std::shared_ptr<Game::Saber::SaberSaveData>;
    using SaberSlots = std::vector<SaberRecord>;
    using PowerRecords = std::vector<Game::Saber::PowerSaveData>;
    using CurrencyRecords = std::vector<Game::Saber::CurrencySaveData>;

    // Raised after the changes the operations below name, and during start-up. Only the
    // record raises them; handlers run inside the operation, after the change.
    static inline engine::Event<> OnDataChanged;
    // The new progress, raised by IncrementLevelProgress before OnDataChanged.
    static inline engine::Event<int> OnLevelProgressChanged;

    void DescribeSaved(SaveMembers& members) override;
    std::unique_ptr<SaveableBehaviour> NewOfSameClass() const override;
    void OnFirstLoad() override;
    void OnLoadComplete() override;
    // A pause or resume runs the session count's focus handler with focused = !paused. A
    // pause is stamped before the save manager's pause save, so that save holds it. Time away
    // is measured between UTC instants (a daylight-saving change neither adds nor hides one).
    void OnApplicationPause(bool paused) override;
    void OnEnable() override;
    void OnDisable() override;

    // Start-up.
    bool IsDataLoaded() const { return isDataLoaded; }
    const std::string& AppVersion() const { return appVersion; }
    int SessionCount() const { return sessionCount; }
    int CumulativeDaysPlayed() const { return cumulativeDaysPlayed; }
    bool IsFirstSession() const { return sessionCount == 1; }
    void IncrementSessionCount() { ++sessionCount; }
    engine::DateTime LastActivity() const { return lastActivity; }
    engine::DateTime LastLogin() const { return lastLogin; }
    // Waits until the content manager exists (at least one frame), then runs `action`.
    engine::Routine CR_WaitForContentManager(std::function<void()> action);

    // Settings, consent and developer flags.
    void SetSFXEnabled(bool isEnabled);
    void SetMusicEnabled(bool isEnabled);
    void SetVibrationEnabled(bool isEnabled);
    void SetLanguageIndex(int index);
    void SetPlayerHasRatedGame(bool hasRated);
    void SetGDPRConsentRequired(bool isRequired);
    // Three assignments, each followed by OnDataChanged: consent given, analytics, ads.
    void SetConsent(bool analyticsConsentGiven, bool adConsentGiven);
    void ToggleUseQuicktimeProjectileReflection();
    void SetDebugLevelProgress(bool active);

    bool HasRatedGame() const { return hasRatedGame; }
    bool DebugLevelProgress() const { return debugLevelProgress; }
    bool IsGDPRConsentRequired() const { return isGDPRConsentRequired; }
    bool HasProvidedConsent() const { return hasProvidedConsent; }
    bool CanCollectAnalyticsData() const { return canCollectAnalyticsData; }
    bool CanCollectAdData() const { return canCollectAdData; }
    bool EnableVibration() const { return enableVibration; }
    bool EnableSFX() const { return enableSFX; }
    bool EnableMusic() const { return enableMusic; }
    bool UseQuicktimeProjectileReflection() const { return useQuicktimeProjectileReflection; }
    int LanguageIndex() const { return languageIndex; }

    // Level progress and counters.
    int LevelProgress() const { return levelProgress; }
    int TotalLevelAttempts() const { return totalLevelAttempts; }
    int TotalSabersCreated() const { return totalSabersCreated; }
    int TotalBlastersCreated() const { return totalBlastersCreated; }
    void IncrementLevelProgress();
    // Developer tools: raises OnDataChanged only.
    void SetLevelProgress(int levelsCompleted);
    void ResetProgress();
    void IncrementLevelAttempts();
    void IncrementTotalSabersCreated();
    void IncrementTotalBlastersCreated();

    // Parts and unlock progress. DEFAULT parts are never listed.
    bool UnlockPartWithID(const std::string& partID);
    bool IsPartUnlocked(std::string_view id) const;
    // Listed ids plus the parts owned from the start.
    int TotalPartsUnlocked() const;
    const std::optional<Ids>& UnlockedPartIDs() const { return unlockedPartIDs; }
    float BonusPartUnlockProgress() const { return bonusUnlockProgress; }
    void AddBonusPartUnlockProgress(float amount);

    // Currencies, matched by ID.
    int GetCurrencyAmount(const Game::Saber::Currency& currency) const;
    void SetCurrency(const Game::Saber::Currency& currency, int amount);
    const std::optional<CurrencyRecords>& CurrencySaveData() const { return currencySaveData; }

    // Powers, matched by id. The records live in the list; a pointer stays valid until the
    // list is refilled at start-up.
    Game::Saber::PowerSaveData* GetPowerSaveData(std::string_view id);
    void SetPowerCharges(Game::Saber::PowerSaveData* powerSaveData, int charges);
    void SetPowerUnlocked(Game::Saber::PowerSaveData* powerSaveData, bool unlocked);
    void SetEquippedPowerID(const std::string& powerID);
    const std::string& EquippedPowerID() const { return equippedPowerID; }
    const std::optional<PowerRecords>& PowerSaveDataList() const { return powerSaveDataList; }

    // Gifts (by level id), customer orders (by order id) and rank rewards (by rank index).
    bool HasClaimedGift(std::string_view id) const;
    bool HasRejectedGift(std::string_view id) const;
    bool HasGiftData(std::string_view id) const;
    void SetGiftAsClaimed(const std::string& id);
    void SetGiftAsRejected(const std::string& id);
    bool HasCompletedOrder(std::string_view id) const;
    bool HasRejectedOrder(std::string_view id) const;
    bool HasOrderData(std::string_view id) const;
    void CompleteOrder(const std::string& id);
    void RejectOrder(const std::string& id);
    const std::optional<Ids>& CompleteOrders() const { return completeOrders; }
    const std::optional<Ids>& RejectedOrders() const { return rejectedOrders; }
    void AddClaimedRankDataIndex(int rankIndex);
    std::optional<std::vector<int>>& ClaimedRankDataIndices() { return claimedRankDataIndices; }

    // Saber inventory: one entry per slot owned, null for a free slot.
    std::optional<SaberSlots>& SaberInventory() { return saberInventory; }
    int SaberInventoryCount() const;
    int EmptySaberInventoryCount() const;
    bool HasSabers() const { return SaberInventoryCount() > 0; }
    // Null when the equipped slot is free or the index lies outside the inventory.
    SaberRecord EquippedSaber() const;
    int EquippedSaberIndex() const { return equippedSaberIndex; }
    bool IsEquippedSaber(int index) const { return index == equippedSaberIndex; }
    void SetEquippedSaberIndex(int inventoryIndex);
    // -1 when no slot is free.
    int GetFirstEmptyInventoryIndex() const;
    void SetFirstEmptyInventoryOrDefault();
    // Stores the record in the first free slot unless a slot holds a record with its GUID;
    // with `equip`, the equipped index becomes the slot of this very record object (-1 when
    // it is not in the inventory). Silent. Returns whether the inventory holds the record
    // object afterwards, so that a caller can tell a full inventory from a stored saber.
    bool AddSaberToInventory(const SaberRecord& saberSaveData, bool equip);
    void RemoveSaber(const Game::Saber::SaberSaveData& saberSaveData);
    void AddInventorySlot();

    // Tutorial.
    Data::TutorialProgress TutorialProgress() const { return tutorialProgress; }
    bool HasTutorialProgress(Data::TutorialProgress tutorialProgressFlag) const;
    // True when every flag is set (so for an empty list).
    bool HasTutorialProgress(const std::vector<Data::TutorialProgress>& flags) const;
    // False when the flag is set already. Silent.
    bool AddTutorialProgress(Data::TutorialProgress tutorialProgressFlag);
    bool AllTutorialStepsCompleted() const;
    bool IncompleteInventorySlotsTutorial() const;

    // Scene-set: every currency of the game, in the order currency records are created.
    std::vector<std::shared_ptr<Game::Saber::Currency>> allCurrencies;

private:
    template <typename T, typename V>
    void SetValue(T& field, V value) {
        field = std::move(value);
        OnDataChanged.Raise();
    }

    void OnFocus(bool focused);
    void ValidateSaveData();
    void LoadAbilityStartingValues();
    void LoadCurrencyStartingValues();
    void ValidateSaberInventory();
    void AddDefaultInventorySlots(int defaultInventorySlots);
    engine::Routine CR_WaitForDataLoad();

    // Saved, in this order.
    std::string appVersion;
    int cumulativeDaysPlayed = 0;
    engine::DateTime lastLogin;
    engine::DateTime lastActivity;
    engine::Subscription pauseSave;
    int sessionCount = 0;
    bool hasRatedGame = false;
    bool hasProvidedConsent = false;
    bool canCollectAnalyticsData = false;
    bool canCollectAdData = false;
    bool enableVibration = true;
    bool enableSFX = true;
    bool enableMusic = true;
    bool useQuicktimeProjectileReflection = false;
    std::optional<Ids> claimedGifts = Ids{};
    std::optional<Ids> rejectedGifts = Ids{};
    int levelProgress = 0;
    int totalLevelAttempts = 0;
    int totalSabersCreated = 0;
    int totalBlastersCreated = 0;
    std::optional<Ids> completeOrders = Ids{};
    std::optional<Ids> rejectedOrders = Ids{};
    std::optional<Ids> unlockedPartIDs = Ids{};
    float bonusUnlockProgress = 0;
    int equippedSaberIndex = 0;
    std::optional<SaberSlots> saberInventory = SaberSlots{};
    std::optional<PowerRecords> powerSaveDataList = PowerRecords{};
    std::string equippedPowerID;
    Data::TutorialProgress tutorialProgress = Data::TutorialProgress::None;
    std::optional<std::vector<int>> claimedRankDataIndices = std::vector<int>{};
    std::optional<CurrencyRecords> currencySaveData = CurrencyRecords{};
    int languageIndex = 0;
    bool debugLevelProgress = false;

    // Not saved.
    bool isGDPRConsentRequired = false;
    bool isDataLoaded = false;
};

}  // namespace Orvo::Data
