#pragma once

#include "engine/core/Object.h"
#include "framework/singletons/SingletonComponent.h"
#include "services/ads/AdMediator.h"

namespace Orvo::Ads {

// The ads singleton the rest of the game reaches; it forwards to its mediator. Without a
// mediator it logs an error when it becomes the instance and stays inert: shows then report
// Failed at once (rewarded: not earned).
class AdsManager : public Brightforge::Utils::SingletonComponent<AdsManager> {
public:
    // Starts the mediator (its Load).
    void Init() override;
    void OnApplicationPause(bool pause) override;

    void ShowInterstitialAd(AdMediator::InterstitialCallback onComplete);
    void ShowRewardedAd(AdMediator::RewardedCallback onComplete);
    // The mediator's consent, then the social SDK's advertiser tracking when it has started.
    void SetUserConsent(bool hasConsent);

    Ads::AdMediator* AdMediator() const { return adMediator.Get(); }
    int FirstAdLevelOrder() const { return firstAdLevelOrder; }
    float FirstAdDelay() const { return firstAdDelay; }
    float RewardedVideoAdDelay() const { return rewardedVideoAdDelay; }
    bool ResetTimerOnRewarded() const { return resetTimerOnRewarded; }
    bool SupportsVisualDebugging() const;

    static constexpr const char* kNoMediatorMessage =
        "No adMediator assigned to AdsManager object.";

    // Serialized.
    engine::Ref<Ads::AdMediator> adMediator;
    // Level progress (levels beaten) from which interstitials may be served.
    int firstAdLevelOrder = 4;
    // Minimum scaled game time in seconds between interstitial opportunities.
    float firstAdDelay = 60;
    float rewardedVideoAdDelay = 60;
    bool resetTimerOnRewarded = true;
};

}  // namespace Orvo::Ads
