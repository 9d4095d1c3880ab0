#pragma once

#include <QString>

/// Shows the game's notifications on the desktop.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;

    /// The title is plain text; the body may hold the desktop's markup.
    virtual void Show(const QString& title, const QString& body) = 0;
    /// Closes those that this run showed.
    virtual void CloseShown() = 0;
};
