#pragma once

namespace Bench {

/// Runs every measurement once, with repetitions where noise needs them, and prints what, target, measured and
/// whether it is met. Its progress and the programs' own figures go to standard error. Returns the exit status: 0
/// when every target was met.
int MeasureAll();

} // namespace Bench
