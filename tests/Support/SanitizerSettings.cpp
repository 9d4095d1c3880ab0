// NOLINTBEGIN(bugprone-reserved-identifier): the leak checker looks these up by name.

/// The font libraries keep their caches to the end.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libfreetype\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Qt is not built with the thread sanitizer, which therefore misses how Qt orders the work of QML's loader thread:
/// the objects handed to it and its wait condition are freed only after it has done with them.
extern "C" const char* __tsan_default_suppressions()
{
    return "race:QWaitCondition::~QWaitCondition\nrace:QObject::moveToThread\n";
}

/// In the whole game, Qt's own threads (the bus, the pooled renderers) order their work in ways that the sanitizer
/// can't see either. What Qt's code reads and writes is therefore left out; races between the game's own accesses,
/// such as the engine's thinking thread against the screens, are still found.
extern "C" const char* __tsan_default_options()
{
    return "ignore_noninstrumented_modules=1";
}

// NOLINTEND(bugprone-reserved-identifier)
