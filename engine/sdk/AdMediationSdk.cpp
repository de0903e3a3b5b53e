/*
 * Simulates an ad SDK inside the engine. Calls that change something are recorded, update the
 * state of a unit or of the SDK, and where an answer is due post a report to a queue that
 * FrameBegin drains. Ad reports end in Deliver, which updates the unit's flags before it raises
 * the event, so listeners already see the new state. Queries without an ad-unit id work on the
 * first unit named of their kind.
 */
#include "engine/sdk/AdMediationSdk.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/sdk/StandInScript.h"

namespace engine::sdk {
namespace {

constexpr std::string_view kHidden = SdkCallLog::kHidden;
// Longest delay accepted from the script, in seconds. The error text in readDelay repeats the
// number, so the two must change together.
constexpr double kMaxDelay = 3600;

// The enumerator's value is the index into units_ and firstUnit_, so a new kind needs larger
// arrays as well.
std::size_t Index(AdKind kind) {
    return static_cast<std::size_t>(kind);
}

std::string_view KindName(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::Banner:
            return "banner";
    }
    // Reached only by a value outside the enumerators; the switch has no default, which lets a
    // compiler warn when a new kind is left out.
    return "unknown";
}

std::string_view ReportName(AdReport report) {
    switch (report) {
        case AdReport::Loaded:
            return "loaded";
        case AdReport::LoadFailed:
            return "load failed";
        case AdReport::Displayed:
            return "displayed";
        case AdReport::DisplayFailed:
            return "display failed";
        case AdReport::Clicked:
            return "clicked";
        case AdReport::ReceivedReward:
            return "reward received";
        case AdReport::Hidden:
            return "hidden";
    }
    return "unknown";
}

// Reads the run's "ads" script members that are present; a member of the wrong type or out of
// range is an error naming it, and keeps its default.
void ReadScript(AdMediationScript& script) {
    const Json section = StandInScript::Section("ads");
    // An absent section is no error: the defaults stay and nothing is logged.
    if (section.is_null()) return;
    const std::string where = StandInScript::Path().string() + ": $.ads";
    if (!section.is_object()) {
        Debug::LogError(where + ": expected an object; built-in defaults used");
        return;
    }
    auto readBool = [&](const char* key, bool& out) {
        if (!section.contains(key)) return;
        if (section[key].is_boolean())
            out = section[key].get<bool>();
        else
            Debug::LogError(where + "." + key + ": expected a boolean; default kept");
    };
    auto readDelay = [&](const char* key, double& out) {
        if (!section.contains(key)) return;
        const Json& v = section[key];
        // The type is tested first, so get<double>() runs only on a number. Both ends of the range
        // are accepted: 0 and 3600 pass, while -1 and 3601 log an error and leave the default in
        // place.
        if (v.is_number() && std::isfinite(v.get<double>()) && v.get<double>() >= 0 &&
            v.get<double>() <= kMaxDelay)
            out = v.get<double>();
        else
            Debug::LogError(where + "." + key +
                            ": expected a number of seconds from 0 to 3600; default kept");
    };
    // Each member is read on its own, so a bad one does not stop the others. The load queues and
    // the show sequences are not read here and change only through Script().
    readBool("consentApplies", script.consentApplies);
    readDelay("initDelay", script.initDelay);
    readDelay("loadDelay", script.loadDelay);
    readBool("fill", script.fill);
    readBool("bannerFill", script.bannerFill);
}

}  // namespace

AdMediationSdk::AdMediationSdk() {
    // Read once at construction; later edits to the script's source have no effect on this object.
    ReadScript(script_);
}

AdMediationSdk& AdMediationSdk::Get() {
    return Engine::Current().GetSubsystem<AdMediationSdk>();
}

void AdMediationSdk::FrameBegin() {
    reports_.DeliverDue();
}

void AdMediationSdk::Trace(std::string_view line) {
    Debug::Log("[AdMediationSdk] frame " + std::to_string(Time::frameCount()) + ": " +
               std::string(line));
}

void AdMediationSdk::SetSdkKey(const std::string& sdkKey) {
    calls_.Record("SetSdkKey", {std::string(kHidden)});
    sdkKey_ = sdkKey;
}

void AdMediationSdk::InitializeSdk() {
    calls_.Record("InitializeSdk");
    // A repeated call is still recorded but posts nothing, so one initialisation raises the event
    // once.
    if (initializing_ || initialized_) return;
    // Both flags stay false here, so a later call can succeed once a key is set.
    if (sdkKey_.empty()) {
        Debug::LogError("[AdMediationSdk] InitializeSdk without an SDK key: not initialised");
        return;
    }
    initializing_ = true;
    // The delay is taken now, but consentApplies is read when the report runs, so a change through
    // Script() in between still counts. The flags change before the event, so a listener finds
    // IsInitialized() true.
    reports_.Post(
        [this] {
            initializing_ = false;
            initialized_ = true;
            SdkConfiguration configuration{script_.consentApplies, true};
            Trace(std::string("initialised; consent applies: ") +
                  ArgText(configuration.consentApplies));
            OnSdkInitializedEvent.Raise(configuration);
        },
        script_.initDelay);
}

void AdMediationSdk::SetVerboseLogging(bool enabled) {
    calls_.Record("SetVerboseLogging", {ArgText(enabled)});
    verboseLogging_ = enabled;
}

void AdMediationSdk::SetHasUserConsent(bool hasConsent) {
    calls_.Record("SetHasUserConsent", {ArgText(hasConsent)});
    hasUserConsent_ = hasConsent;
}

void AdMediationSdk::ShowMediationDebugger() {
    calls_.Record("ShowMediationDebugger");
}

void AdMediationSdk::LoadInterstitial(const std::string& adUnitId) {
    calls_.Record("LoadInterstitial", {std::string(kHidden)});
    Load(AdKind::Interstitial, adUnitId);
}

bool AdMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return IsReady(AdKind::Interstitial, adUnitId);
}

void AdMediationSdk::ShowInterstitial(const std::string& adUnitId) {
    calls_.Record("ShowInterstitial", {std::string(kHidden)});
    Show(AdKind::Interstitial, adUnitId);
}

void AdMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
    calls_.Record("LoadRewardedAd", {std::string(kHidden)});
    Load(AdKind::Rewarded, adUnitId);
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return IsReady(AdKind::Rewarded, adUnitId);
}

bool AdMediationSdk::IsReady(AdKind kind, const std::string& adUnitId) const {
    const auto& units = units_[Index(kind)];
    auto it = units.find(adUnitId);
    return it != units.end() && it->second.ready;
}

void AdMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
    calls_.Record("ShowRewardedAd", {std::string(kHidden)});
    Show(AdKind::Rewarded, adUnitId);
}

void AdMediationSdk::CreateBanner(const std::string& adUnitId, BannerAnchor anchor) {
    calls_.Record("CreateBanner", {std::string(kHidden), std::to_string(static_cast<int>(anchor))});
    // Banners do not go through Load: their outcome comes from bannerFill alone, and NextLoadFills
    // would take an entry from the rewarded queue for them.
    Unit& unit = UnitFor(AdKind::Banner, adUnitId);
    unit.anchor = anchor;
    ++unit.loads;
    // Fixed at the call, so changing the script while the report is pending does not alter this
    // outcome.
    const bool fills = script_.bannerFill;
    reports_.Post(
        [this, adUnitId, fills] {
            Deliver(AdKind::Banner, adUnitId, fills ? AdReport::Loaded : AdReport::LoadFailed);
        },
        script_.loadDelay);
}

void AdMediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                             const std::string& value) {
    calls_.Record("SetBannerExtraParameter", {std::string(kHidden), key, value});
    // UnitFor creates a missing unit, so a parameter set before CreateBanner is kept and later
    // found on the same unit.
    UnitFor(AdKind::Banner, adUnitId).extras[key] = value;
}

void AdMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Color colour) {
    calls_.Record(
        "SetBannerBackgroundColor",
        {std::string(kHidden), std::to_string(colour.r) + "," + std::to_string(colour.g) + "," +
                                   std::to_string(colour.b) + "," + std::to_string(colour.a)});
    UnitFor(AdKind::Banner, adUnitId).background = colour;
}

void AdMediationSdk::ShowBanner(const std::string& adUnitId) {
    calls_.Record("ShowBanner", {std::string(kHidden)});
    Unit& unit = UnitFor(AdKind::Banner, adUnitId);
    // Records what the game asked for, whether or not the banner's load filled.
    unit.showing = true;
    ++unit.shows;
}

void AdMediationSdk::HideBanner(const std::string& adUnitId) {
    calls_.Record("HideBanner", {std::string(kHidden)});
    UnitFor(AdKind::Banner, adUnitId).showing = false;
}

void AdMediationSdk::Emit(AdKind kind, AdReport report) {
    // The id is copied at the call, and the report then takes the same way as a scripted one:
    // emitting Loaded for a full-screen unit also makes it ready.
    std::string adUnitId = firstUnit_[Index(kind)];
    reports_.Post(
        [this, kind, adUnitId = std::move(adUnitId), report] { Deliver(kind, adUnitId, report); });
}

void AdMediationSdk::SetReady(AdKind kind, bool ready) {
    // Changes only the ready flag and raises no event; before a unit of the kind exists it does
    // nothing.
    if (Unit* unit = FindUnit(kind)) unit->ready = ready;
}

bool AdMediationSdk::IsBannerShowing() const {
    const Unit* unit = FindUnit(AdKind::Banner);
    return unit && unit->showing;
}

std::optional<Color> AdMediationSdk::BannerBackground() const {
    const Unit* unit = FindUnit(AdKind::Banner);
    // Empty both when no banner exists and when its colour was never set.
    return unit ? unit->background : std::nullopt;
}

std::optional<BannerAnchor> AdMediationSdk::BannerPosition() const {
    const Unit* unit = FindUnit(AdKind::Banner);
    return unit ? unit->anchor : std::nullopt;
}

std::string AdMediationSdk::BannerExtraParameter(const std::string& key) const {
    const Unit* unit = FindUnit(AdKind::Banner);
    if (!unit) return {};
    auto it = unit->extras.find(key);
    return it == unit->extras.end() ? std::string() : it->second;
}

const std::string& AdMediationSdk::UnitOf(AdKind kind) const {
    return firstUnit_[Index(kind)];
}

int AdMediationSdk::LoadCount(AdKind kind) const {
    const Unit* unit = FindUnit(kind);
    return unit ? unit->loads : 0;
}

int AdMediationSdk::ShowCount(AdKind kind) const {
    const Unit* unit = FindUnit(kind);
    return unit ? unit->shows : 0;
}

// Finds or creates the unit for an id. The first id named of a kind stays in firstUnit_; a second
// id gets its own Unit, reached only by calls that pass that id.
AdMediationSdk::Unit& AdMediationSdk::UnitFor(AdKind kind, const std::string& adUnitId) {
    if (firstUnit_[Index(kind)].empty()) firstUnit_[Index(kind)] = adUnitId;
    return units_[Index(kind)][adUnitId];
}

// Looks up the first unit of the kind and, unlike UnitFor, never creates one, so queries leave the
// maps unchanged. Callers must handle null.
AdMediationSdk::Unit* AdMediationSdk::FindUnit(AdKind kind) {
    auto& units = units_[Index(kind)];
    auto it = units.find(firstUnit_[Index(kind)]);
    return it == units.end() ? nullptr : &it->second;
}

const AdMediationSdk::Unit* AdMediationSdk::FindUnit(AdKind kind) const {
    const auto& units = units_[Index(kind)];
    auto it = units.find(firstUnit_[Index(kind)]);
    return it == units.end() ? nullptr : &it->second;
}

bool AdMediationSdk::NextLoadFills(AdKind kind) {
    std::deque<bool>& scripted =
        kind == AdKind::Interstitial ? script_.interstitialLoads : script_.rewardedLoads;
    // Scripted outcomes are used up one per load. With interstitialLoads {false, true} and fill
    // true, the first load fails, the second fills, and the third and later ones follow fill.
    if (scripted.empty()) return script_.fill;
    bool fills = scripted.front();
    scripted.pop_front();
    return fills;
}

void AdMediationSdk::Load(AdKind kind, const std::string& adUnitId) {
    Unit& unit = UnitFor(kind, adUnitId);
    unit.loading = true;
    ++unit.loads;
    // Drawn at the call, so outcomes follow the order of the loads. A load made while another is
    // pending takes its own entry, is counted and gets its own report.
    const bool fills = NextLoadFills(kind);
    reports_.Post(
        [this, kind, adUnitId, fills] {
            Deliver(kind, adUnitId, fills ? AdReport::Loaded : AdReport::LoadFailed);
        },
        script_.loadDelay);
}

void AdMediationSdk::Show(AdKind kind, const std::string& adUnitId) {
    Unit& unit = UnitFor(kind, adUnitId);
    ++unit.shows;
    // A show of a unit that is not ready still counts in shows, but it is answered with
    // DisplayFailed and the script's show sequence does not run.
    if (!unit.ready) {
        reports_.Post([this, kind, adUnitId] { Deliver(kind, adUnitId, AdReport::DisplayFailed); });
        return;
    }
    // Cleared at the call and not at the Displayed report, so a second show in the same frame
    // finds the unit not ready.
    unit.ready = false;
    unit.showing = true;
    PostShowReport(kind, adUnitId, 0);
}

// Walks the show sequence by posting one report and, once that is delivered, calling itself for
// the next. The default rewarded show delivers Displayed at index 0, ReceivedReward at 1 and
// Hidden at 2; index 3 is past the end and stops the chain. An empty sequence stops at index 0,
// and the unit then stays marked as showing until a report clears it.
void AdMediationSdk::PostShowReport(AdKind kind, std::string adUnitId, std::size_t index) {
    const auto& reports =
        kind == AdKind::Rewarded ? script_.rewardedShow : script_.interstitialShow;
    if (index >= reports.size()) return;
    // Copied into the callback, so a script change before delivery affects only the steps after
    // this one.
    AdReport report = reports[index];
    reports_.Post([this, kind, adUnitId = std::move(adUnitId), index, report] {
        Deliver(kind, adUnitId, report);
        PostShowReport(kind, adUnitId, index + 1);
    });
}

AdMediationSdk::FullscreenEvents& AdMediationSdk::EventsOf(AdKind kind) {
    // Anything but Rewarded gets the interstitial events, so Deliver has to return for banners
    // before it calls this.
    return kind == AdKind::Rewarded ? Rewarded : Interstitial;
}

void AdMediationSdk::Deliver(AdKind kind, const std::string& adUnitId, AdReport report) {
    Unit& unit = UnitFor(kind, adUnitId);
    const AdInfo info{adUnitId, "StandIn"};
    Trace(std::string(KindName(kind)) + " " + std::string(ReportName(report)));
    // Banners raise events only for the two load outcomes. Other reports are traced and dropped,
    // and no flag of the unit changes.
    if (kind == AdKind::Banner) {
        if (report == AdReport::Loaded) Banner.OnAdLoadedEvent.Raise(adUnitId, info);
        if (report == AdReport::LoadFailed)
            Banner.OnAdLoadFailedEvent.Raise(adUnitId, ErrorInfo{204, "No fill"});
        return;
    }
    FullscreenEvents& events = EventsOf(kind);
    switch (report) {
        case AdReport::Loaded:
            // The flags are set before the event because a listener may load or show from inside
            // it; setting them afterwards would overwrite what that call did.
            unit.loading = false;
            unit.ready = true;
            events.OnAdLoadedEvent.Raise(adUnitId, info);
            break;
        case AdReport::LoadFailed:
            // Ready is left alone: a unit filled by an earlier load stays ready when a later load
            // fails.
            unit.loading = false;
            events.OnAdLoadFailedEvent.Raise(adUnitId, ErrorInfo{204, "No fill"});
            break;
        case AdReport::Displayed:
            // No flag changes here, since Show marked the unit as showing when it was called.
            events.OnAdDisplayedEvent.Raise(adUnitId, info);
            break;
        case AdReport::DisplayFailed:
            unit.showing = false;
            events.OnAdDisplayFailedEvent.Raise(adUnitId, ErrorInfo{-23, "Display failed"}, info);
            break;
        case AdReport::Clicked:
            events.OnAdClickedEvent.Raise(adUnitId, info);
            break;
        case AdReport::ReceivedReward:
            // A reward does not end the show; the unit counts as showing until Hidden or
            // DisplayFailed arrives.
            events.OnAdReceivedRewardEvent.Raise(adUnitId, Reward{"reward", 1}, info);
            break;
        case AdReport::Hidden:
            // Ready was cleared by Show, so the unit needs another load before its next show,
            // which a listener can start right here.
            unit.showing = false;
            events.OnAdHiddenEvent.Raise(adUnitId, info);
            break;
    }
}

}  // namespace engine::sdk
