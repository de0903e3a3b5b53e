/*
 * Filters plain messages and warnings by build type and by the level read from the Core singleton
 * on each call, and forwards the rest directly.
 */
#include "diagnostics/logging/DebugUtils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/singletons/Core.h"

namespace Brightforge::Logging {
namespace {

::DebugLevel CurrentLevel() {
    const Core* core = Core::Instance();
    // Without a Core instance the level counts as None, which silences plain messages and
    // warnings.
    return core ? core->DebugLevel() : ::DebugLevel::None;
}

}  // namespace

bool DebugUtils::CanLog() {
    return engine::Application::isDevelopmentBuild();
}

void DebugUtils::Log(std::string_view message) {
    if (CanLog() && CurrentLevel() == ::DebugLevel::All) engine::Debug::Log(message);
}

void DebugUtils::LogWarning(std::string_view message) {
    ::DebugLevel level = CurrentLevel();
    // Levels are matched by name, not by order, so a new level passes nothing until it is listed
    // here.
    if (CanLog() && (level == ::DebugLevel::WarningsAndErrors || level == ::DebugLevel::All))
        engine::Debug::LogWarning(message);
}

void DebugUtils::LogError(std::string_view message) {
    engine::Debug::LogError(message);
}

void DebugUtils::LogException(const std::exception& exception) {
    engine::Debug::LogException(exception);
}

}  // namespace Brightforge::Logging
