#include "Foundation/PeakMemory.h"

#include <fstream>
#include <string>

long PeakMegabytes()
{
    // Not getrusage: its peak carries over an exec, so a program started by a large one would report that one's.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    return 0;
}
