#pragma once

#include "Platform/Cloud/DesktopNotifier.h"

#include <QDBusConnection>
#include <QObject>

#include <vector>

/// Through the desktop's notification service on the user's bus. Without a bus, nothing shows, and the log says so.
class DBusNotifier : public DesktopNotifier {
public:
    explicit DBusNotifier(QDBusConnection bus = QDBusConnection::sessionBus());

    void Show(const QString& title, const QString& body) override;
    void CloseShown() override;

private:
    QDBusConnection bus_;
    std::vector<uint> shown_;
    QObject answers_;
};
