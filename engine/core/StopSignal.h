#pragma once

namespace engine {

// A polite stop asked of the process by SIGTERM or SIGINT. `Watch` installs handlers that only
// record the request, so the owner of the frame loop can run the game's quit path (with its
// save) before the process ends; a second such signal ends the process at once. The request
// is safe to poll from any thread.
class StopSignal {
public:
    static void Watch();
    static bool Requested();
    // The number of the signal that asked, 0 when none did.
    static int Number();
    // Forgets a request and restores the default handlers (tests).
    static void Reset();
};

}  // namespace engine
