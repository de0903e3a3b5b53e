/*
 * Holds the application's facts and requests in one process-wide state that the static accessors
 * read and write. Quit and SetTargetFrameRate only record what was asked, for other code to read
 * and act on. The data path is worked out on first request, and ResetForNewEngine clears what
 * belongs to a single engine run.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct AppState {
    bool playing = false;
    bool development = false;
    std::string product = "Saber Workshop";
    std::string company = "Brightforge";
    std::string version = "0.9.0";
    std::string identifier = "com.brightforge.saberworkshop";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    std::string dataPath;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool quitRequested = false;
    int targetFrameRate = -1;
    std::vector<std::string> opened;
};

AppState& State() {
    static AppState state;
    return state;
}

// An environment variable that is set but empty is treated as unset, since it would otherwise give
// a relative path. With only HOME=/home/u the result is /home/u/.local/share, then company, then
// product.
std::string DefaultDataPath() {
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        base = std::filesystem::temp_directory_path();
    }
    return (base / State().company / State().product).string();
}

}  // namespace

bool Application::isPlaying() {
    return State().playing;
}
bool Application::isDevelopmentBuild() {
    return State().development;
}
void Application::SetDevelopmentBuild(bool on) {
    State().development = on;
}
const std::string& Application::productName() {
    return State().product;
}
const std::string& Application::companyName() {
    return State().company;
}
const std::string& Application::version() {
    return State().version;
}
const std::string& Application::identifier() {
    return State().identifier;
}
RuntimePlatform Application::platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform p) {
    State().platform = p;
}

const std::string& Application::persistentDataPath() {
    auto& s = State();
    // The default is computed once and kept, so later changes to the environment have no effect;
    // setting an empty path brings the default back on the next call.
    if (s.dataPath.empty()) s.dataPath = DefaultDataPath();
    std::error_code ec;
    // The error_code overload reports failure without throwing, so the path is returned even when
    // the directory could not be created.
    std::filesystem::create_directories(s.dataPath, ec);
    return s.dataPath;
}

void Application::SetPersistentDataPath(std::string path) {
    State().dataPath = std::move(path);
}
NetworkReachability Application::internetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability r) {
    State().reachability = r;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::IsQuitRequested() {
    return State().quitRequested;
}

bool Application::OpenURL(const std::string& url) {
    auto scheme = url.substr(0, url.find(':'));
    for (auto& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without a colon, substr yields the whole string, so a bare "http" would pass as a scheme if
    // the colon were not checked separately. Lower-casing lets "HTTPS:" through, while the URL is
    // stored as given.
    bool allowed = url.find(':') != std::string::npos &&
                   (scheme == "http" || scheme == "https" || scheme == "mailto");
    if (!allowed) {
        Debug::LogWarning("Application.OpenURL refused a URL that is not http, https or mailto");
        return false;
    }
    State().opened.push_back(url);
    return true;
}

const std::vector<std::string>& Application::OpenedUrls() {
    return State().opened;
}
void Application::SetPlaying(bool playing) {
    State().playing = playing;
}

void Application::ResetForNewEngine() {
    // Identity, platform, data path, development flag and playing flag are left alone, so values
    // set before the engine is created survive.
    auto& s = State();
    s.quitRequested = false;
    s.targetFrameRate = -1;
    s.opened.clear();
    s.reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
}

}  // namespace engine
