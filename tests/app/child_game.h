#pragma once
// The game itself in a child process, as a player or a script starts it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace apptest {

struct ChildGame {
    pid_t pid = -1;
    std::filesystem::path output;  // the child's stdout and stderr

    // Starts the game with args; its output goes to `output`.
    static ChildGame Start(const std::vector<std::string>& args, const std::filesystem::path& output) {
        ChildGame g;
        g.output = output;
        std::vector<std::string> all = {ZANDORIN_EXE};
        all.insert(all.end(), args.begin(), args.end());
        g.pid = fork();
        if (g.pid == 0) {
            const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                dup2(fd, 1);
                dup2(fd, 2);
            }
            std::vector<char*> argv;
            for (std::string& a : all) argv.push_back(a.data());
            argv.push_back(nullptr);
            // No display: the game runs headless whatever the test's environment.
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            execv(argv[0], argv.data());
            _exit(127);
        }
        return g;
    }

    // The wait status once it has ended.
    int wait() {
        int status = 0;
        waitpid(pid, &status, 0);
        pid = -1;
        return status;
    }

    std::string text() const {
        std::ifstream in(output);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace apptest
