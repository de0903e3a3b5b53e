#pragma once

#include <string>

#include "engine/core/Event.h"
#include "framework/singletons/SingletonComponent.h"

namespace Orvo::CustomAnalytics {

// Starts the install-attribution SDK once the ad mediator has reported its initialisation
// (at most once a run) and stops it when the player withholds consent; a stopped SDK is not
// restarted. The keys are settings, never compiled in.
class AttributionManager : public Brightforge::Utils::SingletonComponent<AttributionManager> {
public:
    void Start() override;
    void OnDestroy() override;

    void OnAdsInitialized(bool initSuccess);
    void Initialize();
    void SetUserConsent(bool hasConsent);

    // Serialized.
    std::string attributionDevKey;
    std::string appleAppId;
    // Carried, never read.
    std::string googlePlayPublicKey;
    bool getConversionData = false;
    bool isDebugging = false;

private:
    engine::Subscription adsInitializedSubscription;
};

}  // namespace Orvo::CustomAnalytics
