#include "diagnostics/logging/LogSystemInfo.h"

#include <spawn.h>

#include <system_error>

#include "diagnostics/logging/MessageTemplate.h"

extern char** environ;

namespace Brightforge::Logging {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDiagnosticsProgram = "dxdiag";
constexpr std::string_view kWindowsDesktopPlayer = "WindowsPlayer";

// A heading at the margin and its lines indented by four blanks, each ended by CR LF.
void Section(std::string& out, std::string_view heading,
             std::initializer_list<std::string_view> lines) {
    out += heading;
    out += "\r\n";
    for (std::string_view line : lines) {
        out += "    ";
        out += line;
        out += "\r\n";
    }
}

std::string BuildFixedTemplate() {
    std::string t = "=== Engine System Information ===\r\n";
    Section(t, "Application",
            {"dataPath: {dataPath}", "internetReachability: {internetReachability}",
             "persistentDataPath: {persistentDataPath}", "platform: {platform}",
             "engineVersion: {engineVersion}"});
    Section(t, "SystemInfo",
            {"deviceModel: {deviceModel}",
             "deviceName: {deviceName}",
             "deviceType: {deviceType}",
             "deviceUniqueIdentifier: {deviceUniqueIdentifier}",
             "graphicsDeviceID: {graphicsDeviceID}",
             "graphicsDeviceName: {graphicsDeviceName}",
             "graphicsDeviceVendor: {graphicsDeviceVendor}",
             "graphicsDeviceVendorID: {graphicsDeviceVendorID}",
             "graphicsDeviceVersion: {graphicsDeviceVersion}",
             "graphicsMemorySize: {graphicsMemorySize}",
             "graphicsShaderLevel: {graphicsShaderLevel}",
             "npotSupport: {npotSupport}",
             "operatingSystem: {operatingSystem}",
             "processorCount: {processorCount}",
             "processorType: {processorType}",
             "supportedRenderTargetCount: {supportedRenderTargetCount}",
             "supports3DTextures: {supports3DTextures}",
             "supportsAccelerometer: {supportsAccelerometer}",
             "supportsComputeShaders: {supportsComputeShaders}",
             "supportsGyroscope: {supportsGyroscope}",
             "supportsInstancing: {supportsInstancing}",
             "supportsLocationService: {supportsLocationService}",
             "supportsShadows: {supportsShadows}",
             "supportsVibration: {supportsVibration}",
             "systemMemorySize: {systemMemorySize}"});
    Section(t, "QualitySettings",
            {"Current quality level: {qualityLevel}", "Quality level names: {qualityLevels}",
             "activeColorSpace: {activeColorSpace}", "anisotropicFiltering: {anisotropicFiltering}",
             "antiAliasing: {antiAliasing}", "blendWeights: {blendWeights}",
             "desiredColorSpace: {desiredColorSpace}", "lodBias: {lodBias}",
             "masterTextureLimit: {masterTextureLimit}", "maximumLODLevel: {maximumLODLevel}",
             "maxQueuedFrames: {maxQueuedFrames}", "particleRaycastBudget: {particleRaycastBudget}",
             "pixelLightCount: {pixelLightCount}", "shadowCascades: {shadowCascades}",
             "shadowDistance: {shadowDistance}", "shadowProjection: {shadowProjection}",
             "softVegetation: {softVegetation}", "vSyncCount: {vSyncCount}"});
    Section(t, "Screen",
            {"currentResolution: {resolutionX} x {resolutionY}", "refreshRate: {refreshRate} hz",
             "fullScreen: {fullScreen}"});
    Section(t, "Resolutions", {});
    return t;
}

// Enumerations are written by name, without quotes.
LogValue Name(const std::string& name) {
    return LogName{name};
}

LogValue Names(const std::vector<std::string>& names) {
    LogValue::Sequence items(names.begin(), names.end());
    return items;
}

}  // namespace

LogSystemInfo::LogSystemInfo(ILogger& logger, fs::path reportsPath, FactsSource facts)
    : logger_(logger), reportsPath_(std::move(reportsPath)), facts_(std::move(facts)) {}

const std::string& LogSystemInfo::msgTemplate() {
    static const std::string fixed = BuildFixedTemplate();
    return fixed;
}

std::string LogSystemInfo::Template(std::size_t resolutionCount) {
    std::string t = msgTemplate();
    for (std::size_t i = 0; i < resolutionCount; ++i) {
        std::string n = std::to_string(i);
        if (i) t += "\r\n";
        t += "[{ResolutionIndex" + n + "}] {resolutionWidth" + n + "} x {resolutionHeight" + n +
             "} ({resolutionRefreshRate" + n + "} hz)";
    }
    return t;
}

std::vector<LogValue> LogSystemInfo::Values(const SystemFacts& f) {
    const QualityFacts& q = f.quality;
    std::vector<LogValue> values{f.dataPath,
                                 Name(f.internetReachability),
                                 f.persistentDataPath,
                                 Name(f.platform),
                                 f.engineVersion,
                                 f.deviceModel,
                                 f.deviceName,
                                 Name(f.deviceType),
                                 f.deviceUniqueIdentifier,
                                 f.graphicsDeviceID,
                                 f.graphicsDeviceName,
                                 f.graphicsDeviceVendor,
                                 f.graphicsDeviceVendorID,
                                 f.graphicsDeviceVersion,
                                 f.graphicsMemorySize,
                                 f.graphicsShaderLevel,
                                 Name(f.npotSupport),
                                 f.operatingSystem,
                                 f.processorCount,
                                 f.processorType,
                                 f.supportedRenderTargetCount,
                                 f.supports3DTextures,
                                 f.supportsAccelerometer,
                                 f.supportsComputeShaders,
                                 f.supportsGyroscope,
                                 f.supportsInstancing,
                                 f.supportsLocationService,
                                 f.supportsShadows,
                                 f.supportsVibration,
                                 f.systemMemorySize,
                                 q.levelName + " (" + std::to_string(q.level) + ")",
                                 Names(q.levelNames),
                                 Name(q.activeColorSpace),
                                 Name(q.anisotropicFiltering),
                                 q.antiAliasing,
                                 Name(q.blendWeights),
                                 Name(q.desiredColorSpace),
                                 q.lodBias,
                                 q.masterTextureLimit,
                                 q.maximumLODLevel,
                                 q.maxQueuedFrames,
                                 q.particleRaycastBudget,
                                 q.pixelLightCount,
                                 q.shadowCascades,
                                 q.shadowDistance,
                                 Name(q.shadowProjection),
                                 q.softVegetation,
                                 q.vSyncCount,
                                 f.screen.width,
                                 f.screen.height,
                                 f.screen.refreshRate,
                                 f.screen.fullScreen};
    for (std::size_t i = 0; i < f.screen.resolutions.size(); ++i) {
        const Resolution& r = f.screen.resolutions[i];
        values.insert(values.end(), {LogValue(i), r.width, r.height, r.refreshRate});
    }
    return values;
}

void LogSystemInfo::Output() {
    CreateReportsFolder();
    try {
        SystemFacts facts = facts_();
        if (facts.platform == kWindowsDesktopPlayer) RunDiagnosticsProgram();
        logger_.LogInfo(Template(facts.screen.resolutions.size()), Values(facts));
    } catch (...) {
        logger_.LogError(std::current_exception(), "Failed to get engine system info");
    }
}

void LogSystemInfo::CreateReportsFolder() {
    try {
        if (fs::exists(reportsPath_)) return;
        logger_.LogInfo("Creating directory {SystemReportsDirectoryPath}",
                        LogArgs(reportsPath_.string()));
        fs::create_directory(reportsPath_);  // inside an existing run folder only
    } catch (...) {
        logger_.LogError(std::current_exception(), "Failed to create system reports path.");
    }
}

// The program's output path is one argument of its own: no shell sees it.
void LogSystemInfo::RunDiagnosticsProgram() {
    std::string output = (reportsPath_ / "dxdiag.txt").string();
    logger_.LogInfo("Saving dxdiag output to " + EscapeTemplateText(output));
    try {
        std::string program(kDiagnosticsProgram), flag = "/t";
        char* argv[] = {program.data(), flag.data(), output.data(), nullptr};
        pid_t pid = 0;
        if (int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ))
            throw std::system_error(error, std::system_category(), "Cannot start " + program);
    } catch (...) {
        logger_.LogError(std::current_exception(), "Failed to run dxdiag");
    }
}

}  // namespace Brightforge::Logging
