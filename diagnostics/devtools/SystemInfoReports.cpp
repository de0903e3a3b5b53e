/*
 * Builds six fixed reports from one snapshot of system facts and formats byte counts for display.
 * BuildReports reads the facts source once and hands the same snapshot to one builder function per
 * report, so the fixed rows agree with each other. The display and battery builders receive a
 * source function instead, which their live rows call when read. Those two functions must
 * therefore stay callable for as long as the reports are in use.
 */
#include "diagnostics/devtools/SystemInfoReports.h"

#include "engine/text/Format.h"

namespace Brightforge::Debugger::Components {
namespace {

using Logging::SystemFacts;
using Row = Report::ReportInfo;

// The trailing blank separates the number from the unit, since GetBytesReadable appends the suffix
// with no gap of its own.
constexpr std::string_view kMemoryFormat = "0.### ";
constexpr std::int64_t kMegabyte = 1048576;

std::string Text(bool value) {
    return value ? "True" : "False";
}

std::string Memory(int megabytes) {
    // The 64-bit constant widens the product: 4096 megabytes make 4294967296 bytes, more than a
    // 32-bit int can hold.
    return SystemInfoReports::GetBytesReadable(megabytes * kMegabyte, kMemoryFormat);
}

Report SystemReport(const SystemFacts& f) {
    return {"System",
            {Row("Operating System:", f.operatingSystem), Row("System language:", f.systemLanguage),
             Row("Device Name:", f.deviceName), Row("Device Type:", f.deviceType),
             Row("Device Model:", f.deviceModel), Row("Processor Type:", f.processorType),
             Row("Processor Frequency:",
                 engine::Format("{0} MHz {1}", f.processorFrequency, f.processorCount)),
             Row("System Memory:", Memory(f.systemMemorySize))}};
}

Report ApplicationReport(const SystemFacts& f) {
    // In "Editor" mode the row shows the mode alone. Otherwise the installer's name follows the
    // mode with no separator between them.
    std::string installer = f.installMode == "Editor" ? "" : f.installerName;
    return {"Application",
            {Row("Product Name:", f.productName), Row("Company Name:", f.companyName),
             Row("Version:", f.version), Row("ID:", f.identifier),
             Row("Installer:", engine::Format("{0}{1}", f.installMode, installer))}};
}

Report EngineReport(const SystemFacts& f) {
    return {"Engine",
            {Row("Engine Version:",
                 f.engineName + " " + f.engineVersion + (f.developmentBuild ? " Debug" : ""))}};
}

Report DisplayReport(std::function<Logging::ScreenFacts()> screen) {
    // The lambda keeps its own copy of `screen`, because the parameter is gone by the time the row
    // is read.
    return {"Display", {Row("Resolution:", Row::Provider([screen] {
                                Logging::ScreenFacts s = screen();
                                return engine::Format("{0} {1}x{2} {3}Hz {4}dpi",
                                                      s.fullScreen ? "Full-Screen" : "Windowed",
                                                      s.width, s.height, s.refreshRate, s.dpi);
                            }))}};
}

Report GraphicsReport(const SystemFacts& f) {
    return {
        "Graphics",
        {Row("Device Vendor:", f.graphicsDeviceVendor), Row("Device Type:", f.graphicsDeviceType),
         Row("Device Name:", f.graphicsDeviceName), Row("Device Version:", f.graphicsDeviceVersion),
         Row("GPU Memory:", Memory(f.graphicsMemorySize)),
         Row("Max Texture Size:", engine::Format("{0} px", f.maxTextureSize)),
         Row("NPOT Support:", f.npotSupport),
         Row("Max Render Textures:", engine::Format("{0}", f.supportedRenderTargetCount)),
         Row("3D Textures:", Text(f.supports3DTextures)),
         Row("Sparse Textures:", Text(f.supportsSparseTextures)),
         Row("Compute Shaders:", Text(f.supportsComputeShaders)),
         Row("Shadows:", Text(f.supportsShadows))}};
}

Report DeviceFeaturesReport(const SystemFacts& f, std::function<Logging::BatteryFacts()> battery) {
    return {"Device Features",
            {Row("Battery:", Row::Provider([battery] {
                     Logging::BatteryFacts b = battery();
                     // The level is scaled from a fraction to a percentage, so 0.5 is shown as
                     // 50%.
                     return engine::Format("({0}) {1}%", b.status, b.level * 100);
                 })),
             Row("Accelerometer:", Text(f.supportsAccelerometer)),
             Row("Gyroscope:", Text(f.supportsGyroscope)),
             Row("Location Services:", Text(f.supportsLocationService)),
             Row("Vibration:", Text(f.supportsVibration))}};
}

}  // namespace

SystemInfoReports::Sources SystemInfoReports::MachineSources() {
    return {[] { return Logging::ReadSystemFacts(); }, Logging::ReadScreen,
            [] { return Logging::ReadBattery(); }};
}

SystemInfoReports::SystemInfoReports(Sources sources) : sources_(std::move(sources)) {}

void SystemInfoReports::BuildReports() {
    // A filled vector doubles as the "already built" flag, so later calls neither read the facts
    // again nor replace the rows.
    if (!reports_.empty()) return;
    SystemFacts facts = sources_.facts();
    reports_ = {SystemReport(facts),   ApplicationReport(facts),
                EngineReport(facts),   DisplayReport(sources_.screen),
                GraphicsReport(facts), DeviceFeaturesReport(facts, sources_.battery)};
}

std::string SystemInfoReports::GetBytesReadable(std::int64_t bytes, std::string_view format) {
    struct Unit {
        int exponent;
        const char* suffix;
    };
    static constexpr Unit kUnits[] = {{60, "EB"}, {50, "PB"}, {40, "TB"},
                                      {30, "GB"}, {20, "MB"}, {10, "KB"}};
    // The magnitude as unsigned, so the most negative count has one too.
    std::uint64_t magnitude =
        bytes < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(bytes) : bytes;
    // The units run from largest to smallest, so the first one the magnitude reaches is the one to
    // use. In another order a large count could stop at too small a unit.
    for (const Unit& unit : kUnits) {
        if (magnitude < (std::uint64_t{1} << unit.exponent)) continue;
        // Shifts to ten bits short of the unit, so that dividing by 1024 brings back the fraction:
        // 5767168 bytes shifted by 10 give 5632, and 5632 / 1024 is 5.5 MB. For KB the count
        // already has that scale. Shifting `bytes` rather than the magnitude keeps the sign.
        std::int64_t shifted = unit.exponent == 10 ? bytes : bytes >> (unit.exponent - 10);
        return engine::ToString(static_cast<double>(shifted) / 1024, format) + unit.suffix;
    }
    // Zero and other counts too small for a unit end here, and the caller's format is not applied
    // to them.
    return engine::ToString(bytes, "0 B");
}

}  // namespace Brightforge::Debugger::Components
