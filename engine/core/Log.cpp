#include "engine/core/Log.h"

#include <execinfo.h>

#include <cxxabi.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

std::atomic<Debug::Echo> g_echo{Debug::Echo::Off};
std::thread::id g_mainThread = std::this_thread::get_id();

struct Queued {
    std::string condition, stackTrace;
    LogType type;
};
std::mutex g_queueMutex;
std::deque<Queued> g_queue;

// "frame\n" lines of the caller's stack, innermost first, without the log's own frames.
std::string CaptureStackTrace() {
    void* frames[24];
    int count = backtrace(frames, 24);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 3; i < count && symbols; ++i) {
        std::string line = symbols[i];
        auto open = line.find('('), plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && demangled) line = demangled;
            std::free(demangled);
        }
        text += line;
        text += '\n';
    }
    std::free(symbols);
    return text;
}

void EchoToConsole(LogType type, std::string_view message) {
    Debug::Echo level = g_echo.load();
    if (level == Debug::Echo::Off) return;
    bool important = type != LogType::Log;
    if (level == Debug::Echo::Warnings && !important) return;
    std::fprintf(stderr, "%.*s%.*s\n", important ? static_cast<int>(ToString(type).size()) : 0,
                 ToString(type).data(), static_cast<int>(message.size()), message.data());
}

}  // namespace

std::string_view ToString(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error: ";
        case LogType::Assert:
            return "Assert: ";
        case LogType::Warning:
            return "Warning: ";
        case LogType::Log:
            return "";
        case LogType::Exception:
            return "Exception: ";
    }
    return "";
}

void Debug::Write(LogType type, std::string_view message) {
    std::string condition(message);
    std::string stack = CaptureStackTrace();
    EchoToConsole(type, message);
    messageReceivedThreaded.Raise(condition, stack, type);
    if (IsMainThread()) {
        messageReceived.Raise(condition, stack, type);
    } else {
        std::lock_guard lock(g_queueMutex);
        g_queue.push_back({std::move(condition), std::move(stack), type});
    }
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}
void Debug::LogAssertion(std::string_view message) {
    Write(LogType::Assert, message);
}
void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}
void Debug::LogException(const std::exception& e) {
    Write(LogType::Exception, e.what());
}

void Debug::ReportUnhandled(std::exception_ptr error, std::string_view what) {
    std::string text(what);
    LogException(text);
    unhandledException.Raise(error, text);
}

void Debug::Verbose(std::string_view message) {
    if (g_echo.load() == Echo::Verbose)
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void Debug::SetEcho(Echo level) {
    g_echo = level;
}
Debug::Echo Debug::GetEcho() {
    return g_echo.load();
}

void Debug::DeliverQueued() {
    std::deque<Queued> pending;
    {
        std::lock_guard lock(g_queueMutex);
        pending.swap(g_queue);
    }
    for (auto& m : pending)
        messageReceived.Raise(m.condition, m.stackTrace, m.type);
}

bool Debug::IsMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}
void Debug::MarkMainThread() {
    g_mainThread = std::this_thread::get_id();
}

}  // namespace engine
