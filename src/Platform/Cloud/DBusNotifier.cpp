#include "Platform/Cloud/DBusNotifier.h"

#include "Foundation/Log.h"

#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

constexpr auto kService = "org.freedesktop.Notifications";
constexpr auto kPath = "/org/freedesktop/Notifications";
constexpr int kServersOwnTimeout = -1;

QDBusMessage Call(const QString& method)
{
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

DBusNotifier::DBusNotifier(QDBusConnection bus) : bus_(std::move(bus)) {}

void DBusNotifier::Show(const QString& title, const QString& body)
{
    if (!bus_.isConnected()) {
        Log::Warning("No desktop bus, so a notification was not shown");
        return;
    }
    QDBusMessage notify = Call("Notify");
    notify << QString("Krevelon") << uint(0) << QString() << title << body << QStringList() << QVariantMap()
           << kServersOwnTimeout;
    // Asynchronous: a desktop that is slow to answer must not stall a frame.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify), &answers_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &answers_, [this, watcher] {
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError())
            Log::Warning("The desktop did not show a notification: " + reply.error().message().toStdString());
        else
            shown_.push_back(reply.value());
        watcher->deleteLater();
    });
}

void DBusNotifier::CloseShown()
{
    if (!bus_.isConnected())
        return;
    for (const uint id : std::exchange(shown_, {})) {
        QDBusMessage close = Call("CloseNotification");
        close << id;
        bus_.asyncCall(close); // one that the player closed already is no matter
    }
}
