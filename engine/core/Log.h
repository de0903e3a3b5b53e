#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

std::string_view ToString(LogType type);

// The stack of a logged message: the frames are taken when the message is logged, the text
// ("frame\n" lines, innermost first) is built the first time something reads it, once.
// Handlers that take `const std::string&` read it; take `const StackTrace&` to read it only
// when needed.
class StackTrace {
public:
    static StackTrace Capture();
    const std::string& Text() const;
    operator const std::string&() const { return Text(); }

private:
    static constexpr int kMaxFrames = 24;
    void* frames_[kMaxFrames] = {};
    int count_ = 0;
    mutable bool built_ = false;
    mutable std::string text_;
};

// The engine log. Every message carries a stack trace text. Messages may be logged from
// any thread: `messageReceivedThreaded` is raised on the logging thread, under no lock of
// the log; `messageReceived` is raised on the main thread (messages from other threads are
// queued and delivered at the start of the next frame).
class Debug {
public:
    using Handler = Event<const std::string& /*condition*/, const StackTrace&, LogType>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssertion(std::string_view message);
    static void LogException(const std::exception& e);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Verbose lines (engine traces) are echoed to the console only at verbose level and
    // raise no events: they are not engine log messages.
    static void Verbose(std::string_view message);

    // An exception that escaped a routine or a lifecycle hook: logged with LogException,
    // then `unhandledException` is raised with it.
    static void ReportUnhandled(std::exception_ptr error, std::string_view what);
    static inline Event<std::exception_ptr, const std::string&> unhandledException;

    static inline Handler messageReceived;
    static inline Handler messageReceivedThreaded;

    // Console echo of the engine log (the app enables it; tests keep it off).
    enum class Echo { Off, Warnings, All, Verbose };
    static void SetEcho(Echo level);
    static Echo GetEcho();

    // Delivers messages queued from other threads to `messageReceived`; run by the frame loop.
    static void DeliverQueued();
    static bool IsMainThread();
    static void MarkMainThread();
};

}  // namespace engine
