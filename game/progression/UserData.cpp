/*
 * Holds the player's saved record and the rules for reading and changing it. After a load, or the
 * defaults of a first load, it waits for the content manager and then validates: it checks the
 * save's version, fills in missing powers, currencies and inventory slots, and announces the data
 * through OnDataChanged. Until that has run, isDataLoaded is not set by this code and lists may
 * still be absent, so the accessors treat a missing list as an empty one. Changes go through
 * SetValue or raise OnDataChanged themselves, apart from a few methods that leave the announcement
 * to others.
 */
#include "game/progression/UserData.h"

#include <algorithm>
#include <bit>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/DateTimeJson.h"
#include "engine/core/Log.h"
#include "framework/audio/SoundManager.h"
#include "framework/save/SaveManager.h"
#include "game/content/ContentManager.h"

namespace Orvo::Data {
namespace {

using Game::ContentManager;
using Game::Saber::Currency;
using Game::Saber::PowerSaveData;

constexpr double kMinutesBetweenSessions = 30.0;

template <typename T, typename V>
bool Contains(const std::optional<std::vector<T>>& list, const V& value) {
    // An absent list simply contains nothing. The value may be of another type than the elements,
    // so a string_view can be looked up among strings without a copy.
    return list && std::find(list->begin(), list->end(), value) != list->end();
}

// Appends unless present; returns whether it appended.
template <typename T>
bool AppendUnique(std::optional<std::vector<T>>& list, const T& value) {
    if (Contains(list, value)) return false;
    // The list comes into being with its first entry, so a save without it needs no preparation.
    if (!list) list.emplace();
    list->push_back(value);
    return true;
}

template <typename T>
bool IsMissingOrEmpty(const std::optional<std::vector<T>>& list) {
    return !list || list->empty();
}

// The first record of the currency, or null.
template <typename Records>
auto FindCurrencyRecord(Records& records, const Currency& currency) -> decltype(&records->front()) {
    // The return type follows the constness of the list: GetCurrencyAmount gets a read-only
    // record, SetCurrency a writable one.
    if (records)
        for (auto& record : *records)
            if (record.CurrencyMatch(currency)) return &record;
    return nullptr;
}

const Libraries::GameSettingsConstants& GameSettings() {
    // Static, so that the returned reference stays valid when the content manager or its settings
    // library is not there.
    static const Libraries::GameSettingsConstants defaults;
    ContentManager* content = ContentManager::Instance();
    Libraries::GameSettingsLibrary* settings = content ? content->GameSettingsLibrary() : nullptr;
    return settings ? settings->Constants() : defaults;
}

}  // namespace

void UserData::DescribeSaved(SaveMembers& m) {
    // The quoted names tie saved values to members, so changing one cuts existing saves off from
    // that value. A new member that should survive a restart needs a line here; isDataLoaded and
    // isGDPRConsentRequired have none.
    m.Field("appVersion", appVersion);
    m.Field("cumulativeDaysPlayed", cumulativeDaysPlayed);
    m.Field("lastLogin", lastLogin);
    m.Field("lastActivity", lastActivity);
    m.Field("sessionCount", sessionCount);
    m.Field("hasRatedGame", hasRatedGame);
    m.Field("hasProvidedConsent", hasProvidedConsent);
    m.Field("canCollectAnalyticsData", canCollectAnalyticsData);
    m.Field("canCollectAdData", canCollectAdData);
    m.Field("enableVibration", enableVibration);
    m.Field("enableSFX", enableSFX);
    m.Field("enableMusic", enableMusic);
    m.Field("useQuicktimeProjectileReflection", useQuicktimeProjectileReflection);
    m.Field("claimedGifts", claimedGifts);
    m.Field("rejectedGifts", rejectedGifts);
    m.Field("levelProgress", levelProgress);
    m.Field("totalLevelAttempts", totalLevelAttempts);
    m.Field("totalSabersCreated", totalSabersCreated);
    m.Field("totalBlastersCreated", totalBlastersCreated);
    m.Field("completeOrders", completeOrders);
    m.Field("rejectedOrders", rejectedOrders);
    m.Field("unlockedPartIDs", unlockedPartIDs);
    m.Field("bonusUnlockProgress", bonusUnlockProgress);
    m.Field("equippedSaberIndex", equippedSaberIndex);
    m.Field("saberInventory", saberInventory);
    m.Field("powerSaveDataList", powerSaveDataList);
    m.Field("equippedPowerID", equippedPowerID);
    m.Field("tutorialProgress", tutorialProgress);
    m.Field("claimedRankDataIndices", claimedRankDataIndices);
    m.Field("currencySaveData", currencySaveData);
    m.Field("languageIndex", languageIndex);
    m.Field("debugLevelProgress", debugLevelProgress);
}

std::unique_ptr<SaveableBehaviour> UserData::NewOfSameClass() const {
    return std::make_unique<UserData>();
}

void UserData::OnFirstLoad() {
    SaveableBehaviour::OnFirstLoad();
    appVersion = engine::Application::version();
    enableMusic = true;
    enableVibration = true;
    enableSFX = true;
    sessionCount = 1;
    cumulativeDaysPlayed = 0;
    // One day back, so that the stored login date differs from today on the very first run.
    lastLogin = engine::DateTime::Today().AddDays(-1);
    lastActivity = engine::DateTime::Now();
    canCollectAdData = true;
    hasProvidedConsent = false;
    canCollectAnalyticsData = true;
    unlockedPartIDs = Ids{};
    claimedGifts = Ids{};
    saberInventory = SaberSlots{};
    levelProgress = 0;
    totalLevelAttempts = 0;
    equippedSaberIndex = 0;
    tutorialProgress = Data::TutorialProgress::None;
    OnDataChanged.Raise();
    // Starting powers, currencies and slots come from the content libraries, so they can only be
    // filled in once the content manager exists.
    StartRoutine(CR_WaitForContentManager([this] { ValidateSaveData(); }));
}

void UserData::OnLoadComplete() {
    SaveableBehaviour::OnLoadComplete();
    StartRoutine(CR_WaitForContentManager([this] { ValidateSaveData(); }));
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the wait ends.
engine::Routine UserData::CR_WaitForContentManager(std::function<void()> action) {
    engine::WaitUntil contentManagerExists{[] { return ContentManager::Instance() != nullptr; }};
    co_await contentManagerExists;
    if (action) action();
}

void UserData::ValidateSaveData() {
    SaveManager* save = SaveManager::Instance();
    // Checked before anything else is touched, so that an outdated save is neither repaired nor
    // marked as loaded. Without a save manager the check is skipped and the data is accepted.
    if (save && !save->VersionIsAccepted(appVersion)) {
        // Resets every saved component and gives it its first load, which brings this
        // record back here once the content manager is found again.
        save->ClearDataAndReload();
        return;
    }
    // Stamped only after the old version has been accepted; stamping it earlier would make the
    // check compare the running version with itself.
    appVersion = engine::Application::version();
    isDataLoaded = true;
    Brightforge::Audio::SoundManager::HandOverPlayerSettings(enableSFX, enableMusic);
    LoadAbilityStartingValues();
    LoadCurrencyStartingValues();
    ValidateSaberInventory();
    OnDataChanged.Raise();
    StartRoutine(CR_WaitForDataLoad());
}

void UserData::LoadAbilityStartingValues() {
    if (!powerSaveDataList) powerSaveDataList.emplace();
    // The repair needs no content, so it runs before the library lookup and takes effect even when
    // no power library is found.
    for (PowerSaveData& record : *powerSaveDataList)
        if (record.Charges() < 0) {
            engine::Debug::LogWarning("UserData: the saved power \"" + record.id + "\" had " +
                                      std::to_string(record.Charges()) + " charges; it now has 0");
            record.SetCharges(0);
        }
    ContentManager* content = ContentManager::Instance();
    Libraries::PowerLibrary* powers = content ? content->PowerLibrary() : nullptr;
    if (!powers) return;
    for (const auto& power : powers->Content()) {
        if (!power) continue;
        // Only powers without a record get starting values; a saved power keeps its charges and
        // unlock state. Records whose power is no longer in the library are left alone.
        bool saved = std::any_of(powerSaveDataList->begin(), powerSaveDataList->end(),
                                 [&](const PowerSaveData& r) { return r.id == power->Id(); });
        if (!saved)
            powerSaveDataList->emplace_back(power->StartingCharges(), power->Id(),
                                            power->StartingUnlockState());
    }
}

void UserData::LoadCurrencyStartingValues() {
    if (!currencySaveData) currencySaveData.emplace();
    const Libraries::GameSettingsConstants& settings = GameSettings();
    for (const auto& currency : allCurrencies) {
        if (!currency) continue;
        auto saved = std::find_if(currencySaveData->begin(), currencySaveData->end(),
                                  [&](const auto& r) { return r.CurrencyMatch(*currency); });
        // A currency new to this save starts with the amount from the game settings. An existing
        // record never receives the starting amount again, even at 0.
        if (saved == currencySaveData->end()) {
            currencySaveData->push_back(
                currency->GenerateSaveData(settings.GetStartingCurrencyAmount(*currency)));
            continue;
        }
        // With a cap of 1000, a saved 1200 becomes 1000 and a saved -5 becomes 0. The inner max
        // keeps the upper bound from falling below the lower one, which std::clamp does not allow;
        // a negative cap thus works like 0.
        int amount = std::clamp(saved->Amount, 0, std::max(currency->cap, 0));
        if (amount != saved->Amount)
            engine::Debug::LogWarning("UserData: the saved amount of \"" + currency->ID +
                                      "\" was " + std::to_string(saved->Amount) + "; it is now " +
                                      std::to_string(amount) + " (from 0 to its cap of " +
                                      std::to_string(currency->cap) + ")");
        saved->Amount = amount;
    }
}

void UserData::ValidateSaberInventory() {
    AddDefaultInventorySlots(GameSettings().StartingInventorySlots());
}

void UserData::AddDefaultInventorySlots(int defaultInventorySlots) {
    if (!saberInventory) saberInventory.emplace();
    // Only grows the inventory: 2 saved slots with a default of 4 gain two empty ones, while 6
    // saved slots stay 6.
    while (static_cast<int>(saberInventory->size()) < defaultInventorySlots)
        saberInventory->push_back(nullptr);
    // A record with an empty id holds no saber. It becomes null because the counting and searching
    // methods recognise a free slot by null alone.
    for (SaberRecord& slot : *saberInventory)
        if (slot && slot->Guid().IsEmpty()) slot = nullptr;
}

engine::Routine UserData::CR_WaitForDataLoad() {
    engine::WaitUntil dataLoaded{[this] { return isDataLoaded; }};
    co_await dataLoaded;
    // A further raise after the wait, on top of the one ValidateSaveData makes itself.
    OnDataChanged.Raise();
}

void UserData::OnApplicationPause(bool paused) {
    // Pausing counts as losing focus and resuming as gaining it.
    OnFocus(!paused);
}

void UserData::OnEnable() {
    SaveableBehaviour::OnEnable();
    // A pause save also stamps lastActivity through OnFocus. The callback captures this object, so
    // OnDisable resets the subscription.
    pauseSave = SaveManager::OnPauseSave.Subscribe([this] { OnFocus(false); });
}

void UserData::OnDisable() {
    pauseSave.Reset();
    SaveableBehaviour::OnDisable();
}

void UserData::OnFocus(bool focused) {
    engine::DateTime now = engine::DateTime::UtcNow();
    // Compared in UTC, so a change of time zone or daylight saving while away does not distort the
    // gap.
    double minutesAway = (now - lastActivity.ToUniversalTime()).TotalMinutes();
    // Only a return after at least 30 minutes counts as a new session: leaving at 10:00 and coming
    // back at 10:30 does, at 10:29 does not.
    if (focused && minutesAway >= kMinutesBetweenSessions) ++sessionCount;
    // Stamped on losing focus as well, so the gap runs from the moment the player left and not
    // from when they last arrived. Long play followed by a short break adds no session.
    lastActivity = now.ToLocalTime();
}

// Settings, consent and developer flags.

void UserData::SetSFXEnabled(bool isEnabled) {
    SetValue(enableSFX, isEnabled);
}

void UserData::SetMusicEnabled(bool isEnabled) {
    SetValue(enableMusic, isEnabled);
}

void UserData::SetVibrationEnabled(bool isEnabled) {
    SetValue(enableVibration, isEnabled);
}

void UserData::SetLanguageIndex(int index) {
    SetValue(languageIndex, index);
}

void UserData::SetPlayerHasRatedGame(bool hasRated) {
    SetValue(hasRatedGame, hasRated);
}

void UserData::SetGDPRConsentRequired(bool isRequired) {
    SetValue(isGDPRConsentRequired, isRequired);
}

void UserData::SetConsent(bool analyticsConsentGiven, bool adConsentGiven) {
    // Records that the player has answered, whatever the answer was; refusing both still sets it.
    SetValue(hasProvidedConsent, true);
    SetValue(canCollectAnalyticsData, analyticsConsentGiven);
    SetValue(canCollectAdData, adConsentGiven);
}

void UserData::ToggleUseQuicktimeProjectileReflection() {
    SetValue(useQuicktimeProjectileReflection, !useQuicktimeProjectileReflection);
}

void UserData::SetDebugLevelProgress(bool active) {
    SetValue(debugLevelProgress, active);
}

// Level progress and counters.

void UserData::IncrementLevelProgress() {
    // Raises OnLevelProgressChanged with the new count before the general OnDataChanged.
    // SetLevelProgress and ResetProgress make no such call, so listeners to that event should not
    // expect to hear of those changes from here.
    ++levelProgress;
    OnLevelProgressChanged.Raise(levelProgress);
    OnDataChanged.Raise();
}

void UserData::SetLevelProgress(int levelsCompleted) {
    SetValue(levelProgress, levelsCompleted);
}

void UserData::ResetProgress() {
    levelProgress = 0;
    SetValue(totalLevelAttempts, 0);
}

void UserData::IncrementLevelAttempts() {
    SetValue(totalLevelAttempts, totalLevelAttempts + 1);
}

void UserData::IncrementTotalSabersCreated() {
    SetValue(totalSabersCreated, totalSabersCreated + 1);
}

void UserData::IncrementTotalBlastersCreated() {
    SetValue(totalBlastersCreated, totalBlastersCreated + 1);
}

// Parts and unlock progress.

bool UserData::UnlockPartWithID(const std::string& partID) {
    // The false result tells PartUnlockManager::Unlock that nothing changed, so it reports
    // nothing. Whether such a part exists is not checked here; the caller does that.
    if (IsPartUnlocked(partID)) return false;
    // Works on a copy and hands the whole list to SetValue, so the change takes the same route as
    // a plain setting.
    Ids replaced = unlockedPartIDs.value_or(Ids{});
    replaced.push_back(partID);
    SetValue(unlockedPartIDs, std::optional<Ids>(std::move(replaced)));
    return true;
}

bool UserData::IsPartUnlocked(std::string_view id) const {
    return Contains(unlockedPartIDs, id);
}

int UserData::TotalPartsUnlocked() const {
    ContentManager* content = ContentManager::Instance();
    Libraries::PartsLibrary* parts = content ? content->PartsLibrary() : nullptr;
    if (!parts) return 0;
    // Only saved ids of parts that exist and are not DEFAULT (those are counted below).
    std::set<std::string_view> saved;
    // The set ignores repeated ids, and its views point into unlockedPartIDs, which must not
    // change while they are in use. Saved ids a, b, b and x, with x no longer in the library, a
    // and b not DEFAULT, and 5 DEFAULT parts give 2 + 5 = 7.
    if (unlockedPartIDs) saved.insert(unlockedPartIDs->begin(), unlockedPartIDs->end());
    int listed = 0;
    for (const Libraries::PartData* part : parts->PartData())
        if (!part->DefaultUnlockType() && saved.count(part->Id())) ++listed;
    return listed + parts->TotalIncludedTypeParts();
}

void UserData::AddBonusPartUnlockProgress(float amount) {
    SetValue(bonusUnlockProgress, bonusUnlockProgress + amount);
}

// Currencies.

int UserData::GetCurrencyAmount(const Currency& currency) const {
    // No records at all means the starting values have not been loaded, which is logged. A single
    // currency without a record just gives 0, with no message.
    if (IsMissingOrEmpty(currencySaveData)) {
        engine::Debug::LogError("No currency objects were loaded");
        return 0;
    }
    const auto* record = FindCurrencyRecord(currencySaveData, currency);
    return record ? record->Amount : 0;
}

void UserData::SetCurrency(const Currency& currency, int amount) {
    auto* record = FindCurrencyRecord(currencySaveData, currency);
    // Does not create a record; LoadCurrencyStartingValues does that, so it has to run first. The
    // amount is passed on as given, with no cap applied here.
    if (!record) {
        engine::Debug::LogError(currency.ID + " save data was null!");
        return;
    }
    SetValue(record->Amount, amount);
}

// Powers.

PowerSaveData* UserData::GetPowerSaveData(std::string_view id) {
    // The result points into the list, and LoadAbilityStartingValues may append to that list and
    // move its elements. Look the record up again after a validation instead of keeping the
    // pointer.
    if (powerSaveDataList)
        for (PowerSaveData& record : *powerSaveDataList)
            if (record.id == id) return &record;
    engine::Debug::LogError("Could not find power data corresponding to the id: " +
                            std::string(id));
    return nullptr;
}

void UserData::SetPowerCharges(PowerSaveData* powerSaveData, int charges) {
    // Accepts the null that GetPowerSaveData returns for an unknown id, so the two can be chained
    // without a check. Otherwise the event is raised even if the number is the same as before.
    if (!powerSaveData) return;
    powerSaveData->SetCharges(charges);
    OnDataChanged.Raise();
}

void UserData::SetPowerUnlocked(PowerSaveData* powerSaveData, bool unlocked) {
    if (!powerSaveData) return;
    powerSaveData->SetUnlocked(unlocked);
    OnDataChanged.Raise();
}

void UserData::SetEquippedPowerID(const std::string& powerID) {
    SetValue(equippedPowerID, powerID);
}

// Gifts, customer orders and rank rewards.

bool UserData::HasClaimedGift(std::string_view id) const {
    return Contains(claimedGifts, id);
}

bool UserData::HasRejectedGift(std::string_view id) const {
    return Contains(rejectedGifts, id);
}

bool UserData::HasGiftData(std::string_view id) const {
    // Claimed and rejected are separate lists, and adding to one does not remove from the other.
    return HasClaimedGift(id) || HasRejectedGift(id);
}

void UserData::SetGiftAsClaimed(const std::string& id) {
    // Claiming the same gift again changes nothing.
    AppendUnique(claimedGifts, id);
}

void UserData::SetGiftAsRejected(const std::string& id) {
    AppendUnique(rejectedGifts, id);
}

bool UserData::HasCompletedOrder(std::string_view id) const {
    return Contains(completeOrders, id);
}

bool UserData::HasRejectedOrder(std::string_view id) const {
    return Contains(rejectedOrders, id);
}

bool UserData::HasOrderData(std::string_view id) const {
    return HasCompletedOrder(id) || HasRejectedOrder(id);
}

void UserData::CompleteOrder(const std::string& id) {
    // The event is raised only for a newly added id, so repeated completion neither duplicates the
    // entry nor notifies again.
    if (AppendUnique(completeOrders, id)) OnDataChanged.Raise();
}

void UserData::RejectOrder(const std::string& id) {
    if (AppendUnique(rejectedOrders, id)) OnDataChanged.Raise();
}

void UserData::AddClaimedRankDataIndex(int rankIndex) {
    // Works for a first claim too: the list is created when it is missing.
    if (AppendUnique(claimedRankDataIndices, rankIndex)) OnDataChanged.Raise();
}

// Saber inventory.

int UserData::SaberInventoryCount() const {
    if (!saberInventory) return 0;
    return static_cast<int>(std::count_if(saberInventory->begin(), saberInventory->end(),
                                          [](const SaberRecord& slot) { return slot != nullptr; }));
}

int UserData::EmptySaberInventoryCount() const {
    // Five slots holding two sabers give 3; without a list both counts are 0.
    return saberInventory ? static_cast<int>(saberInventory->size()) - SaberInventoryCount() : 0;
}

UserData::SaberRecord UserData::EquippedSaber() const {
    // The index can lie outside the list, for instance the -1 that AddSaberToInventory stores when
    // the saber found no place. An index inside the list may still point to an empty slot, so
    // callers must expect null either way.
    if (!saberInventory || equippedSaberIndex < 0 ||
        equippedSaberIndex >= static_cast<int>(saberInventory->size()))
        return nullptr;
    return (*saberInventory)[static_cast<size_t>(equippedSaberIndex)];
}

void UserData::SetEquippedSaberIndex(int inventoryIndex) {
    SetValue(equippedSaberIndex, inventoryIndex);
}

int UserData::GetFirstEmptyInventoryIndex() const {
    // -1 stands both for a missing list and for one without a free slot.
    if (!saberInventory) return -1;
    for (size_t i = 0; i < saberInventory->size(); ++i)
        if (!(*saberInventory)[i]) return static_cast<int>(i);
    return -1;
}

void UserData::SetFirstEmptyInventoryOrDefault() {
    int firstEmpty = GetFirstEmptyInventoryIndex();
    // With no free slot, the current index is kept.
    SetEquippedSaberIndex(firstEmpty >= 0 ? firstEmpty : equippedSaberIndex);
}

bool UserData::AddSaberToInventory(const SaberRecord& saberSaveData, bool equip) {
    if (!saberSaveData) return false;
    if (!saberInventory) saberInventory.emplace();
    SaberSlots& slots = *saberInventory;
    // Sabers are compared by id, so a second record with the same id takes no further slot.
    bool sameSaberStored = std::any_of(slots.begin(), slots.end(), [&](const SaberRecord& slot) {
        return slot && slot->Guid() == saberSaveData->Guid();
    });
    if (!sameSaberStored) {
        int firstEmpty = GetFirstEmptyInventoryIndex();
        // A full inventory is not extended; the saber is then not stored, and the result below is
        // false. The warning appears in development builds only.
        if (firstEmpty >= 0)
            slots[static_cast<size_t>(firstEmpty)] = saberSaveData;
        else if (engine::Application::isDevelopmentBuild())
            engine::Debug::LogWarning("Saber inventory is full");
    }
    // Looks for this very record rather than an equal id. With slots A, empty, B, adding C puts it
    // at index 1, equips index 1 if asked, and returns true. If the record is not in any slot the
    // index is -1, and with `equip` that leaves no saber equipped. No event is raised here.
    auto held = std::find(slots.begin(), slots.end(), saberSaveData);
    int heldIndex = held == slots.end() ? -1 : static_cast<int>(held - slots.begin());
    if (equip) equippedSaberIndex = heldIndex;
    return heldIndex >= 0;
}

void UserData::RemoveSaber(const Game::Saber::SaberSaveData& saberSaveData) {
    if (!saberInventory) return;
    for (SaberRecord& slot : *saberInventory) {
        if (slot && slot->Guid() == saberSaveData.Guid()) {
            // The slot is emptied, not erased, so the other sabers keep their indices and
            // equippedSaberIndex still means the same slot. Removing the equipped saber makes
            // EquippedSaber return null.
            slot = nullptr;
            OnDataChanged.Raise();
            return;
        }
    }
}

void UserData::AddInventorySlot() {
    if (!saberInventory) saberInventory.emplace();
    saberInventory->push_back(nullptr);
    OnDataChanged.Raise();
}

// Tutorial.

bool UserData::HasTutorialProgress(Data::TutorialProgress flag) const {
    // With several flags combined, all must be set: progress 5 tested against 3 gives 1, which is
    // not 3, so the answer is false. None is always reported as done.
    return (tutorialProgress & flag) == flag;
}

bool UserData::HasTutorialProgress(const std::vector<Data::TutorialProgress>& flags) const {
    // An empty list of flags counts as fulfilled.
    return std::all_of(flags.begin(), flags.end(),
                       [this](Data::TutorialProgress flag) { return HasTutorialProgress(flag); });
}

bool UserData::AddTutorialProgress(Data::TutorialProgress flag) {
    // Returns true only if the call added something, so a caller can react to a step's first
    // completion. None never adds anything. With progress 1, adding 3 yields 3 and true.
    // OnDataChanged is not raised here.
    if (HasTutorialProgress(flag)) return false;
    tutorialProgress |= flag;
    return true;
}

bool UserData::AllTutorialStepsCompleted() const {
    // Each step is one bit, and None has no bit, hence the minus one: progress 7 has three bits
    // and 4 - 1 = 3. A new step must raise kTutorialProgressValueCount as well, or this would be
    // true one step early and false once all are done.
    return std::popcount(static_cast<std::uint32_t>(tutorialProgress)) ==
           kTutorialProgressValueCount - 1;
}

bool UserData::IncompleteInventorySlotsTutorial() const {
    // True for progress 2 and 3; false for 0 and 1, where slicing is not yet done, and for 6 and
    // 7, where the slots step is.
    return HasTutorialProgress(Data::TutorialProgress::SliceGameplay) &&
           !HasTutorialProgress(Data::TutorialProgress::InventorySlots);
}

}  // namespace Orvo::Data
