#pragma once

#include <string>

namespace Orvo::Ads {

// One configuration of the mediation SDK's key and ad units. The values are settings, never
// compiled in.
struct AdSdkKeySet {
    const std::string& Id() const { return id; }
    const std::string& SdkKey() const { return sdkKey; }
    const std::string& AndroidInterstitialId() const { return androidInterstitialId; }
    const std::string& AndroidRewardedId() const { return androidRewardedId; }
    const std::string& AndroidBannerId() const { return androidBannerId; }
    const std::string& IosInterstitialId() const { return iosInterstitialId; }
    const std::string& IosRewardedId() const { return iosRewardedId; }
    const std::string& IosBannerId() const { return iosBannerId; }

    std::string id;
    std::string sdkKey;
    std::string androidInterstitialId;
    std::string androidRewardedId;
    std::string androidBannerId;
    std::string iosInterstitialId;
    std::string iosRewardedId;
    std::string iosBannerId;
    // Carried, never read.
    std::string adNetworkAndroidAppId;
    std::string adNetworkIosAppId;
};

}  // namespace Orvo::Ads
