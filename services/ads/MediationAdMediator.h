#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/sdk/AdMediationSdk.h"
#include "services/ads/AdMediator.h"
#include "services/ads/AdSdkKeySet.h"

namespace Orvo::Ads {

// The mediator bound to the ad-mediation SDK. It picks the key set whose id equals
// `keySetId`, starts the SDK, routes the privacy consent when the SDK reports its
// initialisation, and keeps one interstitial and one rewarded ad loaded, reloading after a
// failed load with a back-off of 2, 4, 8 ... 64 seconds of scaled game time.
//
// Consent routing reaches the game flow through two steps the scene sets: `applyStoredConsent`
// (hand the stored consent answers to the ads and analytics managers) and `openConsentScreen`.
// Left empty, the stored answers go to the ads and analytics managers directly and opening
// the screen logs a warning.
class MediationAdMediator : public AdMediator {
public:
    static constexpr std::string_view Adaptive_Banner = "adaptive_banner";

    bool IsRewardedAdLoaded() const override;
    void Load() override;
    void InitAdUnits() override;
    void OnPause(bool isPaused) override;
    void ShowInterstitialAd(InterstitialCallback callback) override;
    void ShowRewardedAd(RewardedCallback onCloseCallback) override;
    // Shows the banner when visible and SkipAds is off, hides it otherwise; nothing without
    // a banner unit.
    void SetBannerAd(bool isVisible) override;
    void ShowMediationDebugger() override;
    void SetUserConsent(bool hasConsent) override;

    const std::string& InterstitialId() const { return interstitialId; }
    const std::string& RewardedId() const { return rewardedId; }
    const std::string& BannerId() const { return bannerId; }
    int InterstitialRetryAttempt() const { return interstitialRetryAttempt; }
    int RewardedRetryAttempt() const { return rewardedRetryAttempt; }
    // 2 to the power of the smaller of 6 and `retryAttempt`, in seconds.
    static float GetRetryDelay(int retryAttempt);

    // Serialized.
    std::vector<AdSdkKeySet> keySets;
    std::string keySetId;
    engine::sdk::BannerAnchor bannerPosition = engine::sdk::BannerAnchor::TopLeft;
    engine::Color bannerBackgroundColour = engine::Color::black();
    engine::Color bannerFailedBackgroundColour = engine::Color::black();

    // Steps of the game flow (see the class comment).
    std::function<void()> applyStoredConsent;
    std::function<void()> openConsentScreen;

protected:
    void LoadRemoteConfig() override;
    void InitializeInterstitialAds() override;
    void LoadInterstitial() override;
    void InitializeRewardedAds() override;
    void LoadRewardedAd() override;
    void InitializeBannerAds() override;
    void LoadBanner() override;

    // Handlers of the SDK's reports.
    void OnSdkInitializedEvent(const engine::sdk::SdkConfiguration& configuration);
    void InterstitialOnAdLoadedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void InterstitialOnAdLoadFailedEvent(const std::string& adUnitId,
                                         const engine::sdk::ErrorInfo& error);
    void InterstitialOnAdDisplayFailedEvent(const std::string& adUnitId,
                                            const engine::sdk::ErrorInfo& error,
                                            const engine::sdk::AdInfo& info);
    void InterstitialOnAdHiddenEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void RewardedOnAdLoadedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void RewardedOnAdLoadFailedEvent(const std::string& adUnitId,
                                     const engine::sdk::ErrorInfo& error);
    void RewardedOnAdDisplayFailedEvent(const std::string& adUnitId,
                                        const engine::sdk::ErrorInfo& error,
                                        const engine::sdk::AdInfo& info);
    void RewardedOnAdDisplayedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void RewardedOnAdClickedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void RewardedOnAdHiddenEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void RewardedOnAdReceivedRewardEvent(const std::string& adUnitId,
                                         const engine::sdk::Reward& reward,
                                         const engine::sdk::AdInfo& info);
    void BannerOnAdLoadedEvent(const std::string& adUnitId, const engine::sdk::AdInfo& info);
    void BannerOnAdLoadFailedEvent(const std::string& adUnitId,
                                   const engine::sdk::ErrorInfo& error);

private:
    template <typename... Args, typename... Params>
    void Listen(engine::Event<Args...>& report, void (MediationAdMediator::*handler)(Params...));
    bool IsUnitReady(engine::sdk::AdKind kind) const;
    // Counts the failure and loads again after the back-off, on scaled game time.
    void RetryLoad(int& retryAttempt, void (MediationAdMediator::*load)(), std::string_view kind,
                   const engine::sdk::ErrorInfo& error);
    void ApplyStoredConsent();
    void OpenConsentScreen();
    void TryLog(std::string log);

    std::string interstitialId;
    std::string rewardedId;
    std::string bannerId;
    std::vector<engine::Subscription> sdkSubscriptions;
};

}  // namespace Orvo::Ads
