#pragma once

#include "Server/Accounts/Accounts.h"
#include "Server/Accounts/PasswordHasher.h"
#include "Server/Accounts/PushDevices.h"
#include "Server/Data/StoreThread.h"
#include "Server/Net/Listeners.h"
#include "Server/Net/MainQueue.h"
#include "Server/Net/ServerOptions.h"

#include <QObject>
#include <QTimer>
#include <QWebSocketServer>

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>

class Connection;

/// The running server: it accepts connections, answers their requests and tells listeners of changes. Main thread.
class Server : public QObject {
    Q_OBJECT

public:
    /// Throws a StoreError or a std::runtime_error with one clear line when it can't start.
    explicit Server(const ServerOptions& options);
    ~Server() override;

    quint16 Port() const { return listener_.serverPort(); }

    /// Answers what it has accepted, then closes every connection and calls `done`.
    void Stop(std::function<void()> done);

    void Handle(Connection& connection, const Dictionary& request);
    void Dropped(Connection& connection);

private:
    using Handler = void (Server::*)(Connection&, const Dictionary& id, const Dictionary& request);
    struct Operation {
        std::string_view name;
        Handler handler;
        bool needsSignIn;
    };
    static const Operation kOperations[];

    void Accept();
    void Tick();
    /// Runs store work; `answer` runs on the main thread with the work's number, told whether it was committed.
    void RunOnStore(std::function<void(Store&)> work, std::function<void(std::uint64_t, bool)> answer);
    /// A connection of this thread's own for small reads while the store's thread has nothing to do; none while the
    /// database can't be opened.
    Store* ReadingStore();

    void CreateAccount(Connection&, const Dictionary& id, const Dictionary& request);
    void SignIn(Connection&, const Dictionary& id, const Dictionary& request);
    void Resume(Connection&, const Dictionary& id, const Dictionary& request);
    void SetEmail(Connection&, const Dictionary& id, const Dictionary& request);
    void Write(Connection&, const Dictionary& id, const Dictionary& request);
    void Get(Connection&, const Dictionary& id, const Dictionary& request);
    void Listen(Connection&, const Dictionary& id, const Dictionary& request);
    void Unlisten(Connection&, const Dictionary& id, const Dictionary& request);
    void RegisterDevice(Connection&, const Dictionary& id, const Dictionary& request);
    void ReceivePush(Connection&, const Dictionary& id, const Dictionary& request);
    void SendPush(Connection&, const Dictionary& id, const Dictionary& request);
    void GetSettings(Connection&, const Dictionary& id, const Dictionary& request);

    AuthAnswer Answering(Connection& connection, const Dictionary& id);
    void Announce(Store& store, const std::vector<RecordChange>& changes);
    void HeardFromCluster(const std::string& payload);
    void Resynchronise();
    int Deliver(const Dictionary& push);

    ServerOptions options_;
    MainQueue toMain_;
    std::string serverId_;
    Dictionary settings_;
    StoreAddress address_;
    std::unique_ptr<StoreThread> store_;
    std::unique_ptr<Store> readingStore_;
    qint64 readingFailedAt_ = 0;
    /// Answers of small queries, by their path and query.
    std::unordered_map<std::string, Dictionary> keptAnswers_;
    std::unique_ptr<PasswordHasher> hasher_;
    std::unique_ptr<Accounts> accounts_;
    std::unique_ptr<PushDevices> devices_;
    std::unique_ptr<ChangeFeed> feed_;
    Listeners listeners_;
    QWebSocketServer listener_;
    QTimer ticker_;
    std::unordered_set<Connection*> connections_;
    std::unordered_map<QString, int> perAddress_; ///< connections, by the peer's address
    struct Registrations {
        int count = 0;
        qint64 since = 0; ///< the start of the hour that they count in
    };
    std::unordered_map<QString, Registrations> registrations_; ///< of push devices, by the peer's address
    std::uint64_t lastConnection_ = 0;
    std::unordered_map<std::string, std::unordered_set<Connection*>> receivers_;
    std::uint64_t lastWork_ = 0;
    std::uint64_t ticks_ = 0;
    std::size_t inFlight_ = 0;
    qint64 idleSince_ = 0;
    bool stopping_ = false;
};
