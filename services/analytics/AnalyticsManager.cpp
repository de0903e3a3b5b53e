/*
 * Turns game moments into analytics events and sends them to several SDKs. Start waits for the ads
 * to report their initialisation, and that report switches sending on or off and starts the social
 * SDK. After that, the game's calls build a parameter list, which ReportStatsEvent sends to the
 * analytics SDK under a snake_case name and SendEvent sends to the engine's analytics and the
 * social SDK under a CamelCase one. Level events also share the start time and the count of
 * continue videos, which OnSaberLevelStarted resets, so it has to run before the finish events of
 * that level.
 */
#include "services/analytics/AnalyticsManager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/text/Format.h"
#include "framework/ui/IViewState.h"
#include "framework/ui/ScreenManager.h"
#include "game/content/PartData.h"
#include "game/content/PlanetData.h"
#include "game/flow/GameManager.h"
#include "services/ads/AdMediator.h"
#include "services/analytics/AttributionManager.h"

namespace Orvo::CustomAnalytics {
namespace {

using engine::sdk::EventParams;

// Null while there is no GameManager; callers then fall back to a default or leave the consent
// settings alone.
Data::UserData* PlayerRecord() {
    Game::GameManager* game = Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

// Every state other than NotReachable counts as connected. This is the platform's view of the
// network, not proof that a server answers.
bool IsNetworkPresent() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

// Invariant lower-casing: ASCII letters only, whatever the locale.
std::string ToLowerInvariant(std::string_view text) {
    std::string lower(text);
    // Bytes outside A to Z pass unchanged, so multi-byte UTF-8 characters stay intact.
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// The names of the flags set in `progress`, joined by ", " ("None" for none).
std::string TutorialStepName(Data::TutorialProgress progress) {
    static constexpr std::pair<Data::TutorialProgress, std::string_view> kFlags[] = {
        {Data::TutorialProgress::BuildSaber, "BuildSaber"},
        {Data::TutorialProgress::SliceGameplay, "SliceGameplay"},
        {Data::TutorialProgress::InventorySlots, "InventorySlots"},
    };
    std::string name;
    for (const auto& [flag, flagName] : kFlags) {
        // Requires all bits of the flag, so a flag made of several bits is not named when only
        // some are set. Names come out in table order, whatever order the steps were completed in.
        if ((progress & flag) != flag) continue;
        if (!name.empty()) name += ", ";
        name += flagName;
    }
    return name.empty() ? std::string("None") : name;
}

template <typename Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<std::string_view, N>& names) {
    // A negative value becomes a huge index after the cast, so one bounds test covers both ends.
    // With three names, value 1 gives the second name and value 7 gives the text "7". The table
    // must therefore list its names in the order of the enum values, starting from 0.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? std::string(names[index]) : std::to_string(static_cast<int>(value));
}

// Carries the name and the number together, so an event's weapon type has both forms.
engine::sdk::EnumValue WeaponTypeValue(Game::WeaponType weaponType) {
    return {NameOf(weaponType, Game::kWeaponTypeNames), static_cast<int>(weaponType)};
}

}  // namespace

// Nothing is initialised here: that waits for the ads report. The subscription has to exist before
// that report is raised, or Initialise is not reached by this route.
void AnalyticsManager::Start() {
    adsInitializedSubscription = Ads::AdMediator::OnInitialized.Subscribe(
        [this](bool initSuccess) { OnAdsInitialized(initSuccess); });
    screenChangedSubscription = ScreenManager::OnScreenChanged.Subscribe(
        [this](IViewState* newView, IViewState* oldView) { OnScreenChanged(newView, oldView); });
}

// Both events are static and can outlive this object, while their lambdas hold a plain `this`.
// Dropping the subscriptions keeps a later report from calling into a destroyed manager.
void AnalyticsManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    adsInitializedSubscription.Reset();
    screenChangedSubscription.Reset();
}

// The result is ignored on purpose of order alone: the ads have finished starting, and analytics
// begin whether or not that succeeded.
void AnalyticsManager::OnAdsInitialized(bool /*initSuccess*/) {
    Initialise();
}

void AnalyticsManager::Initialise() {
    // Builds that are not development builds always send. A development build sends only with
    // sendAnalyticsInDevBuilds set.
    const bool enabled = sendAnalyticsInDevBuilds || !engine::Application::isDevelopmentBuild();
    SetAnalyticsEvents(enabled);
    isInitialized = true;
    engine::Debug::Log(std::string("AnalyticsManager initialised; sending events: ") +
                       (enabled ? "true" : "false"));
}

// Starts the social SDK only when events are enabled. Its start-up ends in a callback that may
// come later, so the callback holds a Ref and tests it before use instead of relying on `this`.
void AnalyticsManager::SetAnalyticsEvents(bool isEnabled) {
    if (isEnabled) {
        engine::Ref<AnalyticsManager> self(this);
        engine::sdk::SocialSdk::Get().Init([self] {
            if (self) self->OnSocialSdkInitialised();
        });
    }
    engine::sdk::EngineAnalytics::Get().SetEnabled(isEnabled);
    isSendingEvents = isEnabled;
}

void AnalyticsManager::OnSocialSdkInitialised() {
    auto& social = engine::sdk::SocialSdk::Get();
    if (social.IsInitialized())
        social.ActivateApp();
    else
        engine::Debug::LogError("AnalyticsManager failed to initialise the social SDK");
    // Stored answers are applied here because consent set earlier does not reach the social SDK:
    // SetUserConsent and the ad mediator both skip it until it is initialised.
    if (Data::UserData* record = PlayerRecord()) {
        social.SetAdvertiserTrackingEnabled(record->CanCollectAdData());
        social.SetAutoLogAppEventsEnabled(record->CanCollectAnalyticsData());
    }
}

void AnalyticsManager::SetUserConsent(bool hasConsent) {
    auto& social = engine::sdk::SocialSdk::Get();
    if (!social.IsInitialized()) return;
    social.SetAutoLogAppEventsEnabled(hasConsent);
    if (AttributionManager* attribution = AttributionManager::Instance())
        attribution->SetUserConsent(hasConsent);
    // The meaning is inverted: consent given means tracking is not limited, so true is passed on
    // as false.
    engine::sdk::EngineAnalytics::Get().SetLimitUserTracking(!hasConsent);
    engine::Debug::Log(std::string("AnalyticsManager: limit user tracking is now ") +
                       (hasConsent ? "false" : "true"));
}

// With sendEventsBuffer the SDK is told to send its buffered events at once. Level, weapon,
// unlock, rating and tutorial events ask for this; the ad events do not and stay with the SDK's
// own schedule.
void AnalyticsManager::ReportStatsEvent(const std::string& name, const EventParams& parameters,
                                        bool sendEventsBuffer) {
    auto& sdk = engine::sdk::AnalyticsSdk::Get();
    sdk.ReportEvent(name, parameters);
    if (sendEventsBuffer) sdk.SendEventsBuffer();
}

// Checks ShouldSendEvents itself, so callers such as OnScreenChanged and the ad events pass
// through that test here too. The social SDK gets the event only if it is running; the engine's
// analytics do not depend on it.
void AnalyticsManager::SendEvent(const std::string& eventName, const EventParams& eventParams) {
    if (!ShouldSendEvents()) return;
    engine::sdk::EngineAnalytics::Get().CustomEvent(eventName, eventParams);
    auto& social = engine::sdk::SocialSdk::Get();
    if (social.IsInitialized()) social.LogAppEvent(eventName, std::nullopt, eventParams);
}

// The parameters shared by all ad events. The trigger is lower-cased, so "ContinueMission" is sent
// as "continuemission", and the connection state is read at the moment of the call.
EventParams AnalyticsManager::GetDefaultAdParams(std::string_view adType,
                                                 std::string_view showResult,
                                                 std::string_view trigger) {
    return {{std::string(AM_AdType_Param), std::string(adType)},
            {std::string(AM_Result_Param), std::string(showResult)},
            {std::string(AM_Placement_Param), ToLowerInvariant(trigger)},
            {std::string(AM_Connection_Param), IsNetworkPresent()}};
}

std::string_view AnalyticsManager::GetReportStringFromShowResult(Ads::ShowResult showResult) {
    switch (showResult) {
        case Ads::ShowResult::Failed:
            return "cancelled";
        case Ads::ShowResult::Skipped:
            return "watched";
        case Ads::ShowResult::Finished:
            return "watched";
    }
    // Reached only by a value outside the enum, for instance one cast from an integer such as 5.
    return "invalid value";
}

// The level index is sent one higher, so index 0 is reported as level 1. A planet with index 0
// named "Mars" becomes "01_Mars"; the two-digit number keeps names sorted in planet order up to
// 99. Without a player record the attempt count is 0, and without a planet the name is empty.
EventParams AnalyticsManager::GetDefaultLevelParams(const Libraries::PlanetLevelData& levelData) {
    const Data::UserData* record = PlayerRecord();
    const Libraries::PlanetData* planet = levelData.Planet();
    return {{"level_name", levelData.Id()},
            {std::string(AM_LevelNumber_Param), levelData.LevelIndex() + 1},
            {"level_count", record ? record->TotalLevelAttempts() : 0},
            {"level_loop", 1},
            {"level_random", 0},
            {"level_type", std::string("normal")},
            {"planet_name",
             planet ? engine::Format("{0:D2}_{1}", planet->PlanetIndex() + 1, planet->Name())
                    : std::string()}};
}

// Joins the ids in the given order: "a", "b", "c" gives "a/b/c", and an empty list gives an empty
// string.
std::string AnalyticsManager::CreateComponentsString(const std::vector<std::string>& partIDs) {
    std::string joined;
    for (std::size_t i = 0; i < partIDs.size(); ++i) {
        if (i > 0) joined += '/';
        joined += partIDs[i];
    }
    return joined;
}

// Pads to at least three digits: 7 gives "Level007", while 1234 gives "Level1234".
std::string AnalyticsManager::GetAnalyticsLevelId(int levelProgression) {
    return engine::Format("Level{0:D3}", levelProgression);
}

// Sends two stats events in order, available and then started, which differ in their result value.
// Only the started one also goes through SendEvent.
void AnalyticsManager::InterstitialAdWatchStarted(const std::string& /*analyticsLevelId*/,
                                                  InterstitialAdTrigger trigger) {
    if (!ShouldSendEvents()) return;
    const std::string_view name = TriggerName(trigger);
    ReportStatsEvent("video_ads_available",
                     GetDefaultAdParams(AM_Interstitial_Value, "success", name), false);
    EventParams started = GetDefaultAdParams(AM_Interstitial_Value, "start", name);
    ReportStatsEvent("video_ads_started", started, false);
    SendEvent("InterstitialAdStarted", started);
}

void AnalyticsManager::InterstitialAdWatchComplete(const std::string& /*analyticsLevelId*/,
                                                   InterstitialAdTrigger trigger,
                                                   Ads::ShowResult showResult) {
    if (!ShouldSendEvents()) return;
    EventParams params = GetDefaultAdParams(
        AM_Interstitial_Value, GetReportStringFromShowResult(showResult), TriggerName(trigger));
    ReportStatsEvent("video_ads_watch", params, false);
    SendEvent("InterstitialAdComplete", params);
}

void AnalyticsManager::RewardedAdWatchStarted(const std::string& /*analyticsLevelId*/,
                                              RewardedAdTrigger trigger) {
    if (!ShouldSendEvents()) return;
    const std::string_view name = TriggerName(trigger);
    ReportStatsEvent("video_ads_available", GetDefaultAdParams(AM_Rewarded_Value, "success", name),
                     false);
    EventParams started = GetDefaultAdParams(AM_Rewarded_Value, "start", name);
    ReportStatsEvent("video_ads_started", started, false);
    SendEvent("RewardedAdStarted", started);
}

void AnalyticsManager::RewardedAdWatchComplete(const std::string& /*analyticsLevelId*/,
                                               RewardedAdTrigger trigger,
                                               Ads::ShowResult /*showResult*/) {
    // Counted before the sending check, so the number of continue videos stays right for the level
    // even if sending is off at this moment. SendLevelFinish reports it.
    if (trigger == RewardedAdTrigger::ContinueMission) ++continueRVsThisLevel;
    if (!ShouldSendEvents()) return;
    EventParams params = GetDefaultAdParams(AM_Rewarded_Value, "watched", TriggerName(trigger));
    ReportStatsEvent("video_ads_watch", params, false);
    SendEvent("RewardedAdComplete", params);
}

// The shared gate of the level events. A true result also guarantees a non-null level with a
// planet, which is why callers dereference the pointer right after it. Test planets are left out
// silently; a level without a planet logs a warning, but only while events are being sent.
bool AnalyticsManager::IsLevelReported(const Libraries::PlanetLevelData* levelData) const {
    if (!ShouldSendEvents() || !levelData) return false;
    const Libraries::PlanetData* planet = levelData->Planet();
    if (!planet) {
        engine::Debug::LogWarning("AnalyticsManager: level '" + levelData->Id() +
                                  "' belongs to no planet; its level event is not sent");
        return false;
    }
    return !planet->IsTestPlanet();
}

int AnalyticsManager::SecondsSinceLevelStart() const {
    // The cast drops the fraction: 59.9 seconds is reported as 59.
    return static_cast<int>(engine::Time::time() - timeOfLevelStartEvent);
}

void AnalyticsManager::OnSaberLevelStarted(const Libraries::PlanetLevelData* levelData) {
    // Both values are reset before the gate, so a level that is not reported still clears what the
    // previous one left behind.
    timeOfLevelStartEvent = engine::Time::time();
    continueRVsThisLevel = 0;
    if (!IsLevelReported(levelData)) return;
    EventParams params = GetDefaultLevelParams(*levelData);
    ReportStatsEvent("level_start", params, true);
    SendEvent("LevelStart", params);
}

// Every ending of a level goes to the stats SDK as the same "level_finish" event, told apart by
// its result value. The other SDKs get a separate name for each ending through camelCaseName.
void AnalyticsManager::SendLevelFinish(const Libraries::PlanetLevelData& levelData,
                                       std::string_view result, int progress,
                                       const std::string& camelCaseName) {
    EventParams params = GetDefaultLevelParams(levelData);
    params.emplace_back(std::string(AM_Result_Param), std::string(result));
    params.emplace_back(std::string(AM_Time_Param), SecondsSinceLevelStart());
    params.emplace_back(std::string(AM_Progress_Param), progress);
    params.emplace_back(std::string(AM_Continue_Param), continueRVsThisLevel);
    ReportStatsEvent("level_finish", params, true);
    SendEvent(camelCaseName, params);
}

void AnalyticsManager::OnSaberLevelComplete(const Libraries::PlanetLevelData* levelData,
                                            float percentComplete) {
    if (!IsLevelReported(levelData)) return;
    // Callers clamp to 0..1; a value outside (or not a number) is brought back into range.
    const float share =
        std::isnan(percentComplete) ? 0.0f : std::clamp(percentComplete, 0.0f, 1.0f);
    // Sent as a whole percentage with the fraction dropped: 0.5 gives 50 and 0.999 gives 99, so
    // only a full 1.0 gives 100.
    SendLevelFinish(*levelData, "win", static_cast<int>(share * 100), "LevelComplete");
}

void AnalyticsManager::OnSaberLevelFailed(const Libraries::PlanetLevelData* levelData) {
    if (!IsLevelReported(levelData)) return;
    SendLevelFinish(*levelData, "lose", 0, "LevelFailed");
}

void AnalyticsManager::OnSaberLevelQuit(const Libraries::PlanetLevelData* levelData, bool didFail) {
    if (!IsLevelReported(levelData)) return;
    // A quit after failing counts as a loss; a quit from a level still in play is reported as
    // leaving. Progress is 0 in both cases.
    SendLevelFinish(*levelData, didFail ? "lose" : "leave", 0, "LevelQuit");
}

void AnalyticsManager::OnRateApp(int rating) {
    if (!ShouldSendEvents()) return;
    EventParams params = {{std::string(AM_ShowReason_Param), std::string("new_player")},
                          {std::string(AM_RateResult_Param), rating}};
    ReportStatsEvent("rate_us", params, true);
    SendEvent("RateUs", params);
}

void AnalyticsManager::OnPartUnlock(const Libraries::PartData& partData) {
    EventParams params = {
        {std::string(AM_SkinType_Param), NameOf(partData.Type(), Game::Saber::kPartTypeNames)},
        {std::string(AM_SkinName_Param), partData.FormattedName(true)},
        {std::string(AM_UnlockType_Param),
         NameOf(partData.UnlockType(), Libraries::kUnlockTypeNames)}};
    ReportStatsEvent("skin_unlock", params, true);
    SendEvent("SkinUnlock", params);
}

void AnalyticsManager::OnWeaponCreated(int levelProgress, int totalWeaponsCreatedOfType,
                                       int emptySlotCountPriorToWeaponCreation,
                                       Game::WeaponType weaponType,
                                       const std::vector<std::string>& partIDs, int elapsedTime,
                                       float complianceNormalized) {
    EventParams params = {
        {std::string(AM_LevelNumber_Param), levelProgress},
        {std::string(AM_WeaponCount_Param), totalWeaponsCreatedOfType},
        {std::string(AM_PreviousSlotCount_Param), emptySlotCountPriorToWeaponCreation},
        {std::string(AM_WeaponType_Param), WeaponTypeValue(weaponType)},
        {std::string(kComponentsParam), CreateComponentsString(partIDs)},
        {std::string(AM_Time_Param), elapsedTime}};
    // A negative value means there is no compliance to report, and the parameter is left out
    // altogether. Zero is a real score and is sent; NaN fails the comparison and is left out.
    if (complianceNormalized >= 0)
        params.emplace_back(std::string(AM_Compliance_Param), complianceNormalized);
    ReportStatsEvent("create_weapon", params, true);
    SendEvent("CreateWeapon", params);
}

void AnalyticsManager::OnWeaponDeleted(int levelProgress, int emptySlotsCountPriorToWeaponDeletion,
                                       Game::WeaponType weaponType,
                                       const std::vector<std::string>& partIDs) {
    EventParams params = {
        {std::string(AM_LevelNumber_Param), levelProgress},
        {std::string(AM_PreviousSlotCount_Param), emptySlotsCountPriorToWeaponDeletion},
        {std::string(AM_WeaponType_Param), WeaponTypeValue(weaponType)},
        {std::string(kComponentsParam), CreateComponentsString(partIDs)}};
    ReportStatsEvent("delete_weapon", params, true);
    SendEvent("DeleteWeapon", params);
}

void AnalyticsManager::OnTutorialStepComplete(Data::TutorialProgress progress, bool firstStart) {
    // The number in the step name is the count of bits set in the progress, not the value of the
    // flags, so it grows by one with each single-bit step completed.
    const int flagsSet = std::popcount(static_cast<std::uint32_t>(progress));
    EventParams params = {{std::string(AM_StepName_Param),
                           engine::Format("0{0} _{1}", flagsSet, TutorialStepName(progress))},
                          {std::string(AM_FirstStart_Param), firstStart}};
    ReportStatsEvent("technical", params, true);
}

// A change to no view is ignored, because the event needs the new view's name. This event goes
// only through SendEvent, not to the stats SDK.
void AnalyticsManager::OnScreenChanged(IViewState* newView, IViewState* /*oldView*/) {
    if (!ShouldSendEvents() || !newView) return;
    SendEvent("ScreenOpened", {{"ScreenName", newView->Name()}});
}

}  // namespace Orvo::CustomAnalytics
