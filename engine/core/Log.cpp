/*
 * Sends each log message to the console and to subscribers. Write captures the stack, echoes to
 * stderr, raises the threaded event on the calling thread, then raises the main-thread event
 * directly or queues the message. DeliverQueued, meant for the main thread, later raises that
 * event for queued messages. The echo level is atomic and the queue has a mutex, since any thread
 * may log.
 */
#include "engine/core/Log.h"

#include <execinfo.h>

#include <cxxabi.h>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::atomic<Debug::Echo> g_echo{Debug::Echo::Off};
// Starts as the thread that runs static initialisation, until MarkMainThread replaces it.
std::thread::id g_mainThread = std::this_thread::get_id();

struct Queued {
    std::string condition;
    StackTrace stackTrace;
    LogType type;
};
std::mutex g_queueMutex;
std::vector<Queued> g_queue;
std::vector<Queued> g_delivering;  // main thread: the batch DeliverQueued works on

void EchoToConsole(LogType type, std::string_view message) {
    Debug::Echo level = g_echo.load();
    if (level == Debug::Echo::Off) return;
    bool important = type != LogType::Log;
    if (level == Debug::Echo::Warnings && !important) return;
    // The precision arguments bound both texts, since a string_view need not end in a zero byte. A
    // precision of 0 drops the prefix for plain messages.
    std::fprintf(stderr, "%.*s%.*s\n", important ? static_cast<int>(ToString(type).size()) : 0,
                 ToString(type).data(), static_cast<int>(message.size()), message.data());
}

}  // namespace

// Records only raw frame addresses, leaving the costly symbol lookup to the first Text call.
StackTrace StackTrace::Capture() {
    StackTrace trace;
    trace.count_ = backtrace(trace.frames_, kMaxFrames);
    return trace;
}

// Leaves out the log's own frames (Capture, Write and the Log* call).
const std::string& StackTrace::Text() const {
    if (built_) return text_;
    built_ = true;
    char** symbols = backtrace_symbols(frames_, count_);
    // Skipping three frames relies on Log* calling Write and Write calling Capture directly.
    // Another layer between them would show up in the trace.
    for (int i = 3; i < count_ && symbols; ++i) {
        std::string line = symbols[i];
        auto open = line.find('('), plus = line.find('+', open);
        // Takes the name between '(' and '+': "app(_Z3Foov+0x1f)" gives "_Z3Foov", shown as
        // "Foo()". With no name there, or one that can't be demangled, the raw line is kept.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && demangled) line = demangled;
            std::free(demangled);
        }
        text_ += line;
        text_ += '\n';
    }
    // backtrace_symbols returns one allocated block, so only the array itself is freed.
    std::free(symbols);
    return text_;
}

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
    StackTrace stack = StackTrace::Capture();
    EchoToConsole(type, message);
    messageReceivedThreaded.Raise(condition, stack, type);
    if (IsMainThread()) {
        messageReceived.Raise(condition, stack, type);
    } else {
        std::lock_guard lock(g_queueMutex);
        // The moves come last because the threaded event above still reads both objects.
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
    {
        std::lock_guard lock(g_queueMutex);
        if (g_queue.empty()) return;
        // Only the swap happens under the lock. Handlers run after it is released, so other
        // threads can keep queueing meanwhile.
        g_delivering.swap(g_queue);  // both keep their capacity
    }
    // Messages queued while these are delivered wait for the next frame.
    std::vector<Queued> batch = std::move(g_delivering);
    // Looping over a local batch keeps the iteration valid even if a handler calls DeliverQueued
    // again.
    for (auto& m : batch)
        messageReceived.Raise(m.condition, m.stackTrace, m.type);
    batch.clear();
    // Hands the emptied buffer back so that its storage is reused by a later swap.
    g_delivering = std::move(batch);
}

bool Debug::IsMainThread() {
    return std::this_thread::get_id() == g_mainThread;
}
void Debug::MarkMainThread() {
    g_mainThread = std::this_thread::get_id();
}

}  // namespace engine
