/*
 * Checks how system facts are read, by pointing ReadSystemFacts at made-up proc, sys and etc trees
 * in a temporary folder, once filled and once absent. The language test works on the process
 * environment instead and puts LANG back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "LogTestSupport.h"
#include "diagnostics/logging/SystemFacts.h"

namespace Brightforge::Logging {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Creates the missing parent folders first, because an ofstream does not create them and would
// fail silently.
void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

TEST(SystemFacts, ReadFromTheOperatingSystemsFiles) {
    TempDir dir;
    FactRoots roots{dir.Path() / "proc", dir.Path() / "sys", dir.Path() / "etc"};
    Write(roots.proc / "meminfo", "MemTotal:       16318412 kB\nMemFree:  1 kB\n");
    Write(roots.proc / "cpuinfo",
          "processor\t: 0\nmodel name\t: Test CPU @ 2.90GHz\ncpu MHz\t\t: 2899.998\n"
          "processor\t: 1\nmodel name\t: Test CPU @ 2.90GHz\n");
    // The mains adapter is a power supply too; the type file tells it from the battery, whose
    // status and capacity are wanted.
    Write(roots.sys / "class/power_supply/AC/type", "Mains\n");
    Write(roots.sys / "class/power_supply/BAT0/type", "Battery\n");
    Write(roots.sys / "class/power_supply/BAT0/status", "Not charging\n");
    Write(roots.sys / "class/power_supply/BAT0/capacity", "87\n");
    Write(roots.sys / "devices/virtual/dmi/id/product_name", "Test Laptop 14\n");
    Write(roots.etc / "machine-id", "0123456789abcdef0123456789abcdef\n");
    Write(roots.etc / "os-release", "NAME=\"Test\"\nPRETTY_NAME=\"Test Linux 3\"\n");

    SystemFacts facts = ReadSystemFacts(roots);
    // 16318412 kB / 1024 is 15935.9 MB, cut to 15935.
    EXPECT_EQ(facts.systemMemorySize, 15935);
    EXPECT_EQ(facts.processorType, "Test CPU @ 2.90GHz");
    // A whole number of MHz: cutting off 2899.998 would give 2899.
    EXPECT_EQ(facts.processorFrequency, 2900);
    EXPECT_GT(facts.processorCount, 0);
    // The blank in "Not charging" goes and the second word gets a capital; capacity 87 becomes the
    // fraction 0.87.
    EXPECT_EQ(facts.battery.status, "NotCharging");
    EXPECT_FLOAT_EQ(facts.battery.level, 0.87f);
    EXPECT_EQ(facts.deviceModel, "Test Laptop 14");
    EXPECT_EQ(facts.deviceUniqueIdentifier, "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(facts.operatingSystem.starts_with("Test Linux 3 (")) << facts.operatingSystem;
    EXPECT_EQ(facts.graphicsDeviceName, "unknown");
}

TEST(SystemFacts, WhatTheSystemDoesNotTellReadsUnknown) {
    TempDir dir;
    // None of these folders is created, so every file lookup fails and the defaults show.
    FactRoots roots{dir.Path() / "proc", dir.Path() / "sys", dir.Path() / "etc"};
    SystemFacts facts = ReadSystemFacts(roots);
    EXPECT_EQ(facts.processorType, "unknown");
    EXPECT_EQ(facts.processorFrequency, 0);
    EXPECT_EQ(facts.deviceModel, "unknown");
    EXPECT_EQ(facts.deviceUniqueIdentifier, "unknown");
    EXPECT_EQ(facts.battery.status, "Unknown");
    EXPECT_EQ(facts.battery.level, 0.0f);
    EXPECT_GT(facts.systemMemorySize, 0);  // from sysconf
}

TEST(SystemFacts, LanguageFromTheLocale) {
    const char* saved = std::getenv("LANG");
    // Copied because the setenv calls below may invalidate the pointer that getenv returned.
    std::string before = saved ? saved : "";
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    struct Case {
        const char* lang;
        const char* language;
    };
    // LC_ALL and LC_MESSAGES outrank LANG by convention, so they are cleared first. The territory
    // matters for Chinese only: TW gives traditional and CN simplified, while pt_BR is plain
    // Portuguese.
    for (const Case& c :
         {Case{"de_DE.UTF-8", "German"}, Case{"pt_BR", "Portuguese"},
          Case{"zh_TW.UTF-8", "ChineseTraditional"}, Case{"zh_CN.UTF-8", "ChineseSimplified"},
          Case{"C.UTF-8", "Unknown"}, Case{"", "Unknown"}}) {
        ::setenv("LANG", c.lang, 1);
        EXPECT_EQ(SystemLanguage(), c.language) << c.lang;
    }
    // An unset variable is not the same as an empty one, so it is removed again instead of being
    // set to "".
    if (saved)
        ::setenv("LANG", before.c_str(), 1);
    else
        ::unsetenv("LANG");
}

}  // namespace
}  // namespace Brightforge::Logging
