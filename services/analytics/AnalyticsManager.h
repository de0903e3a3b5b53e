#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sdk/EventParams.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/progression/TutorialProgress.h"
#include "services/ads/AdTriggers.h"
#include "services/ads/ShowResult.h"
#include "services/analytics/WeaponType.h"

class IViewState;

namespace Orvo::Libraries {
class PartData;
class PlanetLevelData;
}  // namespace Orvo::Libraries

namespace Orvo::CustomAnalytics {

// Turns game events into events of three services: snake_case events with their parameters
// to the analytics SDK, CamelCase events to the engine's analytics service and, once it has
// started, the social SDK's app events. It starts its services when the ad mediator reports
// its initialisation.
//
// The gate `ShouldSendEvents()` (initialised, and sending enabled for the build) holds back
// every CamelCase event and the snake_case ad, level and rating events; the part, weapon and
// tutorial events go to the analytics SDK at once, also before start-up and in development
// builds. Level events are skipped for a level of a test planet and for an empty level record.
class AnalyticsManager : public Brightforge::Utils::SingletonComponent<AnalyticsManager> {
public:
    static constexpr std::string_view AM_Result_Param = "result";
    static constexpr std::string_view AM_Time_Param = "time";
    static constexpr std::string_view AM_Progress_Param = "progress";
    static constexpr std::string_view AM_AdType_Param = "ad_type";
    static constexpr std::string_view AM_Placement_Param = "placement";
    static constexpr std::string_view AM_Connection_Param = "connection";
    static constexpr std::string_view AM_Continue_Param = "continue";
    static constexpr std::string_view AM_Rewarded_Value = "rewarded";
    static constexpr std::string_view AM_Interstitial_Value = "interstitial";
    static constexpr std::string_view AM_Banner_Value = "banner";
    static constexpr std::string_view AM_ShowReason_Param = "show_reason";
    static constexpr std::string_view AM_RateResult_Param = "rate_result";
    static constexpr std::string_view AM_LevelNumber_Param = "level_number";
    static constexpr std::string_view AM_WeaponCount_Param = "weapon_count";
    static constexpr std::string_view AM_PreviousSlotCount_Param = "cells_count";
    static constexpr std::string_view AM_WeaponType_Param = "weapon_type";
    static constexpr std::string_view AM_Compliance_Param = "compliance";
    static constexpr std::string_view AM_StepName_Param = "step_name";
    static constexpr std::string_view AM_FirstStart_Param = "first_start";
    static constexpr std::string_view AM_SkinType_Param = "skin_type";
    static constexpr std::string_view AM_SkinName_Param = "skin_name";
    static constexpr std::string_view AM_UnlockType_Param = "unlock_type";
    // The key both weapon events send: a Cyrillic small letter es (D1 81), then "omponents".
    static constexpr std::string_view kComponentsParam = "\xD1\x81omponents";

    void Start() override;
    void OnDestroy() override;

    void OnAdsInitialized(bool initSuccess);
    void Initialise();
    void SetAnalyticsEvents(bool isEnabled);
    void OnSocialSdkInitialised();
    // Applied only once the social SDK has started.
    void SetUserConsent(bool hasConsent);

    bool IsInitialized() const { return isInitialized; }
    bool IsSendingEvents() const { return isSendingEvents; }
    bool ShouldSendEvents() const { return isInitialized && isSendingEvents; }

    // Ad events. `analyticsLevelId` is not sent.
    void InterstitialAdWatchStarted(const std::string& analyticsLevelId,
                                    InterstitialAdTrigger trigger);
    void InterstitialAdWatchComplete(const std::string& analyticsLevelId,
                                     InterstitialAdTrigger trigger, Ads::ShowResult showResult);
    void RewardedAdWatchStarted(const std::string& analyticsLevelId, RewardedAdTrigger trigger);
    void RewardedAdWatchComplete(const std::string& analyticsLevelId, RewardedAdTrigger trigger,
                                 Ads::ShowResult showResult);

    // Level events.
    void OnSaberLevelStarted(const Libraries::PlanetLevelData* levelData);
    // `percentComplete` 0..1.
    void OnSaberLevelComplete(const Libraries::PlanetLevelData* levelData, float percentComplete);
    void OnSaberLevelFailed(const Libraries::PlanetLevelData* levelData);
    void OnSaberLevelQuit(const Libraries::PlanetLevelData* levelData, bool didFail);

    void OnRateApp(int rating);
    void OnPartUnlock(const Libraries::PartData& partData);
    // `complianceNormalized` is sent only when it is not negative.
    void OnWeaponCreated(int levelProgress, int totalWeaponsCreatedOfType,
                         int emptySlotCountPriorToWeaponCreation, Game::WeaponType weaponType,
                         const std::vector<std::string>& partIDs, int elapsedTime,
                         float complianceNormalized);
    void OnWeaponDeleted(int levelProgress, int emptySlotsCountPriorToWeaponDeletion,
                         Game::WeaponType weaponType, const std::vector<std::string>& partIDs);
    void OnTutorialStepComplete(Data::TutorialProgress progress, bool firstStart);
    void OnScreenChanged(IViewState* newView, IViewState* oldView);

    // "Level" and the progress as at least three digits.
    static std::string GetAnalyticsLevelId(int levelProgression);
    static std::string_view GetReportStringFromShowResult(Ads::ShowResult showResult);
    static std::string CreateComponentsString(const std::vector<std::string>& partIDs);
    static engine::sdk::EventParams GetDefaultAdParams(std::string_view adType,
                                                       std::string_view showResult,
                                                       std::string_view trigger);
    engine::sdk::EventParams GetDefaultLevelParams(const Libraries::PlanetLevelData& levelData);

    // Not gated; with `sendEventsBuffer` the SDK is asked to send its buffer right after.
    void ReportStatsEvent(const std::string& name, const engine::sdk::EventParams& parameters,
                          bool sendEventsBuffer);
    // Gated: to the engine's analytics and, once it has started, the social SDK.
    void SendEvent(const std::string& eventName, const engine::sdk::EventParams& eventParams);

    int ContinueRVsThisLevel() const { return continueRVsThisLevel; }

    // Serialized.
    bool sendAnalyticsInDevBuilds = false;

private:
    bool IsLevelReported(const Libraries::PlanetLevelData* levelData) const;
    void SendLevelFinish(const Libraries::PlanetLevelData& levelData, std::string_view result,
                         int progress, const std::string& camelCaseName);
    int SecondsSinceLevelStart() const;

    float timeOfLevelStartEvent = -1;
    int continueRVsThisLevel = 0;
    bool isInitialized = false;
    bool isSendingEvents = false;
    engine::Subscription adsInitializedSubscription;
    engine::Subscription screenChangedSubscription;
};

}  // namespace Orvo::CustomAnalytics
