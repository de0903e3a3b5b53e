/*
 * Holds the shared timing gate for ads and the helpers through which a network binding raises the
 * static ad events.
 */
#include "services/ads/AdMediator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Orvo::Ads {

// With the last ad at 100 and a frequency of 30, time 129 is refused and 130 passes; a level equal
// to adStartLevel passes the first test.
bool AdMediator::ShouldServeAd(int levelOrder) {
    if (levelOrder < adStartLevel) return false;
    return engine::Time::time() >= DontShowAdUntil();
}

void AdMediator::RewardedAdAvailabilityChanged(bool availability) {
    OnRewardedAdAvailabilityChanged.Raise(availability);
}

void AdMediator::OnInitComplete(bool initSuccess) {
    engine::Debug::Log(std::string("AdMediator: OnInitialized, success: ") +
                       (initSuccess ? "true" : "false"));
    OnInitialized.Raise(initSuccess);
}

void AdMediator::InvokeShowAdEvent(VideoAdType adType) {
    OnShowAd.Raise(adType);
}

}  // namespace Orvo::Ads
