#pragma once

#include <iosfwd>

namespace Lab {

/// Measures move generation, the search, how fast a thought stops, and memory.
void Bench(std::ostream& out);

} // namespace Lab
