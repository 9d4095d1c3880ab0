#pragma once

#include <QString>
#include <QStringList>

#include <functional>

/// Shows the game's notifications on the desktop. Each one shown has a name by which this run or a later one closes it.
class DesktopNotifier {
public:
    using Named = std::function<void(const QString& name)>;

    virtual ~DesktopNotifier() = default;

    /// The title is plain text; the body may hold the desktop's markup. `named` hears the name once it shows.
    virtual void Show(const QString& title, const QString& body, Named named) = 0;
    /// Closes those of them that still show.
    virtual void Close(const QStringList& names) = 0;
};
