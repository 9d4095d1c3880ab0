/*
 * Shows and closes notifications by asynchronous calls on the desktop's bus. Show builds a name
 * from the answering service's bus name and the notification's number, and Close compares that
 * with the service's present owner before it closes anything. Both wait through watchers that
 * belong to answers_, so answers still due when the notifier is destroyed are dropped.
 */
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

void DBusNotifier::Show(const QString& title, const QString& body, Named named)
{
    if (!bus_.isConnected()) {
        Log::Warning("No desktop bus, so a notification was not shown");
        return;
    }
    QDBusMessage notify = Call("Notify");
    // The argument types form the call's signature, so the zero must be unsigned; it means that no
    // earlier notification is replaced.
    notify << QString("Krevelon") << uint(0) << QString() << title << body << QStringList() << QVariantMap()
           << kServersOwnTimeout;
    // Asynchronous: a desktop that is slow to answer must not stall a frame.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(notify), &answers_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &answers_, [watcher, named = std::move(named)] {
        const QDBusPendingReply<uint> reply = *watcher;
        // The name joins sender and number, for example ":1.42/7". After an error `named` is never
        // called.
        if (reply.isError())
            Log::Warning("The desktop did not show a notification: " + reply.error().message().toStdString());
        else
            named(reply.reply().service() + '/' + QString::number(reply.value()));
        // Deleted later because its own signal is still being handled.
        watcher->deleteLater();
    });
}

void DBusNotifier::Close(const QStringList& names)
{
    if (!bus_.isConnected() || names.isEmpty())
        return;
    const QDBusMessage owner = QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                              "org.freedesktop.DBus", "GetNameOwner")
                               << QString(kService);
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(owner), &answers_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &answers_, [this, watcher, names] {
        const QDBusPendingReply<QString> reply = *watcher;
        watcher->deleteLater();
        if (reply.isError())
            return; // no service now, so none of them shows
        for (const QString& name : names) {
            // Splits ":1.42/7" into the owner ":1.42" and the number 7. A name without a slash or
            // a number, or with another owner, is skipped and the rest still get their turn.
            const qsizetype slash = name.lastIndexOf('/');
            bool isNumber = false;
            const uint id = name.mid(slash + 1).toUInt(&isNumber);
            if (slash < 0 || !isNumber || name.left(slash) != reply.value())
                continue;
            QDBusMessage close = Call("CloseNotification");
            close << id;
            bus_.asyncCall(close); // one that the player closed already is no matter
        }
    });
}
