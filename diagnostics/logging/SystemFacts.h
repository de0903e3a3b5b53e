#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Brightforge::Logging {

// Facts about the device and the application for the system reports. The operating system
// supplies what it has (uname, /proc, sysconf, /sys); everything else reads "unknown", 0 or
// false. Enumerations are held by name.

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

struct ScreenFacts {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
    bool fullScreen = false;
    float dpi = 0;
    std::vector<Resolution> resolutions;  // supported resolutions, in the display's order
};

struct BatteryFacts {
    std::string status = "Unknown";  // Unknown, Charging, Discharging, NotCharging, Full
    float level = 0;                 // 0..1
};

struct QualityFacts {
    std::string levelName = "unknown";
    int level = 0;
    std::vector<std::string> levelNames;
    std::string activeColorSpace = "unknown";
    std::string anisotropicFiltering = "unknown";
    int antiAliasing = 0;
    std::string blendWeights = "unknown";
    std::string desiredColorSpace = "unknown";
    float lodBias = 0;
    int masterTextureLimit = 0;
    int maximumLODLevel = 0;
    int maxQueuedFrames = 0;
    int particleRaycastBudget = 0;
    int pixelLightCount = 0;
    int shadowCascades = 0;
    float shadowDistance = 0;
    std::string shadowProjection = "unknown";
    bool softVegetation = false;
    int vSyncCount = 0;
};

struct SystemFacts {
    // The application.
    std::string dataPath;
    std::string persistentDataPath;
    std::string internetReachability;
    std::string platform;
    std::string engineName = "Brightforge engine";
    std::string engineVersion;
    bool developmentBuild = false;
    std::string productName;
    std::string companyName;
    std::string version;
    std::string identifier;
    std::string installMode = "Unknown";
    std::string installerName;

    // The device.
    std::string operatingSystem = "unknown";
    std::string systemLanguage = "Unknown";
    std::string deviceName = "unknown";
    std::string deviceType = "Desktop";
    std::string deviceModel = "unknown";
    std::string deviceUniqueIdentifier = "unknown";
    std::string processorType = "unknown";
    int processorFrequency = 0;  // MHz
    int processorCount = 0;
    int systemMemorySize = 0;  // MB
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
    bool supportsVibration = false;

    // Graphics (a headless run has no graphics device).
    int graphicsDeviceID = 0;
    std::string graphicsDeviceName = "unknown";
    std::string graphicsDeviceVendor = "unknown";
    int graphicsDeviceVendorID = 0;
    std::string graphicsDeviceVersion = "unknown";
    std::string graphicsDeviceType = "unknown";
    int graphicsMemorySize = 0;  // MB
    int graphicsShaderLevel = 0;
    std::string npotSupport = "unknown";
    int supportedRenderTargetCount = 0;
    int maxTextureSize = 0;
    bool supports3DTextures = false;
    bool supportsComputeShaders = false;
    bool supportsInstancing = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;

    QualityFacts quality;
    ScreenFacts screen;
    BatteryFacts battery;
};

// Where the operating system's facts are read from (other roots serve tests).
struct FactRoots {
    std::filesystem::path proc = "/proc";
    std::filesystem::path sys = "/sys";
    std::filesystem::path etc = "/etc";
};

SystemFacts ReadSystemFacts(const FactRoots& roots = {});
// The first battery among the power supplies, or an unknown one.
BatteryFacts ReadBattery(const std::filesystem::path& sysRoot = "/sys");
// The headless build has no display.
ScreenFacts ReadScreen();
// The language named by LC_ALL, LC_MESSAGES or LANG ("de_DE.UTF-8" gives "German").
std::string SystemLanguage();

}  // namespace Brightforge::Logging
