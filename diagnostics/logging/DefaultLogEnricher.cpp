/*
 * Looks up the user and host names at construction and stamps them on log events, and enters the
 * enricher in the type catalogue during static initialisation.
 */
#include "diagnostics/logging/DefaultLogEnricher.h"

#include <pwd.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "diagnostics/logging/LogMarkers.h"

namespace Brightforge::Logging {
namespace {

constexpr const char* kUnknown = "unknown";

// Tries the user database for the effective user, then the USER variable, then settles for
// "unknown". An empty variable counts as unset.
std::string ReadUserName() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user with no entry gives a zero result and a null `found`, so both are tested.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_name)
        return found->pw_name;
    const char* user = std::getenv("USER");
    return user && *user ? user : kUnknown;
}

std::string ReadMachineName() {
    char name[HOST_NAME_MAX + 1] = {};
    // Holding back the last byte of the zeroed array keeps the name terminated even if it is cut
    // short.
    if (::gethostname(name, sizeof name - 1) != 0 || !*name) return kUnknown;
    return name;
}

}  // namespace

DefaultLogEnricher::DefaultLogEnricher()
    : userName_(ReadUserName()), machineName_(ReadMachineName()) {}

void DefaultLogEnricher::Enrich(LogEvent& event) {
    event.AddPropertyIfAbsent("UserName", userName_);
    event.AddPropertyIfAbsent("MachineName", machineName_);
}

}  // namespace Brightforge::Logging

// Named so the library's link options can keep this registration in every program.
extern "C" const bool bf_catalogued_DefaultLogEnricher =
    Brightforge::Logging::TypeCatalogue::Instance()
        .Register<Brightforge::Logging::DefaultLogEnricher>(
            "DefaultLogEnricher", std::string(Brightforge::Logging::kLoggingModule))
        .With<Brightforge::Logging::LogEnricherAttribute>()
        .Implements<Brightforge::Logging::LogEnricher>();
