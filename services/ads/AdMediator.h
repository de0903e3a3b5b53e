#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/ads/ShowResult.h"

namespace Orvo::Ads {

// What every ad-network binding offers: start-up, banner, interstitial and rewarded ads with
// their completion callbacks, consent, the interstitial gate and its timer, and the reload
// counters of the back-off after a failed load.
//
// Contract for callers:
// - `IsInitialized()` turns true once, when the SDK has reported its initialisation;
//   `OnInitialized` is raised once then.
// - A show's callback runs exactly once, whatever the SDK reports and in whatever order; an
//   empty callback is allowed and not called.
// - The gate `ShouldServeAd` and the timer run on scaled game time, so a time scale of 0
//   holds them.
class AdMediator : public engine::Behaviour {
public:
    using InterstitialCallback = std::function<void(ShowResult)>;
    // (result, reward earned)
    using RewardedCallback = std::function<void(ShowResult, bool)>;

    // Raised once, after the SDK reported its initialisation and the consent routing ran.
    static inline engine::Event<bool /*isSuccess*/> OnInitialized;
    // Raised each time an ad is handed to the SDK for display.
    static inline engine::Event<VideoAdType /*adType*/> OnShowAd;
    // Raised by RewardedAdAvailabilityChanged, which no mediator of the game calls.
    static inline engine::Event<bool /*rewardedAdAvailability*/> OnRewardedAdAvailabilityChanged;

    bool IsInitialized() const { return isInitialized; }
    bool IsBannerLoaded() const { return isBannerLoaded; }
    bool IsBannerShowing() const { return isBannerShowing; }
    bool IsInterstitialAdShowing() const { return isInterstitialAdShowing; }
    bool IsRewardedAdShowing() const { return isRewardedAdShowing; }
    bool IsCrossPromoShowing() const { return isCrossPromoShowing; }
    bool SkipAds() const { return skipAds; }
    bool DoesSupportVisualDebugging() const { return doesSupportVisualDebugging; }
    // Scaled game time from which the gate opens again.
    float DontShowAdUntil() const { return timeOfLastAd + adFrequency; }

    // True while a rewarded ad is ready to be shown.
    virtual bool IsRewardedAdLoaded() const { return false; }
    virtual void OnPause(bool isPaused) = 0;
    // Starts the SDK.
    virtual void Load() = 0;
    // Sets the ad units up and starts the interstitial timer; only the first call does so.
    virtual void InitAdUnits() = 0;
    // False below `adStartLevel`; otherwise whether the scaled game time has reached
    // DontShowAdUntil().
    virtual bool ShouldServeAd(int levelOrder);
    virtual void ShowInterstitialAd(InterstitialCallback callback) = 0;
    virtual void ShowRewardedAd(RewardedCallback onCloseCallback) = 0;
    virtual void SetBannerAd(bool isVisible) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void SetUserConsent(bool hasConsent) = 0;

    void ForceSkipAds(bool skip) { skipAds = skip; }

    // Serialized.
    bool doesSupportVisualDebugging = false;
    bool isDebugging = false;
    bool debugIsRewardedAdReady = true;

protected:
    virtual void LoadRemoteConfig() = 0;
    virtual void InitializeInterstitialAds() { LoadInterstitial(); }
    virtual void LoadInterstitial() = 0;
    virtual void InitializeRewardedAds() { LoadRewardedAd(); }
    virtual void LoadRewardedAd() = 0;
    virtual void RewardedAdAvailabilityChanged(bool availability);
    virtual void InitializeBannerAds() { LoadBanner(); }
    virtual void LoadBanner() = 0;

    // Raises OnInitialized with the flag.
    void OnInitComplete(bool initSuccess);
    void InvokeShowAdEvent(VideoAdType adType);
    // Whatever `isDebugging` holds.
    bool IsDebugging() const { return false; }

    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool resetTimerOnRewarded = false;
    int adStartLevel = 0;
    float adFrequency = 0;
    float timeOfLastAd = 0;
    bool hasInitAdUnits = false;
    bool didClaimReward = false;
    RewardedCallback onRewardedVideoComplete;
    InterstitialCallback onInterstitialVideoComplete;

    bool isInitialized = false;
    bool isBannerLoaded = false;
    bool isBannerShowing = false;
    bool isInterstitialAdShowing = false;
    bool isRewardedAdShowing = false;
    bool isCrossPromoShowing = false;
    bool skipAds = false;
};

}  // namespace Orvo::Ads
