#pragma once

#include "Foundation/Event.h"

#include <string_view>

/// The program's log, safe from any thread. Lines go to standard error; debug lines only while the environment
/// variable KREVELON_DEBUG is set.
namespace Log {

enum class Level { Debug, Info, Warning, Error };

void Debug(std::string_view line);
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// Hears every line, debug lines included, on the thread that wrote it.
Subscription Listen(Event<Level, std::string_view>::Handler listener);

} // namespace Log
