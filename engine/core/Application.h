#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };
enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Facts about the running application. Values are set by the app (or the test fixture)
// before the first frame; everything reads them through these accessors.
class Application {
public:
    static bool isPlaying();
    static bool isDevelopmentBuild();
    static void SetDevelopmentBuild(bool on);
    static const std::string& productName();
    static const std::string& companyName();
    static const std::string& version();
    static const std::string& identifier();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform p);
    // Default: $XDG_DATA_HOME/<company>/<product> (or ~/.local/share/...); created on demand.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string path);
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability r);
    // The frame rate asked of the platform (-1: the platform default). Recorded only: the
    // headless frame loop is driven by its caller.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Asks the frame loop to quit at the end of the frame (quit callbacks then run once).
    static void Quit();
    static bool IsQuitRequested();

    // Accepts http, https and mailto only; returns whether the URL was accepted. Accepted
    // URLs are kept in `OpenedUrls()` (there is no browser in the headless build).
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& OpenedUrls();

    static inline Event<> quitting;
    static inline Event<bool> focusChanged;

    // Engine-internal: set by the Engine while it runs frames; reset by a fresh Engine.
    static void SetPlaying(bool playing);
    static void ResetForNewEngine();
};

}  // namespace engine
