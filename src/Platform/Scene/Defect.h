#pragma once

#include "Foundation/Event.h"

#include <QString>

/// A mistake in the game's own scenes or art, such as a missing picture. The player's game carries on and logs it;
/// a journey test fails.
namespace Defect {

void Report(const QString& what);

/// Hears every report, on the thread that made it.
Subscription Listen(Event<QString>::Handler listener);

/// Sends Qt's own messages to the log from now on. Its warnings, those of QML among them, count as defects.
void CaptureQtMessages();

} // namespace Defect
