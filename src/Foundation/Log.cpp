/*
 * The four level functions pass their line to one writer, which prints it to standard error and
 * then raises it to the handlers that Listen has added to the one shared event.
 */
#include "Foundation/Log.h"

#include <cstdio>
#include <cstdlib>

namespace Log {
namespace {

Event<Level, std::string_view>& LineWritten()
{
    // Never destroyed: other statics log from their destructors.
    static auto& event = *new Event<Level, std::string_view>;
    return event;
}

void Write(Level level, const char* label, std::string_view line)
{
    // Read once, at the first line of whatever level, so setting the variable later changes
    // nothing.
    static const bool showsDebug = std::getenv("KREVELON_DEBUG") != nullptr;
    if (level != Level::Debug || showsDebug)
        std::fprintf(stderr, "%s: %.*s\n", label, static_cast<int>(line.size()), line.data());
    LineWritten().Raise(level, line);
}

} // namespace

void Debug(std::string_view line)
{
    Write(Level::Debug, "debug", line);
}

void Info(std::string_view line)
{
    Write(Level::Info, "info", line);
}

void Warning(std::string_view line)
{
    Write(Level::Warning, "warning", line);
}

void Error(std::string_view line)
{
    Write(Level::Error, "error", line);
}

Subscription Listen(Event<Level, std::string_view>::Handler listener)
{
    return LineWritten().Subscribe(std::move(listener));
}

} // namespace Log
