#pragma once

#include "Foundation/Event.h"

class QKeyEvent;

/// The input that belongs to no one control.
namespace Input {

/// Escape, unless it only put the keyboard or a sheet away.
inline Event<> BackPressed;
/// Return, unless it submitted a text field.
inline Event<> ReturnPressed;

/// While it is off, no tap, drag, wheel or typing reaches a control. The back key still works, as on a phone.
void SetEnabled(bool enabled);
bool IsEnabled();

/// True while a text field is selected.
bool IsKeyboardShown();

bool IsBack(const QKeyEvent& key);
bool IsReturn(const QKeyEvent& key);

} // namespace Input
