#include "Server/Data/PostgresUrl.h"
#include "Server/Data/Store.h"

#include "Foundation/Log.h"

#include <QEventLoop>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <future>

using namespace std::chrono_literals;

namespace {

const QString kChannel = QStringLiteral("krevelon");

// A lost connection shows within a probe's interval; connecting again backs off from the first wait to the last.
constexpr auto kProbeInterval = 250ms;
constexpr auto kFirstWait = 100ms;
constexpr auto kLastWait = 2s;

/// Listens on one connection of its own, on the thread that made it, and makes a new one when it is lost.
class Listener : public QObject {
public:
    Listener(PostgresAddress address, ChangeFeed::Handlers handlers)
        : address_(std::move(address)), handlers_(std::move(handlers))
    {
        probe_.setInterval(kProbeInterval);
        connect(&probe_, &QTimer::timeout, this, &Listener::Probe);
        retry_.setSingleShot(true);
        connect(&retry_, &QTimer::timeout, this, &Listener::Retry);
    }

    /// Throws a StoreError.
    void Connect()
    {
        auto connection = std::make_unique<SqlConnection>(address_.Settings());
        QSqlDriver* driver = connection->Database().driver();
        if (!driver->subscribeToNotification(kChannel))
            connection->Fail("listening", driver->lastError());
        connect(driver, &QSqlDriver::notification, this, &Listener::Heard);
        connection_ = std::move(connection);
        probe_.start();
    }

private:
    void Heard(const QString& channel, QSqlDriver::NotificationSource, const QVariant& payload)
    {
        if (channel == kChannel && handlers_.announced)
            handlers_.announced(payload.toString().toStdString());
    }

    // A connection that is gone says nothing, so it is asked something now and then.
    void Probe()
    {
        // The driver closes a connection whose end it has seen.
        if (!connection_->Database().isOpen())
            return Lost("the server closed the connection");
        try {
            connection_->Execute("SELECT 1");
        } catch (const StoreError& error) {
            Lost(error.what());
        }
    }

    void Lost(const std::string& why)
    {
        Log::Warning("Lost the other servers' changes, connecting again: " + why);
        probe_.stop();
        connection_.reset();
        wait_ = kFirstWait;
        retry_.start(wait_);
    }

    void Retry()
    {
        try {
            Connect();
        } catch (const StoreError&) {
            wait_ = std::min<std::chrono::milliseconds>(wait_ * 2, kLastWait);
            retry_.start(wait_);
            return;
        }
        Log::Info("Hearing the other servers' changes again.");
        if (handlers_.reconnected)
            handlers_.reconnected();
    }

    PostgresAddress address_;
    ChangeFeed::Handlers handlers_;
    std::unique_ptr<SqlConnection> connection_;
    QTimer probe_;
    QTimer retry_;
    std::chrono::milliseconds wait_ = kFirstWait;
};

class PostgresChangeFeed final : public ChangeFeed {
public:
    PostgresChangeFeed(PostgresAddress address, Handlers handlers)
    {
        const std::string where = address.Describe();
        std::promise<void> connected;
        auto listening = connected.get_future();
        thread_.reset(QThread::create([&connected, address = std::move(address), handlers = std::move(handlers)] {
            Listener listener(address, handlers);
            try {
                listener.Connect();
            } catch (const StoreError&) {
                connected.set_exception(std::current_exception());
                return;
            }
            connected.set_value();
            QEventLoop().exec();
        }));
        thread_->start();
        try {
            listening.get();
        } catch (const StoreError& error) {
            thread_->wait();
            throw StoreError(Sentence("Can't hear the other servers through " + where + ": " + error.what()));
        }
    }

    ~PostgresChangeFeed() override
    {
        thread_->quit();
        thread_->wait();
    }

private:
    std::unique_ptr<QThread> thread_;
};

} // namespace

std::unique_ptr<ChangeFeed> ChangeFeed::Open(const std::string& postgresUrl, Handlers handlers)
{
    return std::make_unique<PostgresChangeFeed>(PostgresAddress::Parse(postgresUrl), std::move(handlers));
}
