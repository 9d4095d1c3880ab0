/*
 * Forks a child that sends each step as an int through a pipe, while the parent waits for the
 * first one, sleeps for the delay and kills the child. Reading then goes on to the end of the
 * pipe.
 */
#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <system_error>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using ReportStep = std::function<void(int)>;

/// Runs `work` in a child process, and kills that `delay` after its first report. Gives the last step reported.
inline int KillMidway(std::chrono::microseconds delay, const std::function<void(const ReportStep&)>& work)
{
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0)
        throw std::system_error(errno, std::generic_category());
    if (child == 0) {
        close(ends[0]);
        work([&](int step) {
            if (write(ends[1], &step, sizeof step) < 0)
                _exit(EXIT_FAILURE);
        });
        _exit(EXIT_SUCCESS);
    }
    // While the parent held this end open, the loop below would never reach the end of the pipe.
    close(ends[1]);

    int last = 0;
    const auto readStep = [&] { return read(ends[0], &last, sizeof last) > 0; };
    const bool hasBegun = readStep();
    std::this_thread::sleep_for(delay);
    // If the work is already over, the child stays a zombie until waitpid, so its number can't
    // belong to another process yet.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (readStep()) {
    }
    close(ends[0]);
    return hasBegun ? last : throw std::runtime_error("The child process ended without a report");
}
