#include "diagnostics/logging/SystemFacts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace Brightforge::Logging {
namespace {

namespace fs = std::filesystem;

std::string Trim(std::string_view text) {
    auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

std::optional<std::string> FirstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) return std::nullopt;
    std::string text = Trim(line);
    if (text.empty()) return std::nullopt;
    return text;
}

// The value of the first "key : value" line of a /proc style file.
std::optional<std::string> Field(const fs::path& path, std::string_view key) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        auto colon = line.find(':');
        if (colon != std::string::npos && Trim(std::string_view(line).substr(0, colon)) == key)
            return Trim(std::string_view(line).substr(colon + 1));
    }
    return std::nullopt;
}

// The leading number of `text` ("16318412 kB" gives 16318412).
std::optional<double> LeadingNumber(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text->c_str(), &end);
    if (end == text->c_str() || !std::isfinite(value)) return std::nullopt;
    return value;
}

int SystemMemoryMB(const FactRoots& roots) {
    if (auto kb = LeadingNumber(Field(roots.proc / "meminfo", "MemTotal")))
        return static_cast<int>(*kb / 1024);
    long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

int ProcessorMHz(const FactRoots& roots) {
    if (auto mhz = LeadingNumber(Field(roots.proc / "cpuinfo", "cpu MHz")))
        return static_cast<int>(std::lround(*mhz));
    auto khz =
        LeadingNumber(FirstLine(roots.sys / "devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"));
    return khz ? static_cast<int>(std::lround(*khz / 1000)) : 0;
}

// "Debian GNU/Linux 12 (bookworm) (Linux 6.1.0 x86_64)", or the kernel's part alone.
std::string OperatingSystem(const FactRoots& roots) {
    utsname names{};
    if (::uname(&names) != 0) return "unknown";
    std::string kernel = std::string(names.sysname) + " " + names.release + " " + names.machine;
    std::string pretty;
    std::ifstream in(roots.etc / "os-release");
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("PRETTY_NAME=")) pretty = Trim(std::string_view(line).substr(12));
    if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"')
        pretty = pretty.substr(1, pretty.size() - 2);
    return pretty.empty() ? kernel : pretty + " (" + kernel + ")";
}

std::string DeviceName() {
    utsname names{};
    return ::uname(&names) == 0 && *names.nodename ? names.nodename : "unknown";
}

std::string PlatformName(engine::RuntimePlatform platform) {
    switch (platform) {
        case engine::RuntimePlatform::LinuxPlayer:
            return "LinuxPlayer";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::IPhonePlayer:
            return "IPhonePlayer";
    }
    return "unknown";
}

std::string ReachabilityName(engine::NetworkReachability reachability) {
    switch (reachability) {
        case engine::NetworkReachability::NotReachable:
            return "NotReachable";
        case engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            return "ReachableViaCarrierDataNetwork";
        case engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            return "ReachableViaLocalAreaNetwork";
    }
    return "unknown";
}

std::string BatteryStatusName(std::string_view status) {
    if (status == "Charging" || status == "Discharging" || status == "Full")
        return std::string(status);
    if (status == "Not charging") return "NotCharging";
    return "Unknown";
}

}  // namespace

std::string SystemLanguage() {
    static const std::map<std::string_view, std::string_view> kLanguages{
        {"af", "Afrikaans"},  {"ar", "Arabic"},        {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},    {"fr", "French"},
        {"he", "Hebrew"},     {"hu", "Hungarian"},     {"id", "Indonesian"}, {"is", "Icelandic"},
        {"it", "Italian"},    {"ja", "Japanese"},      {"ko", "Korean"},     {"lt", "Lithuanian"},
        {"lv", "Latvian"},    {"nb", "Norwegian"},     {"nl", "Dutch"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},        {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sh", "SerboCroatian"}, {"sk", "Slovak"},     {"sl", "Slovenian"},
        {"sv", "Swedish"},    {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"hi", "Hindi"},
    };
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        std::string_view locale(value);
        std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
        if (code == "zh")
            return locale.find("TW") != std::string_view::npos ||
                           locale.find("HK") != std::string_view::npos
                       ? "ChineseTraditional"
                       : "ChineseSimplified";
        auto it = kLanguages.find(code);
        return it == kLanguages.end() ? "Unknown" : std::string(it->second);
    }
    return "Unknown";
}

BatteryFacts ReadBattery(const fs::path& sysRoot) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(sysRoot / "class/power_supply", ec)) {
        if (FirstLine(entry.path() / "type") != "Battery") continue;
        BatteryFacts battery;
        battery.status = BatteryStatusName(FirstLine(entry.path() / "status").value_or(""));
        if (auto capacity = LeadingNumber(FirstLine(entry.path() / "capacity")))
            battery.level = static_cast<float>(std::clamp(*capacity, 0.0, 100.0) / 100.0);
        return battery;
    }
    return {};
}

ScreenFacts ReadScreen() {
    return {};
}

SystemFacts ReadSystemFacts(const FactRoots& roots) {
    using engine::Application;
    SystemFacts facts;
    facts.dataPath = engine::Resources::Root();
    facts.persistentDataPath = Application::persistentDataPath();
    facts.internetReachability = ReachabilityName(Application::internetReachability());
    facts.platform = PlatformName(Application::platform());
    facts.engineVersion = Application::version();
    facts.developmentBuild = Application::isDevelopmentBuild();
    facts.productName = Application::productName();
    facts.companyName = Application::companyName();
    facts.version = Application::version();
    facts.identifier = Application::identifier();

    facts.operatingSystem = OperatingSystem(roots);
    facts.systemLanguage = SystemLanguage();
    facts.deviceName = DeviceName();
    facts.deviceModel =
        FirstLine(roots.sys / "devices/virtual/dmi/id/product_name").value_or("unknown");
    facts.deviceUniqueIdentifier = FirstLine(roots.etc / "machine-id").value_or("unknown");
    facts.processorType = Field(roots.proc / "cpuinfo", "model name").value_or("unknown");
    facts.processorFrequency = ProcessorMHz(roots);
    facts.processorCount = static_cast<int>(std::max(0L, ::sysconf(_SC_NPROCESSORS_ONLN)));
    facts.systemMemorySize = SystemMemoryMB(roots);
    facts.screen = ReadScreen();
    facts.battery = ReadBattery(roots.sys);
    return facts;
}

}  // namespace Brightforge::Logging
