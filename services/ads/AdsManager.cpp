/*
 * Forwards ad calls to the assigned mediator and answers in its place when there is none, so a
 * caller waiting on a show callback still gets a result.
 */
#include "services/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/sdk/SocialSdk.h"

namespace Orvo::Ads {

void AdsManager::Init() {
    if (!adMediator) {
        engine::Debug::LogError(kNoMediatorMessage);
        return;
    }
    adMediator->Load();
}

void AdsManager::OnApplicationPause(bool pause) {
    if (adMediator) adMediator->OnPause(pause);
}

// Without a mediator a non-empty callback runs at once, inside this call, with Failed.
void AdsManager::ShowInterstitialAd(AdMediator::InterstitialCallback onComplete) {
    if (adMediator)
        adMediator->ShowInterstitialAd(std::move(onComplete));
    else if (onComplete)
        onComplete(ShowResult::Failed);
}

void AdsManager::ShowRewardedAd(AdMediator::RewardedCallback onComplete) {
    if (adMediator)
        adMediator->ShowRewardedAd(std::move(onComplete));
    else if (onComplete)
        onComplete(ShowResult::Failed, false);
}

// The two receivers are independent: a missing mediator does not keep the choice from the social
// SDK, provided that one is already initialised.
void AdsManager::SetUserConsent(bool hasConsent) {
    if (adMediator) adMediator->SetUserConsent(hasConsent);
    auto& social = engine::sdk::SocialSdk::Get();
    if (social.IsInitialized()) social.SetAdvertiserTrackingEnabled(hasConsent);
}

bool AdsManager::SupportsVisualDebugging() const {
    return adMediator && adMediator->DoesSupportVisualDebugging();
}

}  // namespace Orvo::Ads
