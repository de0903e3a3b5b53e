#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subsystem.h"
#include "engine/math/Color.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SdkReportQueue.h"

namespace engine::sdk {

// Screen anchors of a banner.
enum class BannerAnchor {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8
};

// The initialisation report.
struct SdkConfiguration {
    bool consentApplies = false;
    bool isSuccessfullyInitialized = true;
};

struct AdInfo {
    std::string adUnitIdentifier;
    std::string networkName;
};

struct ErrorInfo {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string label;
    int amount = 0;
};

enum class AdKind { Interstitial, Rewarded, Banner };

// The reports a full-screen ad unit can give.
enum class AdReport {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    ReceivedReward,
    Hidden
};

// How the stand-in answers. Tests change it through `Script()`; a run reads it from
// "StandIns.json" in the data folder (the member "ads", see StandInScript.h).
struct AdMediationScript {
    bool consentApplies = false;
    // Seconds of unscaled time from InitializeSdk to the initialisation report.
    double initDelay = 0.25;
    // Seconds of unscaled time from a load to its report.
    double loadDelay = 0.5;
    // Whether loads fill, once the scripted outcomes below are used up.
    bool fill = true;
    std::deque<bool> interstitialLoads;
    std::deque<bool> rewardedLoads;
    bool bannerFill = true;
    // The reports of a show, one frame apart, in this order. Empty: the show reports nothing
    // and the test emits the reports itself.
    std::vector<AdReport> interstitialShow = {AdReport::Displayed, AdReport::Hidden};
    std::vector<AdReport> rewardedShow = {AdReport::Displayed, AdReport::ReceivedReward,
                                          AdReport::Hidden};
};

// Stand-in for the ad-mediation SDK. Units are named by their ad-unit id; a full-screen unit
// is ready after a load that filled and stops being ready when it is shown. Every report runs
// on the main thread at the start of a later frame. Every call is kept in `Calls()`; the SDK
// key and ad-unit ids are kept hidden there and never logged. Lifecycle reports are written
// to the engine log behind "[AdMediationSdk] ".
class AdMediationSdk : public Subsystem {
public:
    template <typename... Args>
    using Report = Event<const std::string& /*adUnitId*/, Args...>;

    struct FullscreenEvents {
        Report<const AdInfo&> OnAdLoadedEvent;
        Report<const ErrorInfo&> OnAdLoadFailedEvent;
        Report<const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        Report<const AdInfo&> OnAdDisplayedEvent;
        Report<const AdInfo&> OnAdClickedEvent;
        Report<const AdInfo&> OnAdHiddenEvent;
        Report<const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    };
    struct BannerEvents {
        Report<const AdInfo&> OnAdLoadedEvent;
        Report<const ErrorInfo&> OnAdLoadFailedEvent;
    };

    AdMediationSdk();
    // The running engine's stand-in.
    static AdMediationSdk& Get();

    Event<const SdkConfiguration&> OnSdkInitializedEvent;
    FullscreenEvents Interstitial;
    FullscreenEvents Rewarded;
    BannerEvents Banner;

    // The SDK's interface.
    void SetSdkKey(const std::string& sdkKey);
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    void SetVerboseLogging(bool enabled);
    void SetHasUserConsent(bool hasConsent);
    void ShowMediationDebugger();
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);
    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);
    void CreateBanner(const std::string& adUnitId, BannerAnchor anchor);
    void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                 const std::string& value);
    void SetBannerBackgroundColor(const std::string& adUnitId, Color colour);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);

    // Scripting and queries (tests and runs).
    AdMediationScript& Script() { return script_; }
    // Reports `report` for the unit of `kind` created or loaded first, at the next frame.
    void Emit(AdKind kind, AdReport report);
    // Makes the unit of `kind` ready or not at once, as a load or an expiry would.
    void SetReady(AdKind kind, bool ready);
    const std::string& SdkKey() const { return sdkKey_; }
    bool HasUserConsent() const { return hasUserConsent_; }
    bool VerboseLogging() const { return verboseLogging_; }
    bool IsBannerShowing() const;
    std::optional<Color> BannerBackground() const;
    std::optional<BannerAnchor> BannerPosition() const;
    // The banner's extra parameter `key`; empty when not set.
    std::string BannerExtraParameter(const std::string& key) const;
    // The ad-unit id of `kind`; empty before the game named one.
    const std::string& UnitOf(AdKind kind) const;
    int LoadCount(AdKind kind) const;
    int ShowCount(AdKind kind) const;
    const SdkCallLog& Calls() const { return calls_; }
    std::size_t PendingReports() const { return reports_.Pending(); }

    void FrameBegin() override;

private:
    struct Unit {
        bool ready = false;
        bool loading = false;
        bool showing = false;
        int loads = 0;
        int shows = 0;
        std::optional<BannerAnchor> anchor;
        std::optional<Color> background;
        std::map<std::string, std::string, std::less<>> extras;
    };

    bool IsReady(AdKind kind, const std::string& adUnitId) const;
    Unit& UnitFor(AdKind kind, const std::string& adUnitId);
    Unit* FindUnit(AdKind kind);
    const Unit* FindUnit(AdKind kind) const;
    void Load(AdKind kind, const std::string& adUnitId);
    void Show(AdKind kind, const std::string& adUnitId);
    void PostShowReport(AdKind kind, std::string adUnitId, std::size_t index);
    void Deliver(AdKind kind, const std::string& adUnitId, AdReport report);
    bool NextLoadFills(AdKind kind);
    FullscreenEvents& EventsOf(AdKind kind);
    static void Trace(std::string_view line);

    AdMediationScript script_;
    SdkCallLog calls_;
    SdkReportQueue reports_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    bool verboseLogging_ = false;
    bool hasUserConsent_ = false;
    // Per kind, by ad-unit id; the first unit named of each kind is the one `Emit` reports for.
    std::map<std::string, Unit, std::less<>> units_[3];
    std::string firstUnit_[3];
};

}  // namespace engine::sdk
