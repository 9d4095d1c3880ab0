#pragma once

#include <QString>

/// Times the setters and the loading of a profile with 30 online matches, in a new store at that path.
void MeasureProfile(const QString& path);
