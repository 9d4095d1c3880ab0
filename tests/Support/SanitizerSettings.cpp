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

// NOLINTEND(bugprone-reserved-identifier)
