/*
 * Ties the attribution SDK to the ad mediator: Start subscribes to its initialisation event, and
 * that event leads to Initialize, which hands the settings to the SDK and starts it.
 */
#include "services/analytics/AttributionManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/AttributionSdk.h"
#include "services/ads/AdMediator.h"

namespace Orvo::CustomAnalytics {

void AttributionManager::Start() {
    adsInitializedSubscription = Ads::AdMediator::OnInitialized.Subscribe(
        [this](bool initSuccess) { OnAdsInitialized(initSuccess); });
}

void AttributionManager::OnDestroy() {
    SingletonComponent::OnDestroy();
    adsInitializedSubscription.Reset();
}

// A failed initialisation of the mediator starts attribution as well, because the result is
// ignored.
void AttributionManager::OnAdsInitialized(bool /*initSuccess*/) {
    Initialize();
}

void AttributionManager::Initialize() {
    auto& sdk = engine::sdk::AttributionSdk::Get();
    sdk.SetIsDebug(isDebugging);
    // Only the iOS store has an app id the SDK uses.
    const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
    sdk.InitSdk(attributionDevKey, ios ? appleAppId : std::string(), getConversionData);
    sdk.StartSdk();
}

// Refusal stops the SDK whether or not debugging is on; consent starts nothing here and is at most
// logged.
void AttributionManager::SetUserConsent(bool hasConsent) {
    if (!hasConsent) engine::sdk::AttributionSdk::Get().StopSdk(true);
    if (isDebugging)
        engine::Debug::Log(hasConsent ? "AttributionManager: the user has consented"
                                      : "AttributionManager: no consent, stopping the SDK");
}

}  // namespace Orvo::CustomAnalytics
