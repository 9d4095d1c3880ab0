#pragma once

#include "Platform/Cloud/DesktopNotifier.h"

#include <QDBusConnection>
#include <QObject>

/// Through the desktop's notification service on the user's bus. Without a bus, nothing shows, and the log says so.
/// A name holds the service's own name on the bus, so that one from an earlier session of the desktop, whose numbers
/// now belong to other programs' notifications, is passed over.
class DBusNotifier : public DesktopNotifier {
public:
    explicit DBusNotifier(QDBusConnection bus = QDBusConnection::sessionBus());

    void Show(const QString& title, const QString& body, Named named) override;
    void Close(const QStringList& names) override;

private:
    QDBusConnection bus_;
    QObject answers_;
};
