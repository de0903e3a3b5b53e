#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/UiKit.h"
#include "engine/view/View.h"

using namespace engine;
using namespace uikit;

namespace {

std::optional<std::string> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        auto candidate = std::filesystem::path(dirs.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return std::nullopt;
}

// A virtual X display of our own for the test's length (the test's DISPLAY meanwhile).
class VirtualDisplay {
public:
    VirtualDisplay() {
        auto xvfb = FindOnPath("Xvfb");
        if (!xvfb) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb->c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24",
                  "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        // Xvfb writes its display number once it accepts clients.
        pollfd ready{fds[0], POLLIN, 0};
        char number[16] = {};
        if (pid_ > 0 && poll(&ready, 1, 10000) == 1 && read(fds[0], number, sizeof number - 1) > 0)
            display_ = ":" + std::string(number, std::strcspn(number, "\n"));
        // The read end stays open while the server runs: Xvfb may write the number's newline
        // after the digits, and a write into a closed pipe ends the server.
        pipe_ = fds[0];
        if (display_.empty()) return;
        if (const char* old = std::getenv("DISPLAY")) previous_ = old;
        setenv("DISPLAY", display_.c_str(), 1);
    }
    ~VirtualDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (pipe_ >= 0) close(pipe_);
        if (display_.empty()) return;
        if (previous_)
            setenv("DISPLAY", previous_->c_str(), 1);
        else
            unsetenv("DISPLAY");
    }
    bool running() const { return !display_.empty(); }

private:
    pid_t pid_ = -1;
    int pipe_ = -1;
    std::string display_;
    std::optional<std::string> previous_;
};

void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

}  // namespace

TEST(Window, AClickThroughSdlClicksTheButtonUnderItAndAResizeSetsTheScreen) {
    // A display of the test's own where Xvfb is installed (as in CI), else the session's.
    VirtualDisplay own;
    const char* display = std::getenv("DISPLAY");
    if (!own.running() && (!display || !*display)) GTEST_SKIP() << "no display and no Xvfb";
    engine::testing::World world;
    std::string error;
    auto view = View::OpenWindow("window test", 120, 90, error);
    ASSERT_NE(view, nullptr) << error;
    EXPECT_TRUE(view->windowed());
    EXPECT_EQ(Screen::width(), 120);
    EXPECT_EQ(Screen::height(), 90);

    GameObject& canvas = MakeCanvas("Canvas", 0, {120, 90});
    Button& button = MakeButton("Play", canvas, {60, 10, 40, 20});
    int clicks = 0;
    Subscription s = button.onClick.AddListener([&] { ++clicks; });
    view->Present();
    // The button's centre (80, 20) is window point (80, 70): the window's y runs down.
    PushMouse(SDL_MOUSEBUTTONDOWN, 80, 70);
    ASSERT_TRUE(view->PumpEvents());
    world.Step();
    view->Present();
    PushMouse(SDL_MOUSEBUTTONUP, 80, 70);
    ASSERT_TRUE(view->PumpEvents());
    world.Step();
    EXPECT_EQ(clicks, 1);

    // A resize becomes the screen's resolution and the canvases' screen.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 100, 60);
    SDL_Event resized{};
    resized.type = SDL_WINDOWEVENT;
    resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    SDL_PushEvent(&resized);
    ASSERT_TRUE(view->PumpEvents());
    EXPECT_EQ(Screen::width(), 100);
    EXPECT_EQ(Screen::height(), 60);
    EXPECT_EQ(CanvasScreen::size(), Vector2(100, 60));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(view->PumpEvents());
}
