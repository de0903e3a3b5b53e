/*
 * Sends log calls to one of two plain outputs, a stream or the engine log, and leaves the
 * accompanying values unused. The stream logger funnels every level through Line, which puts the
 * text together and writes it. The engine logger has no state and forwards each call directly.
 */
#include "diagnostics/logging/DebugLogger.h"

#include <string>

#include "diagnostics/logging/Exceptions.h"
#include "engine/core/Log.h"

namespace Brightforge::Logging {

void DebugLogger::Line(std::string_view prefix, std::string_view message, std::string_view second) {
    std::string text(prefix);
    text += message;
    text += '\n';
    // A null exception has an empty text, so it adds no blank second line.
    if (!second.empty()) {
        text += second;
        text += '\n';
    }
    // The text is complete before the lock is taken, so the lock covers just the write and
    // messages from several threads do not mix within this logger.
    std::lock_guard lock(lock_);
    out_ << text << std::flush;
}

void DebugLogger::LogError(std::string_view message, std::span<const LogValue>) {
    Line("[Error]: ", message);
}

void DebugLogger::LogError(std::exception_ptr ex, std::string_view message,
                           std::span<const LogValue>) {
    Line("[Error]: ", message, ExceptionText(ex));
}

void DebugLogger::LogInfo(std::string_view message, std::span<const LogValue>) {
    Line("", message);
}

void DebugLogger::LogWarning(std::string_view message, std::span<const LogValue>) {
    Line("[Warning]: ", message);
}

void DebugLogger::LogVerbose(std::string_view message, std::span<const LogValue>) {
    Line("", message);
}

void EngineConsoleLogger::LogError(std::string_view message, std::span<const LogValue>) {
    engine::Debug::LogError(message);
}

void EngineConsoleLogger::LogError(std::exception_ptr ex, std::string_view message,
                                   std::span<const LogValue>) {
    engine::Debug::LogError(std::string(message) + "\r\nException:\r\n" + ExceptionText(ex));
}

void EngineConsoleLogger::LogInfo(std::string_view message, std::span<const LogValue>) {
    engine::Debug::Log(message);
}

void EngineConsoleLogger::LogWarning(std::string_view message, std::span<const LogValue>) {
    engine::Debug::LogWarning(message);
}

void EngineConsoleLogger::LogVerbose(std::string_view message, std::span<const LogValue>) {
    engine::Debug::Log(message);
}

}  // namespace Brightforge::Logging
