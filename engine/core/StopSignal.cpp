/*
 * Records the last SIGTERM or SIGINT in a process-wide flag that the frame loop polls.
 */
#include "engine/core/StopSignal.h"

#include <csignal>

namespace engine {
namespace {

// A signal handler may interrupt any instruction, so it does no more than store into this type.
volatile std::sig_atomic_t requested = 0;

extern "C" void RecordStop(int signal) {
    requested = signal;
}

constexpr int kSignals[] = {SIGTERM, SIGINT};

}  // namespace

void StopSignal::Watch() {
    struct sigaction action {};
    action.sa_handler = RecordStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;  // the second signal takes the default action
    for (int signal : kSignals)
        sigaction(signal, &action, nullptr);
}

bool StopSignal::Requested() {
    return requested != 0;
}

int StopSignal::Number() {
    return requested;
}

void StopSignal::Reset() {
    for (int signal : kSignals)
        std::signal(signal, SIG_DFL);
    // Cleared after the handlers are gone, so a late signal can't set it again.
    requested = 0;
}

}  // namespace engine
