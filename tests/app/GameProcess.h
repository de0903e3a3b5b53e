#pragma once

// Runs the game's executable (built next to the test programs) as a child process.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace apptest {

struct Outcome {
    int status = -1;     // exit status; -1 when the game did not exit normally
    std::string output;  // standard output and standard error together
};

inline std::filesystem::path GameExecutable() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "app" / "saber";
}

// Runs the game with `args`. `onLine` sees each output line as it comes, with the child's
// process id; the run ends when the game exits. A game silent for a minute is killed.
inline Outcome RunGame(const std::vector<std::string>& args,
                       const std::function<void(const std::string&, pid_t)>& onLine = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    std::string program = GameExecutable().string();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        close(pipeFds[1]);
        std::vector<char*> argv{program.data()};
        std::vector<std::string> copies = args;
        for (auto& a : copies)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    Outcome outcome;
    std::string line;
    char buffer[4096];
    ssize_t n;
    pollfd watch{pipeFds[0], POLLIN, 0};
    while (true) {
        if (poll(&watch, 1, 60000) <= 0) {
            kill(child, SIGKILL);
            break;
        }
        if ((n = read(pipeFds[0], buffer, sizeof buffer)) <= 0) break;
        for (ssize_t i = 0; i < n; ++i) {
            outcome.output += buffer[i];
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (onLine) onLine(line, child);
            line.clear();
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) outcome.status = WEXITSTATUS(status);
    return outcome;
}

}  // namespace apptest
