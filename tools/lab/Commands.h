#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

namespace Lab {

struct Console {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
};

/// Runs the command that the arguments name. Gives the exit status: 1 after a refused FEN, 2 for bad arguments.
int Run(const std::vector<std::string_view>& arguments, const Console& console);

} // namespace Lab
