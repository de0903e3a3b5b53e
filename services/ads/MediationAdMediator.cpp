/*
 * Drives the ad-mediation SDK from start-up to the end of each ad and turns its reports into one
 * answer for whoever asked for the show. Load picks the unit ids and starts the SDK; the
 * initialisation report settles consent and then sets up the units, which subscribe the remaining
 * handlers. A show stores its callback and raises a showing flag; the hidden or display-failed
 * report lowers the flag, runs the callback and loads the next ad. Until InitAdUnits has run,
 * video loads do nothing and shows fail, unless skipAds answers them first.
 */
#include "services/ads/MediationAdMediator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/SocialSdk.h"
#include "framework/singletons/MainThreadDispatcher.h"
#include "framework/utils/RuntimeUtils.h"
#include "game/flow/GameManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace Orvo::Ads {
namespace {

using engine::sdk::AdInfo;
using engine::sdk::AdKind;
using engine::sdk::AdMediationSdk;
using engine::sdk::ErrorInfo;

constexpr const char* kNoKeySetMessage =
    "MediationAdMediator: no key set of the mediation SDK was found; the selected key set id "
    "must match the id of a valid key set in the editor. Ads are off for this run.";

AdMediationSdk& Sdk() {
    return AdMediationSdk::Get();
}

// Null while there is no GameManager, so callers test the result before reading consent from it or
// writing to it.
Data::UserData* PlayerRecord() {
    Game::GameManager* game = Game::GameManager::Instance();
    return game ? game->UserData() : nullptr;
}

// Takes a pending callback out of its slot, so that it runs at most once even when it
// starts another show.
template <typename Callback>
Callback Take(Callback& slot) {
    // Moving from a callback such as std::function leaves it in an unspecified state, so the slot
    // is emptied explicitly. Otherwise a later report could find something callable there and
    // answer the same request twice.
    Callback taken = std::move(slot);
    slot = nullptr;
    return taken;
}

}  // namespace

// Binds a member handler to an SDK event and keeps the subscription in sdkSubscriptions. Load also
// reads that list: once it holds anything, the initialisation handler is not subscribed again. The
// lambda holds a plain `this`, so the subscriptions must not outlive this object.
template <typename... Args, typename... Params>
void MediationAdMediator::Listen(engine::Event<Args...>& report,
                                 void (MediationAdMediator::*handler)(Params...)) {
    sdkSubscriptions.push_back(
        report.Subscribe([this, handler](Args... args) { (this->*handler)(args...); }));
}

// The clamp bounds both ends: attempt 1 gives 2 s, attempt 3 gives 8 s, and attempts 6 and 9 both
// give 64 s. Zero or a negative attempt gives 1 s.
float MediationAdMediator::GetRetryDelay(int retryAttempt) {
    return std::pow(2.0f, static_cast<float>(std::clamp(retryAttempt, 0, 6)));
}

// Setup and the id are checked before the SDK is asked, so an unconfigured unit counts as not
// ready. Both show methods rely on this as their only readiness test.
bool MediationAdMediator::IsUnitReady(AdKind kind) const {
    const std::string& id = kind == AdKind::Rewarded ? rewardedId : interstitialId;
    if (!hasInitAdUnits || id.empty()) return false;
    return kind == AdKind::Rewarded ? Sdk().IsRewardedAdReady(id) : Sdk().IsInterstitialReady(id);
}

bool MediationAdMediator::IsRewardedAdLoaded() const {
    return IsUnitReady(AdKind::Rewarded);
}

// Chooses the ids for the running platform, then starts the SDK; the work continues in
// OnSdkInitializedEvent. With no matching key set it stops before the SDK is given a key or
// started.
void MediationAdMediator::Load() {
    AdMediationSdk& sdk = Sdk();
    isInitialized = sdk.IsInitialized();
    // Takes the first match, so if two key sets share an id the earlier one in the list wins.
    auto set = std::find_if(keySets.begin(), keySets.end(),
                            [&](const AdSdkKeySet& s) { return s.id == keySetId; });
    if (set == keySets.end()) {
        engine::Debug::LogError(kNoKeySetMessage);
        return;
    }
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android:
            interstitialId = set->androidInterstitialId;
            rewardedId = set->androidRewardedId;
            bannerId = set->androidBannerId;
            break;
        case engine::RuntimePlatform::IPhonePlayer:
            interstitialId = set->iosInterstitialId;
            rewardedId = set->iosRewardedId;
            bannerId = set->iosBannerId;
            break;
        // Other platforms leave the ids as they were. On a first Load they are empty, so
        // InitAdUnits later sets up no unit and shows report Failed.
        default:
            break;
    }
    // Subscribing before InitializeSdk means the report cannot be missed, even if the SDK raises
    // it during that call. The empty test keeps a second Load from handling each report twice.
    if (sdkSubscriptions.empty())
        Listen(sdk.OnSdkInitializedEvent, &MediationAdMediator::OnSdkInitializedEvent);
    sdk.SetSdkKey(set->sdkKey);
    sdk.InitializeSdk();
}

// Decides whether ads may start now or must wait for the player's answers. Where consent applies,
// ads start at once only if the record exists, an answer was given, and both ad and analytics data
// were allowed; otherwise the consent screen opens. On that path the units stay unset until
// InitAdUnits is called from elsewhere.
void MediationAdMediator::OnSdkInitializedEvent(
    const engine::sdk::SdkConfiguration& configuration) {
    Data::UserData* record = PlayerRecord();
    if (configuration.consentApplies) {
        if (record) record->SetGDPRConsentRequired(true);
        if (record && record->HasProvidedConsent() && record->CanCollectAdData() &&
            record->CanCollectAnalyticsData()) {
            // Consent is handed over before the units are set up, so that the SDK knows the answer
            // by the time an ad is requested.
            ApplyStoredConsent();
            InitAdUnits();
        } else {
            OpenConsentScreen();
        }
    } else {
        if (record) record->SetGDPRConsentRequired(false);
        ApplyStoredConsent();
        InitAdUnits();
    }
    Sdk().SetVerboseLogging(IsDebugging());
    isInitialized = Sdk().IsInitialized();
    // Reached on both consent paths. Completion therefore tells listeners that the SDK is up, not
    // that the ad units exist: the consent screen may still be open.
    OnInitComplete(isInitialized);
}

// The scene's step, when set, replaces the direct route entirely. On the direct route AdsManager
// passes the ad answer back to this mediator's SetUserConsent. Without a player record nothing is
// passed on, so no answer is made up.
void MediationAdMediator::ApplyStoredConsent() {
    if (applyStoredConsent) {
        applyStoredConsent();
        return;
    }
    Data::UserData* record = PlayerRecord();
    if (!record) return;
    if (AdsManager* ads = AdsManager::Instance()) ads->SetUserConsent(record->CanCollectAdData());
    if (auto* analytics = CustomAnalytics::AnalyticsManager::Instance())
        analytics->SetUserConsent(record->CanCollectAnalyticsData());
}

void MediationAdMediator::OpenConsentScreen() {
    if (openConsentScreen)
        openConsentScreen();
    else
        engine::Debug::LogWarning(
            "MediationAdMediator: consent is needed but no consent screen is set; the stored "
            "consent stays as it is");
}

// Runs its body once per object, so calling it again, for example after the consent screen, cannot
// subscribe the unit handlers twice.
void MediationAdMediator::InitAdUnits() {
    if (hasInitAdUnits) return;
    // Raised before the units are set up, because LoadInterstitial and LoadRewardedAd do nothing
    // while it is false; a load requested during the setup below would be lost.
    hasInitAdUnits = true;
    if (!bannerId.empty()) InitializeBannerAds();
    if (!rewardedId.empty()) InitializeRewardedAds();
    if (!interstitialId.empty()) InitializeInterstitialAds();
    LoadRemoteConfig();
    // Starts the ad clock as if an ad had just ended, so time since the last ad is measured from
    // here and not from zero.
    timeOfLastAd = engine::Time::time();
}

// Fetches nothing from a server: the values are copied from AdsManager's serialized fields.
// Without an AdsManager the mediator keeps the values it already has.
void MediationAdMediator::LoadRemoteConfig() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    adStartLevel = ads->FirstAdLevelOrder();
    adFrequency = ads->FirstAdDelay();
    resetTimerOnRewarded = ads->ResetTimerOnRewarded();
}

// The handlers are attached before the base class goes on with the setup, so a load started there
// has its result heard. The rewarded and banner versions keep the same order.
void MediationAdMediator::InitializeInterstitialAds() {
    auto& events = Sdk().Interstitial;
    Listen(events.OnAdLoadedEvent, &MediationAdMediator::InterstitialOnAdLoadedEvent);
    Listen(events.OnAdLoadFailedEvent, &MediationAdMediator::InterstitialOnAdLoadFailedEvent);
    Listen(events.OnAdDisplayFailedEvent, &MediationAdMediator::InterstitialOnAdDisplayFailedEvent);
    Listen(events.OnAdHiddenEvent, &MediationAdMediator::InterstitialOnAdHiddenEvent);
    AdMediator::InitializeInterstitialAds();
}

void MediationAdMediator::LoadInterstitial() {
    if (hasInitAdUnits && !interstitialId.empty()) Sdk().LoadInterstitial(interstitialId);
}

void MediationAdMediator::InitializeRewardedAds() {
    auto& events = Sdk().Rewarded;
    Listen(events.OnAdLoadedEvent, &MediationAdMediator::RewardedOnAdLoadedEvent);
    Listen(events.OnAdLoadFailedEvent, &MediationAdMediator::RewardedOnAdLoadFailedEvent);
    Listen(events.OnAdDisplayFailedEvent, &MediationAdMediator::RewardedOnAdDisplayFailedEvent);
    Listen(events.OnAdDisplayedEvent, &MediationAdMediator::RewardedOnAdDisplayedEvent);
    Listen(events.OnAdClickedEvent, &MediationAdMediator::RewardedOnAdClickedEvent);
    Listen(events.OnAdHiddenEvent, &MediationAdMediator::RewardedOnAdHiddenEvent);
    Listen(events.OnAdReceivedRewardEvent, &MediationAdMediator::RewardedOnAdReceivedRewardEvent);
    AdMediator::InitializeRewardedAds();
}

void MediationAdMediator::LoadRewardedAd() {
    if (hasInitAdUnits && !rewardedId.empty()) Sdk().LoadRewardedAd(rewardedId);
}

void MediationAdMediator::InitializeBannerAds() {
    auto& events = Sdk().Banner;
    Listen(events.OnAdLoadedEvent, &MediationAdMediator::BannerOnAdLoadedEvent);
    Listen(events.OnAdLoadFailedEvent, &MediationAdMediator::BannerOnAdLoadFailedEvent);
    AdMediator::InitializeBannerAds();
}

// Has no id check of its own; InitAdUnits begins the banner setup only when bannerId is not empty.
// The banner is created first because the calls after it address it by that id.
void MediationAdMediator::LoadBanner() {
    AdMediationSdk& sdk = Sdk();
    sdk.CreateBanner(bannerId, bannerPosition);
    sdk.SetBannerExtraParameter(bannerId, std::string(Adaptive_Banner), "true");
    sdk.SetBannerBackgroundColor(bannerId, bannerBackgroundColour);
}

// Answers through the callback on every path: at once when ads are skipped or none is ready,
// otherwise when the SDK reports the ad hidden or failed to display. A refusal for lack of an ad
// also requests a load, so that a later try can succeed.
void MediationAdMediator::ShowInterstitialAd(InterstitialCallback callback) {
    if (skipAds) {
        if (callback) callback(ShowResult::Finished);
        return;
    }
    // One interstitial at a time: a second request while one is on screen fails at once
    // instead of replacing the pending callback.
    if (isInterstitialAdShowing || !IsUnitReady(AdKind::Interstitial)) {
        if (callback) callback(ShowResult::Failed);
        if (!isInterstitialAdShowing) LoadInterstitial();
        return;
    }
    // The callback and the flag are in place before the SDK is called. A report raised during the
    // call would otherwise find the flag down and be dropped as stale, leaving the caller without
    // an answer.
    onInterstitialVideoComplete = std::move(callback);
    isInterstitialAdShowing = true;
    Sdk().ShowInterstitial(interstitialId);
    InvokeShowAdEvent(VideoAdType::Interstitial);
}

// Follows the interstitial path, with a second callback argument telling whether the reward was
// earned. Skipped and refused shows both pass false.
void MediationAdMediator::ShowRewardedAd(RewardedCallback onCloseCallback) {
    if (skipAds) {
        if (onCloseCallback) onCloseCallback(ShowResult::Finished, false);
        return;
    }
    if (isRewardedAdShowing || !IsUnitReady(AdKind::Rewarded)) {
        if (onCloseCallback) onCloseCallback(ShowResult::Failed, false);
        if (!isRewardedAdShowing) LoadRewardedAd();
        return;
    }
    onRewardedVideoComplete = std::move(onCloseCallback);
    // Cleared for each show, so a reward claimed in an earlier ad cannot be paid again for this
    // one.
    didClaimReward = false;
    isRewardedAdShowing = true;
    Sdk().ShowRewardedAd(rewardedId);
    InvokeShowAdEvent(VideoAdType::Rewarded);
}

void MediationAdMediator::SetBannerAd(bool isVisible) {
    if (bannerId.empty()) return;
    // Only a change of state reaches the SDK. If the banner is up and skipAds has since been
    // turned on, a call with true computes false here and hides it; repeating the call does
    // nothing.
    const bool visible = isVisible && !skipAds;
    if (visible && !isBannerShowing)
        Sdk().ShowBanner(bannerId);
    else if (!visible && isBannerShowing)
        Sdk().HideBanner(bannerId);
    isBannerShowing = visible;
}

void MediationAdMediator::ShowMediationDebugger() {
    if (Sdk().IsInitialized()) Sdk().ShowMediationDebugger();
}

void MediationAdMediator::SetUserConsent(bool hasConsent) {
    Sdk().SetHasUserConsent(hasConsent);
    auto& social = engine::sdk::SocialSdk::Get();
    // Skipped while the social SDK is not running. AnalyticsManager applies the stored ad answer
    // itself once that SDK's start-up has finished.
    if (social.IsInitialized()) social.SetAdvertiserTrackingEnabled(hasConsent);
}

void MediationAdMediator::OnPause(bool /*isPaused*/) {}

// The text is logged from the dispatcher's queue, so it can appear later than the event it
// describes. Without a dispatcher the message is dropped.
void MediationAdMediator::TryLog(std::string log) {
    if (!IsDebugging()) return;
    if (auto* dispatcher = Brightforge::Utils::MainThreadDispatcher::Instance())
        dispatcher->QueueAction([log = std::move(log)] { engine::Debug::Log(log); });
}

void MediationAdMediator::RetryLoad(int& retryAttempt, void (MediationAdMediator::*load)(),
                                    std::string_view kind, const ErrorInfo& error) {
    // Counted before the delay is computed, so the first failure waits 2 s and the second 4 s. The
    // reference is to the ad kind's own counter, so failing interstitials do not slow down
    // rewarded loads.
    ++retryAttempt;
    const float delay = GetRetryDelay(retryAttempt);
    TryLog(std::string(kind) + " failed to load: " + error.message + " (" +
           std::to_string(error.code) + "), retry " + std::to_string(retryAttempt) + " in " +
           std::to_string(delay) + " s");
    StartRoutine(
        Brightforge::Utils::RuntimeUtils::CR_Delay(this, delay, [this, load] { (this->*load)(); }));
}

void MediationAdMediator::InterstitialOnAdLoadedEvent(const std::string& /*adUnitId*/,
                                                      const AdInfo& /*info*/) {
    TryLog("Interstitial loaded");
    // A successful load ends the run of failures; the next failure starts again from the 2 s
    // delay.
    interstitialRetryAttempt = 0;
}

void MediationAdMediator::InterstitialOnAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                          const ErrorInfo& error) {
    RetryLoad(interstitialRetryAttempt, &MediationAdMediator::LoadInterstitial, "Interstitial",
              error);
}

void MediationAdMediator::InterstitialOnAdDisplayFailedEvent(const std::string& /*adUnitId*/,
                                                             const ErrorInfo& error,
                                                             const AdInfo& /*info*/) {
    TryLog("Interstitial failed to display: " + error.message + " (" + std::to_string(error.code) +
           ")");
    if (!isInterstitialAdShowing) return;
    // Lowered before the callback runs, so a callback that asks for another interstitial is not
    // refused as a second one on screen. timeOfLastAd stays unchanged, since no ad was seen.
    isInterstitialAdShowing = false;
    if (auto callback = Take(onInterstitialVideoComplete)) callback(ShowResult::Failed);
    LoadInterstitial();
}

void MediationAdMediator::InterstitialOnAdHiddenEvent(const std::string& /*adUnitId*/,
                                                      const AdInfo& /*info*/) {
    TryLog("Interstitial hidden");
    // A hidden report after a display failure (or with no interstitial on screen) is stale.
    if (!isInterstitialAdShowing) return;
    isInterstitialAdShowing = false;
    timeOfLastAd = engine::Time::time();
    if (auto callback = Take(onInterstitialVideoComplete)) callback(ShowResult::Finished);
    LoadInterstitial();
}

void MediationAdMediator::RewardedOnAdLoadedEvent(const std::string& /*adUnitId*/,
                                                  const AdInfo& /*info*/) {
    TryLog("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
}

void MediationAdMediator::RewardedOnAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                      const ErrorInfo& error) {
    RetryLoad(rewardedRetryAttempt, &MediationAdMediator::LoadRewardedAd, "Rewarded ad", error);
}

void MediationAdMediator::RewardedOnAdDisplayFailedEvent(const std::string& /*adUnitId*/,
                                                         const ErrorInfo& error,
                                                         const AdInfo& /*info*/) {
    TryLog("Rewarded ad failed to display: " + error.message + " (" + std::to_string(error.code) +
           ")");
    if (!isRewardedAdShowing) return;
    isRewardedAdShowing = false;
    didClaimReward = false;
    if (auto callback = Take(onRewardedVideoComplete)) callback(ShowResult::Failed, false);
    LoadRewardedAd();
}

void MediationAdMediator::RewardedOnAdDisplayedEvent(const std::string& /*adUnitId*/,
                                                     const AdInfo& /*info*/) {
    TryLog("Rewarded ad displayed");
}

void MediationAdMediator::RewardedOnAdClickedEvent(const std::string& /*adUnitId*/,
                                                   const AdInfo& /*info*/) {
    TryLog("Rewarded ad clicked");
}

// Settles a rewarded show. The reward report only sets didClaimReward; the caller is told here,
// once the ad has closed: Finished and true if the flag was set, Skipped and false if not.
void MediationAdMediator::RewardedOnAdHiddenEvent(const std::string& /*adUnitId*/,
                                                  const AdInfo& /*info*/) {
    TryLog("Rewarded ad hidden");
    if (!isRewardedAdShowing) return;
    isRewardedAdShowing = false;
    timeOfLastAd = engine::Time::time();
    // Copied and cleared before the callback, because the callback may start another show that
    // uses the same flag.
    const bool rewarded = didClaimReward;
    didClaimReward = false;
    if (auto callback = Take(onRewardedVideoComplete))
        callback(rewarded ? ShowResult::Finished : ShowResult::Skipped, rewarded);
    LoadRewardedAd();
}

void MediationAdMediator::RewardedOnAdReceivedRewardEvent(const std::string& /*adUnitId*/,
                                                          const engine::sdk::Reward& /*reward*/,
                                                          const AdInfo& /*info*/) {
    TryLog("Rewarded ad granted its reward");
    // A reward report with no rewarded ad on screen pays nothing.
    if (isRewardedAdShowing) didClaimReward = true;
}

void MediationAdMediator::BannerOnAdLoadedEvent(const std::string& /*adUnitId*/,
                                                const AdInfo& /*info*/) {
    TryLog("Banner loaded");
    isBannerLoaded = true;
}

// Unlike the video kinds, a failed banner schedules no retry here; only its background changes to
// the failure colour.
void MediationAdMediator::BannerOnAdLoadFailedEvent(const std::string& /*adUnitId*/,
                                                    const ErrorInfo& error) {
    TryLog("Banner failed to load: " + error.message + " (" + std::to_string(error.code) + ")");
    Sdk().SetBannerBackgroundColor(bannerId, bannerFailedBackgroundColour);
}

}  // namespace Orvo::Ads
