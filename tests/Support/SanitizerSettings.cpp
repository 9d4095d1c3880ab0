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

// NOLINTEND(bugprone-reserved-identifier)
