/*
 * Answers clients' requests on the main thread and leaves slow database work and password hashing
 * to helpers that report back through toMain_. Handle finds a request's operation in a table,
 * checks it and calls its handler, which reads the fields and usually queues work with RunOnStore;
 * the callback then answers, if the connection is still there. A committed write goes on to the
 * listeners through Dispatch. With a change feed its paths are also announced, and the other
 * servers read those records for their own listeners. Get and Stop both look at inFlight_ to see
 * whether work is still out.
 */
#include "Server/Net/Server.h"

#include "Foundation/Log.h"
#include "Server/Accounts/RemoteSettingsFile.h"
#include "Server/Accounts/Secrets.h"
#include "Server/Net/Connection.h"
#include "Server/Net/DatabaseOps.h"
#include "Wire/Tree.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QSslConfiguration>
#include <QSslKey>

#include <nlohmann/json.hpp>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

namespace {

constexpr int kTickMs = 1000;
// Tick pings a connection silent for longer than this at ticks divisible by 15 and closes one
// silent for longer than kDropAfterMs. One that falls silent at tick 7 is pinged at ticks 30, 45
// and 60 and closed at about tick 68.
constexpr qint64 kPingAfterMs = 15000;
constexpr qint64 kDropAfterMs = 60000;
constexpr qint64 kRememberWritesMs = qint64{3600} * 1000;
// Handle refuses requests while more than this many pieces wait on the store's thread, so that the
// queue and the wait for an answer stay bounded.
constexpr std::size_t kMostWaitingWork = 50000;
// Bounds the paths in one announcement, not its whole text: Announce leaves the JSON around the
// list out of its count.
constexpr std::size_t kMostAnnouncementBytes = 6000;
// Reads that this thread makes itself: one record, or a query of at most this many. Larger ones would hold up
// every other connection.
constexpr int kMostChildrenReadHere = 100;
// After a failed open or read, the main thread leaves its own store closed for this long, and its
// reads take the way through the store's thread.
constexpr qint64 kReopenReadingAfterMs = 1000;
constexpr std::size_t kMostKeptAnswers = 256;
// The game listens to a few paths for each friend, request and match; a thousand is far beyond what it needs.
constexpr std::size_t kMostListeners = 1000;
// A session or a device that nobody has used for this long is removed.
constexpr qint64 kForgetUnusedAfterMs = qint64{90} * 24 * 3600 * 1000;
// The game registers a device once and keeps it; more than a few an hour from one address are somebody filling the
// table.
constexpr int kMostRegistrationsPerHour = 10;
// The window starts with an address's first registration and doesn't slide.
constexpr qint64 kRegistrationWindowMs = qint64{3600} * 1000;

/// A request without what its operation takes.
struct BadRequest {
    std::string reason;
};

// The result is a reference into the request and lasts no longer than the request does; work that
// is queued for later needs a copy.
const Dictionary& Field(const Dictionary& request, const char* name)
{
    const auto found = request.find(name);
    if (found == request.end())
        throw BadRequest{std::string("the request needs '") + name + "'"};
    return *found;
}

// The limit counts bytes, not characters: in UTF-8 an "é" takes two. The text is returned as a
// copy, which a callback may keep.
std::string Text(const Dictionary& request, const char* name, std::size_t most = 1024)
{
    const Dictionary& value = Field(request, name);
    if (!value.is_string() || value.get_ref<const std::string&>().size() > most)
        throw BadRequest{std::string("'") + name + "' must be a text of at most " + std::to_string(most) + " bytes"};
    return value.get<std::string>();
}

Path PathOf(const Dictionary& request)
{
    // Only a PathError is translated here. The BadRequest that Text throws for a missing or
    // overlong 'path' passes through as it is.
    try {
        return Path::Parse(Text(request, "path"));
    } catch (const PathError& error) {
        throw BadRequest{std::string("'path': ") + error.what()};
    }
}

std::int64_t Now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

QSslConfiguration TlsOf(const ServerOptions& options)
{
    const auto certificates = QSslCertificate::fromPath(options.certificateFile, QSsl::Pem);
    if (certificates.isEmpty())
        throw std::runtime_error("No PEM certificate can be read from " + options.certificateFile.toStdString() + ".");
    QFile keyFile(options.keyFile);
    if (!keyFile.open(QIODevice::ReadOnly))
        throw std::runtime_error("The key file " + options.keyFile.toStdString() + " can't be read.");
    // The kind of key isn't known beforehand, and QSslKey has to be told it, so RSA is tried first
    // and then EC.
    QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        // The first attempt has read the file to its end; without the rewind the second would find
        // nothing to read.
        keyFile.seek(0);
        key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
    }
    if (key.isNull())
        throw std::runtime_error("The key file " + options.keyFile.toStdString() + " holds no PEM private key.");
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(certificates);
    tls.setPrivateKey(key);
    // A client isn't asked for a certificate of its own; accounts are told apart by signing in,
    // not by TLS.
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

// Qt's default backlog of 50 turns away a crowd that connects at once, and Nagle's algorithm holds small answers back.
void TuneListeningSocket(qintptr descriptor)
{
    const int fd = static_cast<int>(descriptor);
    // Set on the listening socket because accepted sockets inherit the option on Linux. Calling
    // listen again on a socket that listens already only changes its backlog, which the system may
    // still cap.
    const int on = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    ::listen(fd, 4096);
}

Dictionary ChildrenAnswer(const std::vector<StoredChild>& children)
{
    // A list of [key, value] pairs and not an object, since a JSON object promises no order and a
    // query's children have one.
    Dictionary list = Dictionary::array();
    for (const auto& child : children)
        list.push_back(Dictionary::array({child.key, child.value}));
    return list;
}

} // namespace

// Handle looks an operation up here by its exact name, so one without a row can't be reached. The
// flag at the end says whether the connection must have signed in. Three names share Write, which
// looks at the name again to tell them apart.
const Server::Operation Server::kOperations[] = {
    {Protocol::Op::kCreateAccount, &Server::CreateAccount, false},
    {Protocol::Op::kSignIn, &Server::SignIn, false},
    {Protocol::Op::kResume, &Server::Resume, false},
    {Protocol::Op::kSetEmail, &Server::SetEmail, true},
    {Protocol::Op::kSet, &Server::Write, true},
    {Protocol::Op::kUpdate, &Server::Write, true},
    {Protocol::Op::kTransaction, &Server::Write, true},
    {Protocol::Op::kGet, &Server::Get, true},
    {Protocol::Op::kListen, &Server::Listen, true},
    {Protocol::Op::kUnlisten, &Server::Unlisten, true},
    {Protocol::Op::kRegisterDevice, &Server::RegisterDevice, false},
    {Protocol::Op::kReceivePush, &Server::ReceivePush, false},
    {Protocol::Op::kSendPush, &Server::SendPush, true},
    {Protocol::Op::kGetSettings, &Server::GetSettings, false},
};

// The port is opened near the end, after the indexes are up to date and the helpers exist, so that
// the first request finds all of them. A step that throws, such as a port already taken, ends the
// construction with its reason.
Server::Server(const ServerOptions& options)
    : options_(options), serverId_(Secrets::RandomId(16)),
      settings_(RemoteSettingsFile::Load(options.settingsFile.toStdString())),
      listeners_({.data =
                      [](const Listener& listener, const Path& path, const Dictionary& value) {
                          // The session pointer is good here: Dropped removes a connection's
                          // listeners before it lets the connection be deleted.
                          listener.session->Send({{"event", Protocol::Event::kData},
                                                  {"tag", listener.tag},
                                                  {"path", path.ToString()},
                                                  {"value", value}});
                      },
                  .cancelled =
                      [](const Listener& listener, const std::string& reason) {
                          listener.session->Send({{"event", Protocol::Event::kCancelled},
                                                  {"tag", listener.tag},
                                                  {"error", Protocol::Error::kDenied},
                                                  {"message", reason}});
                      },
                  .uidOf = [](const Connection& connection) { return connection.Uid(); }}),
      listener_("krevelon",
                options.certificateFile.isEmpty() ? QWebSocketServer::NonSecureMode : QWebSocketServer::SecureMode)
{
    const StoreAddress address{options.dataFolder.toStdString(), options.postgresUrl.toStdString()};
    address_ = address;
    // Opened once here so that a database that can't be opened stops the start with its reason, and so that the
    // rules find records of an older server by their lookups before anything is read.
    if (const std::size_t rewritten = DatabaseOps::BringIndexesUpToDate(*Store::Open(address)); rewritten > 0)
        Log::Info("Indexed the database's " + std::to_string(rewritten) + " records anew.");
    // The way back for the helpers: what they post runs on the main thread, so their callbacks can
    // use the server's members without a lock. The feed's two callbacks take the same way.
    const auto toMain = [this](std::function<void()> work) { toMain_.Post(std::move(work)); };
    store_ = std::make_unique<StoreThread>([address] { return Store::Open(address); }, toMain);
    hasher_ = std::make_unique<PasswordHasher>(toMain, static_cast<std::size_t>(options.hashMemoryKib));
    accounts_ = std::make_unique<Accounts>(*store_, *hasher_, toMain,
                                           [this](std::chrono::milliseconds wait, std::function<void()> work) {
                                               // With the server as its context, a pending timer is
                                               // dropped if the server goes first.
                                               QTimer::singleShot(wait, this, std::move(work));
                                           });
    devices_ = std::make_unique<PushDevices>(*store_);
    // Without a PostgreSQL address feed_ stays null. The rest of the code takes that to mean that
    // no other server writes to the database: nothing is announced, and Get may keep answers.
    if (!options.postgresUrl.isEmpty())
        feed_ = ChangeFeed::Open(
            options.postgresUrl.toStdString(),
            {.announced =
                 [toMain, this](const std::string& payload) { toMain([this, payload] { HeardFromCluster(payload); }); },
             .reconnected = [toMain, this] { toMain([this] { Resynchronise(); }); }});

    if (!options.certificateFile.isEmpty())
        listener_.setSslConfiguration(TlsOf(options));
    if (!listener_.listen(QHostAddress(options.listenAddress), options.port))
        throw std::runtime_error("Can't listen on " + options.listenAddress.toStdString() + " port " +
                                 std::to_string(options.port) + ": " + listener_.errorString().toStdString() + ".");
    TuneListeningSocket(listener_.socketDescriptor());
    connect(&listener_, &QWebSocketServer::newConnection, this, &Server::Accept);
    connect(&ticker_, &QTimer::timeout, this, &Server::Tick);
    ticker_.start(kTickMs);
    // Starts the idle time at once, so that a server to which nobody ever connects also stops when
    // its limit is over, and not at the first tick.
    idleSince_ = Now();
}

Server::~Server()
{
    // Taken out first: a connection that goes tells the server, which must not then be walking the set.
    const auto connections = std::exchange(connections_, {});
    // Dropped finds nothing to erase in the emptied set and so doesn't schedule a second deletion
    // of the same connection.
    for (Connection* connection : connections)
        delete connection;
}

void Server::Accept()
{
    // One signal may stand for several pending sockets, so they are taken until none is left.
    while (QWebSocket* socket = listener_.nextPendingConnection()) {
        if (stopping_) {
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
            socket->deleteLater();
            continue;
        }
        // A new address starts at zero. The limit is tested before the count goes up, so a refused
        // socket is never counted: with a limit of 3 the fourth is closed and the count stays 3.
        // Dropped gives the place back when a counted connection goes.
        int& fromThere = perAddress_[socket->peerAddress().toString()];
        if (fromThere >= options_.connectionsPerAddress) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, "too many connections from one address");
            socket->deleteLater();
            continue;
        }
        ++fromThere;
        connections_.insert(new Connection(*this, socket, ++lastConnection_));
    }
}

// Clears each place that holds a raw pointer to the connection: the listeners, the receivers of
// its devices and the set of connections. A device's entry goes with its last receiver, so
// receivers_ doesn't grow with devices that have left.
void Server::Dropped(Connection& connection)
{
    listeners_.RemoveAll(connection);
    for (const auto& device : connection.Devices())
        if (const auto found = receivers_.find(device); found != receivers_.end()) {
            found->second.erase(&connection);
            if (found->second.empty())
                receivers_.erase(found);
        }
    // Only the call that takes the connection out of the set lowers the address's count and
    // schedules the deletion; a repeated call changes neither.
    if (connections_.erase(&connection)) {
        if (const auto found = perAddress_.find(connection.Address());
            found != perAddress_.end() && --found->second <= 0)
            perAddress_.erase(found);
        // Deleted later and not at once, because the caller may be a method of this very
        // connection, and because the copied lists in Tick and Stop may still hold the pointer.
        connection.deleteLater();
    }
}

void Server::Tick()
{
    const std::uint64_t ticks = ++ticks_;
    // Walks a copy, since a connection that is closed may leave the set during the loop.
    for (Connection* connection : std::vector(connections_.begin(), connections_.end())) {
        if (connection->Silence() > kDropAfterMs)
            connection->Close("it has said nothing for a minute");
        else if (connection->Silence() > kPingAfterMs && ticks % 15 == 0)
            connection->Ping();
    }
    // At one tick a second this comes every ten minutes, for the first time ten minutes after the
    // start. It needs no answer: if the work fails, the next round covers the same old entries
    // again.
    if (ticks % 600 == 0) {
        const std::int64_t before = Now() - kRememberWritesMs;
        const std::int64_t unusedSince = Now() - kForgetUnusedAfterMs;
        RunOnStore(
            [before, unusedSince](Store& store) {
                store.ForgetAppliedBefore(before);
                store.ForgetUnusedBefore(unusedSince);
            },
            {});
    }
    // An address whose window is over loses its entry, and its next registration starts a new
    // count. This erase is what ends a refusal in RegisterDevice, which itself doesn't look at the
    // age of the window.
    std::erase_if(registrations_,
                  [now = Now()](const auto& entry) { return now - entry.second.since >= kRegistrationWindowMs; });
    // While anyone is connected the idle time starts again at each tick. An exitWhenIdleSeconds of
    // zero or less turns the stop off.
    if (!connections_.empty())
        idleSince_ = Now();
    else if (options_.exitWhenIdleSeconds > 0 && Now() - idleSince_ > options_.exitWhenIdleSeconds * 1000LL) {
        Log::Info("No game has been connected for a while: stopping.");
        Stop([] { QCoreApplication::quit(); });
    }
}

// Stops in steps: no new sockets or requests, then a wait for the work under way, then the closing
// of the connections, then done. It returns at once, and the steps run from timers, so the event
// loop has to go on running. During a stop a further call does nothing, and its done isn't run.
void Server::Stop(std::function<void()> done)
{
    if (stopping_)
        return;
    // From here on Handle refuses requests as busy and Accept turns sockets away, which lets the
    // work under way run down.
    stopping_ = true;
    listener_.close();
    auto* waiting = new QTimer(this);
    // The wait ends after ten seconds even if work is still out, so a database that hangs can't
    // hold up the stop for ever.
    const qint64 deadline = Now() + 10000;
    connect(waiting, &QTimer::timeout, this, [this, waiting, deadline, done = std::move(done)] {
        if (inFlight_ > 0 && Now() < deadline)
            return;
        waiting->stop();
        // A copy: a connection that closes leaves the set at once.
        for (Connection* connection : std::vector(connections_.begin(), connections_.end()))
            connection->Close("the server stops");
        // Gives the event loop 200 ms to send what the closing connections still have to say
        // before done may end the program.
        QTimer::singleShot(200, this, done);
    });
    waiting->start(20);
}

// Queues work for the store's thread; answer runs later on the main thread and may be empty. The
// work must not touch the server's changing members, so callers give it copies and take its
// results from a shared object.
void Server::RunOnStore(std::function<void(Store&)> work, std::function<void(std::uint64_t, bool)> answer)
{
    // Numbers rise in the order in which work is queued. Listeners compares them to tell whether a
    // change came before or after the read of a first value.
    const std::uint64_t number = ++lastWork_;
    ++inFlight_;
    store_->Run(std::move(work), [this, number, answer = std::move(answer)](bool committed) {
        // Lowered before the answer runs, because the answer may queue work of its own, as the one
        // in SendPush does.
        --inFlight_;
        if (answer)
            answer(number, committed);
    });
}

void Server::Handle(Connection& connection, const Dictionary& request)
{
    const Dictionary& id = request["id"];
    const auto& op = request["op"].get_ref<const std::string&>();
    // An unknown name is refused first, then a missing sign-in, then a server that is stopping or
    // overloaded. The handler therefore runs only for a known operation and, where its row asks
    // for it, with a uid that isn't empty.
    const auto* operation =
        std::find_if(std::begin(kOperations), std::end(kOperations), [&](const auto& o) { return o.name == op; });
    if (operation == std::end(kOperations)) {
        connection.Refuse(id, Protocol::Error::kMalformed, "there is no operation '" + op + "'");
        return;
    }
    if (operation->needsSignIn && connection.Uid().empty()) {
        connection.Refuse(id, Protocol::Error::kNotSignedIn, op + " needs a signed-in account");
        return;
    }
    if (stopping_ || store_->Waiting() > kMostWaitingWork) {
        connection.Refuse(id, Protocol::Error::kBusy, "the server is too busy; try again shortly");
        return;
    }
    // Catches what Field, Text and PathOf throw while the handler itself runs. A callback runs
    // after this frame is gone and would miss the catch, so a handler has to take its fields from
    // the request before it returns.
    try {
        (this->*operation->handler)(connection, id, request);
    } catch (const BadRequest& bad) {
        connection.Refuse(id, Protocol::Error::kMalformed, bad.reason);
    }
}

// Makes the callback that the account operations share. An outcome is one of three things: a
// session, a code that says why the sign-in was refused, or neither, which is reported as a
// database that can't be reached.
AuthAnswer Server::Answering(Connection& connection, const Dictionary& id)
{
    ++inFlight_;
    // The connection may be deleted before the outcome comes. QPointer is null then, and the
    // outcome is dropped once the count is lowered.
    return [this, to = QPointer(&connection), id](AuthOutcome outcome) {
        --inFlight_;
        if (!to)
            return;
        if (const auto* session = std::get_if<::Session>(&outcome)) {
            // Set before the answer goes out, so that a request sent on receiving it finds the
            // connection signed in.
            to->SignedIn(session->uid);
            Dictionary answer = {{"uid", session->uid}};
            // A session without a token gives an answer without that field, not one with an empty
            // text.
            if (!session->token.empty())
                answer["token"] = session->token;
            to->Answer(id, std::move(answer));
        } else if (const auto* code = std::get_if<Protocol::AuthCode>(&outcome)) {
            to->Send({{"id", id},
                      {"ok", false},
                      {"error", Protocol::Error::kAuth},
                      {"code", static_cast<int>(*code)},
                      {"message", "the sign-in was refused"}});
        } else {
            to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
        }
    };
}

void Server::CreateAccount(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    accounts_->Create(Text(request, "email"), Text(request, "password"), Answering(connection, id),
                      connection.Number());
}

void Server::SignIn(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    accounts_->SignIn(Text(request, "email"), Text(request, "password"), Answering(connection, id),
                      connection.Number());
}

void Server::Resume(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    accounts_->Resume(Text(request, "token"), Answering(connection, id));
}

void Server::SetEmail(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    // The account is the connection's own and not one named in the request. The outcome goes
    // through the same callback as a sign-in, so a session sets the connection's uid again.
    accounts_->SetEmail(connection.Uid(), Text(request, "email"), Answering(connection, id));
}

// Serves set, update and transaction. The request is turned into a WriteRequest here, applied on
// the store's thread, and answered and told to the listeners back on this thread.
void Server::Write(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    WriteRequest write;
    write.uid = connection.Uid();
    write.writeId = Text(request, "write", 64);
    write.path = PathOf(request);
    // A reference into the request; the callback below captures the text by copy, because it runs
    // after this call has ended.
    const auto& op = request["op"].get_ref<const std::string&>();
    if (op == Protocol::Op::kTransaction) {
        write.kind = WriteRequest::Kind::Transaction;
        write.base = Text(request, "base", 64);
        // A transaction brings either an 'update' or a 'value'. If both are there the update is
        // taken, and if neither is, Field refuses the request for want of 'value'.
        write.transactionUpdates = request.contains("update");
        write.value = write.transactionUpdates ? Field(request, "update") : Field(request, "value");
    } else {
        write.kind = op == Protocol::Op::kSet ? WriteRequest::Kind::Set : WriteRequest::Kind::Update;
        write.value = Field(request, "value");
    }

    // Filled on the store's thread and read in the callback, which runs after the work is over;
    // the two never use it at the same time, so it needs no lock. The other handlers pass their
    // results the same way.
    auto outcome = std::make_shared<WriteOutcome>();
    // Read here so that the store's thread needn't look at feed_.
    const bool shared = feed_ != nullptr;
    RunOnStore(
        [this, write = std::move(write), outcome, shared](Store& store) {
            *outcome = DatabaseOps::Write(store, write, Now());
            if (shared && !outcome->changes.empty())
                Announce(store, outcome->changes);
        },
        [this, to = QPointer(&connection), id, outcome, op](std::uint64_t work, bool committed) {
            // Changes that weren't committed must not reach a listener, so this leaves before the
            // dispatch below, whatever the outcome holds.
            if (!committed) {
                if (to)
                    to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
                return;
            }
            // Emptied as a whole, since nothing records which kept answers a changed record
            // belongs to. A write that changed nothing leaves them.
            if (!outcome->changes.empty())
                keptAnswers_.clear();
            if (to) {
                switch (outcome->status) {
                case WriteOutcome::Status::Applied:
                    to->Answer(id, op == Protocol::Op::kTransaction ? Dictionary{{"committed", true}} : Dictionary{});
                    break;
                case WriteOutcome::Status::Conflict:
                    // A conflict is an answer and not a refusal: it carries the current value,
                    // from which the client can work out its transaction anew.
                    to->Answer(id, {{"committed", false}, {"value", outcome->current}});
                    break;
                case WriteOutcome::Status::Denied:
                    to->Refuse(id, Protocol::Error::kDenied, outcome->reason);
                    break;
                case WriteOutcome::Status::Malformed:
                    to->Refuse(id, Protocol::Error::kMalformed, outcome->reason);
                    break;
                }
            }
            // Outside the test of the connection: the other listeners must hear of a committed
            // change even when its writer has gone. A writer that is still there gets its answer
            // before any event that the change causes.
            for (const auto& change : outcome->changes)
                listeners_.Dispatch(work, change);
        });
}

// Answers by one of three ways: from a kept answer, by a read on this thread, or by a read on the
// store's thread. The first two are only shortcuts, and whatever they can't serve falls through to
// the third.
void Server::Get(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    const Path path = PathOf(request);
    std::optional<Protocol::Query> query;
    if (request.contains("query")) {
        try {
            query = Protocol::Query::FromDictionary(request["query"]);
        } catch (const Protocol::QueryError& error) {
            throw BadRequest{std::string("'query': ") + error.what()};
        }
    }
    // Captures copies, because it may run on the store's thread. The same function serves both
    // threads, so a request is read alike whichever way it takes.
    const auto read = [uid = connection.Uid(), path, query](Store& store) {
        return query ? DatabaseOps::Query(store, uid, path, *query) : DatabaseOps::Read(store, uid, path);
    };
    const auto answer = [isQuery = query.has_value()](Connection& to, const Dictionary& id,
                                                      const ReadOutcome& outcome) {
        if (outcome.status == ReadOutcome::Status::Denied)
            to.Refuse(id, Protocol::Error::kDenied, outcome.reason);
        else if (outcome.status == ReadOutcome::Status::Malformed)
            to.Refuse(id, Protocol::Error::kMalformed, outcome.reason);
        else if (isQuery)
            to.Answer(id, {{"children", ChildrenAnswer(outcome.children)}});
        else
            to.Answer(id, {{"value", outcome.value}});
    };

    // With no work before it on the store's thread, a read sees there just what it would see here, and the two
    // handovers between threads were most of its time on a busy machine.
    const bool isSmall = query ? DatabaseOps::Limited(*query).limitToFirst <= kMostChildrenReadHere
                               : Rules::Locate(path).kind != Place::Kind::Collection;
    // A database that only this server writes: every change it commits empties the kept answers, so one kept while
    // nothing waits on the store is the answer that the store would give.
    std::string keptAs;
    if (query && isSmall && inFlight_ == 0 && !feed_) {
        // Kept answers are filed by path and query alone and shared between accounts, so the
        // refusal is worked out for this caller before the look-up.
        if (const auto refusal = DatabaseOps::QueryRefusal(connection.Uid(), path, *query)) {
            answer(connection, id, *refusal);
            return;
        }
        // Stays empty for a request whose answer isn't to be kept; the code below tests it for
        // that.
        keptAs = path.ToString() + '\n' + request["query"].dump();
        if (const auto kept = keptAnswers_.find(keptAs); kept != keptAnswers_.end()) {
            connection.Answer(id, kept->second);
            return;
        }
    }
    // Nothing under way also means that no earlier write is still queued, so a client that writes
    // and then reads can't be given the value from before its write.
    if (inFlight_ == 0 && isSmall) {
        if (Store* store = ReadingStore()) {
            try {
                const ReadOutcome outcome = read(*store);
                // Only a successful read is kept. A refusal or a malformed query is answered and
                // forgotten.
                if (keptAs.empty() || outcome.status != ReadOutcome::Status::Read) {
                    answer(connection, id, outcome);
                    return;
                }
                // No age is noted for the answers, so when 256 are kept they all go and the next
                // one starts afresh.
                if (keptAnswers_.size() >= kMostKeptAnswers)
                    keptAnswers_.clear();
                connection.Answer(id, keptAnswers_[keptAs] = {{"children", ChildrenAnswer(outcome.children)}});
                return;
            } catch (const StoreError& error) {
                // The read threw before anything was answered, so the request can still go to the
                // store's thread below and gets just one answer. The failed store is dropped, and
                // ReadingStore opens another after a pause.
                Log::Error(std::string("A read on the main thread failed: ") + error.what());
                readingStore_.reset();
                readingFailedAt_ = Now();
            }
        }
    }

    auto outcome = std::make_shared<ReadOutcome>();
    RunOnStore([read, outcome](Store& store) { *outcome = read(store); },
               [to = QPointer(&connection), id, outcome, answer](std::uint64_t, bool committed) {
                   if (!to)
                       return;
                   if (!committed)
                       to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
                   else
                       answer(*to, id, *outcome);
               });
}

// Gives the main thread's own store, opened at its first use, or null while it can't be opened.
// The pause after a failure keeps a lost database from costing this thread an attempt at each
// read.
Store* Server::ReadingStore()
{
    if (!readingStore_ && Now() - readingFailedAt_ >= kReopenReadingAfterMs) {
        try {
            readingStore_ = Store::Open(address_);
        } catch (const StoreError& error) {
            Log::Error(std::string("The main thread's reads go through the store's thread: ") + error.what());
            readingFailedAt_ = Now();
        }
    }
    return readingStore_.get();
}

// Adds the listener first and reads its value afterwards. Until Start marks it ready, it only
// collects the changes that it hears of.
void Server::Listen(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    const Path path = PathOf(request);
    const std::string tag = Text(request, "tag", Protocol::kMaxTagBytes);
    if (tag.empty())
        throw BadRequest{"'tag' must not be empty"};
    const Place place = Rules::Locate(path);
    if (place.kind == Place::Kind::Unknown) {
        connection.Refuse(id, Protocol::Error::kDenied, path.ToString() + " is not in the database");
        return;
    }
    // Tested before the listener is added: the thousandth is taken and the next one refused.
    if (listeners_.CountOf(connection) >= kMostListeners) {
        connection.Refuse(id, Protocol::Error::kTooMany,
                          "a connection listens at most " + std::to_string(kMostListeners) + " times at once");
        return;
    }
    // Added before the read is queued, so that no change falls between the two. If a write is work
    // 6 and this read work 7, the write's change is dispatched to the waiting listener, and Start
    // then drops it because the read has seen it.
    Listener* listener = listeners_.Add(connection, tag, path, place);
    if (!listener) {
        connection.Refuse(id, Protocol::Error::kMalformed, "the tag '" + tag + "' is listening already");
        return;
    }
    auto outcome = std::make_shared<ReadOutcome>();
    RunOnStore(
        [uid = connection.Uid(), path, outcome](Store& store) { *outcome = DatabaseOps::Read(store, uid, path); },
        [this, to = QPointer(&connection), id, tag, serial = listener->serial, outcome](std::uint64_t work,
                                                                                        bool committed) {
            if (!to)
                return;
            // Looked up again, because the client may have ended the listener meanwhile and even
            // used its tag for a new one. The new one has another serial and is left to its own
            // callback.
            Listener* listener = listeners_.Find(*to, tag);
            if (!listener || listener->serial != serial)
                return;
            if (!committed || outcome->status != ReadOutcome::Status::Read) {
                listeners_.Remove(*to, tag);
                if (!committed)
                    to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
                else
                    to->Refuse(id, Protocol::Error::kDenied, outcome->reason);
                return;
            }
            // Sent before Start, which may deliver later changes at once; the client must have the
            // first value before them.
            to->Answer(id, {{"value", outcome->value}});
            listeners_.Start(*listener, work, outcome->value);
        });
}

void Server::Unlisten(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    // An unknown tag is no error: Remove does nothing, and the answer is the same. If the first
    // read is still out, its callback finds no listener and sends nothing.
    listeners_.Remove(connection, Text(request, "tag", Protocol::kMaxTagBytes));
    connection.Answer(id, {});
}

void Server::RegisterDevice(Connection& connection, const Dictionary& id, const Dictionary&)
{
    Registrations& made = registrations_[connection.Address()];
    // Only the first registration sets the time. After ten between 12:00 and 12:05 the next is
    // refused until Tick removes the entry, about 13:00.
    if (made.count == 0)
        made.since = Now();
    if (made.count >= kMostRegistrationsPerHour) {
        connection.Refuse(id, Protocol::Error::kTooMany,
                          "at most " + std::to_string(kMostRegistrationsPerHour) +
                              " devices an hour register from one address");
        return;
    }
    // Counted when asked for, so an attempt that the database then fails also uses up one of the
    // ten.
    ++made.count;
    ++inFlight_;
    devices_->Register([this, to = QPointer(&connection), id](std::optional<PushDevice> device) {
        --inFlight_;
        if (!to)
            return;
        if (device)
            to->Answer(id, {{"device", device->id}, {"secret", device->secret}});
        else
            to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
    });
}

void Server::ReceivePush(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    const std::string device = Text(request, "device", 64);
    ++inFlight_;
    devices_->Verify(device, Text(request, "secret", 128),
                     [this, to = QPointer(&connection), id, device](PushDevices::Check check) {
                         --inFlight_;
                         if (!to)
                             return;
                         switch (check) {
                         case PushDevices::Check::Accepted:
                             // The two entries belong together: receivers_ leads from a device to
                             // its connections, and the connection's own devices let Dropped find
                             // those entries again. Several connections may receive for the same
                             // device.
                             receivers_[device].insert(to.data());
                             to->Devices().insert(device);
                             to->Answer(id, {});
                             break;
                         case PushDevices::Check::Refused:
                             to->Refuse(id, Protocol::Error::kDenied, "that device's secret is another");
                             break;
                         case PushDevices::Check::Unavailable:
                             to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
                             break;
                         }
                     });
}

// Sends a notification to up to 20 devices, but only if the player may notify each of them. The
// rights are read on the store's thread and the sending is done here.
void Server::SendPush(Connection& connection, const Dictionary& id, const Dictionary& request)
{
    // Checks both texts of the notification by the same rules: 1 to 10 languages, codes of at most
    // 8 bytes, texts of at most 512.
    const auto texts = [&](const char* name) {
        const Dictionary& map = Field(request, name);
        if (!map.is_object() || map.empty() || map.size() > 10)
            throw BadRequest{std::string("'") + name + "' must be a map of 1 to 10 languages"};
        for (const auto& [language, text] : map.items())
            if (language.size() > 8 || !text.is_string() || text.get_ref<const std::string&>().size() > 512)
                throw BadRequest{std::string("'") + name + "' maps language codes to texts of at most 512 bytes"};
        return map;
    };
    const Dictionary notification = {
        {"event", Protocol::Event::kNotification}, {"headings", texts("headings")}, {"contents", texts("contents")}};
    const Dictionary& given = Field(request, "include_player_ids");
    // The limit holds for the list as given: 21 entries are refused even if some of them name the
    // same device.
    if (!given.is_array() || given.empty() || given.size() > 20)
        throw BadRequest{"'include_player_ids' must be a list of 1 to 20 device identifiers"};
    std::vector<std::string> devices;
    for (const auto& device : given) {
        if (!device.is_string() || device.get_ref<const std::string&>().size() > 64)
            throw BadRequest{"'include_player_ids' holds texts of at most 64 bytes"};
        // A device named twice is told once.
        if (std::ranges::find(devices, device.get_ref<const std::string&>()) == devices.end())
            devices.push_back(device.get<std::string>());
    }

    auto refusal = std::make_shared<std::string>();
    RunOnStore(
        [uid = connection.Uid(), devices, refusal](Store& store) {
            // The first device that may not be notified refuses the whole request, so with one
            // allowed and one not, neither is told.
            for (const auto& device : devices)
                if (!DatabaseOps::MayNotify(store, uid, device)) {
                    *refusal = "device " + device + " is no opponent, friend or asker of this player's";
                    return;
                }
        },
        [this, to = QPointer(&connection), id, devices, notification, refusal](std::uint64_t, bool committed) {
            if (!to)
                return;
            if (!committed) {
                to->Refuse(id, Protocol::Error::kUnavailable, "the database is unavailable");
                return;
            }
            if (!refusal->empty()) {
                to->Refuse(id, Protocol::Error::kDenied, *refusal);
                return;
            }
            const Dictionary push = {{"ids", devices}, {"notification", notification}};
            const int reached = Deliver(push);
            // The devices may be connected to other servers, which get the same push through the
            // feed. The client's answer doesn't wait for that, and 'recipients' counts only what
            // was sent from here.
            if (feed_) {
                const std::string payload = Dictionary{{"from", serverId_}, {"push", push}}.dump();
                RunOnStore([payload](Store& store) { store.Announce(payload); }, {});
            }
            to->Answer(id, {{"recipients", reached}});
        });
}

// Counts connections, not devices: one that two connections receive for adds two, and one without
// a connection here adds none.
int Server::Deliver(const Dictionary& push)
{
    int reached = 0;
    for (const auto& device : push["ids"]) {
        const auto found = receivers_.find(device.get<std::string>());
        if (found == receivers_.end())
            continue;
        for (Connection* connection : found->second) {
            connection->Send(push["notification"]);
            ++reached;
        }
    }
    return reached;
}

void Server::GetSettings(Connection& connection, const Dictionary& id, const Dictionary&)
{
    connection.Answer(id, {{"values", settings_}});
}

// Runs on the store's thread as part of the write's work. It sends only the paths; a server that
// hears them reads the values itself.
void Server::Announce(Store& store, const std::vector<RecordChange>& changes)
{
    Dictionary paths = Dictionary::array();
    std::size_t bytes = 0;
    const auto flush = [&] {
        store.Announce(Dictionary{{"from", serverId_}, {"paths", paths}}.dump());
        paths = Dictionary::array();
        bytes = 0;
    };
    for (const auto& change : changes) {
        std::string path = change.record.ToString();
        // Paths of 100 bytes count 104 each: 57 of them make 5928, and the next would bring 6028,
        // so it starts a new announcement.
        if (bytes + path.size() > kMostAnnouncementBytes)
            flush();
        bytes += path.size() + 4;
        paths.push_back(std::move(path));
    }
    // Sends the last, partly filled list.
    if (!paths.empty())
        flush();
}

// Handles what a server has announced through the feed: a push for devices, or the paths of
// changed records. Its own announcements come back too and are skipped by their 'from', since it
// has already told its listeners and receivers.
void Server::HeardFromCluster(const std::string& payload)
{
    // Parsed without exceptions: broken text gives a value that is no object and is ignored by the
    // next test.
    const Dictionary heard = Dictionary::parse(payload, nullptr, false);
    if (!heard.is_object() || heard.value("from", std::string()) == serverId_)
        return;
    if (heard.contains("push") && heard["push"].is_object()) {
        Deliver(heard["push"]);
        return;
    }
    // Only records that someone here listens to are read. A path that can't be parsed is passed
    // over without losing the others.
    std::vector<Path> records;
    for (const auto& text : heard.value("paths", Dictionary::array()))
        if (text.is_string()) {
            try {
                if (const Path path = Path::Parse(text.get<std::string>()); listeners_.Hears(path))
                    records.push_back(path);
            } catch (const PathError&) {
            }
        }
    if (records.empty())
        return;
    auto changes = std::make_shared<std::vector<RecordChange>>();
    RunOnStore(
        [records, changes](Store& store) {
            // Reads the record as it is now, which may be newer than the announced change; one
            // that is gone gives null. If two quick changes lead to the same value twice,
            // Deliver's fingerprint stops the second for listeners at or below the record.
            for (const auto& record : records)
                changes->push_back({record, store.Record(record).value_or(nullptr)});
        },
        [this, changes, payload](std::uint64_t work, bool committed) {
            if (!committed) {
                // Goes through the whole payload again after half a second. The paths are tested
                // against the listeners each time, so the attempts end once nobody here listens to
                // them.
                QTimer::singleShot(500, this, [this, payload] { HeardFromCluster(payload); });
                return;
            }
            for (const auto& change : *changes)
                listeners_.Dispatch(work, change);
        });
}

// Runs when the feed is connected again. Announcements made while it was away are lost, so the
// listened paths are read anew instead.
void Server::Resynchronise()
{
    struct Reread {
        // Not to be followed before connections_ is found to hold it, since the connection may be
        // gone when the read returns. The uid is copied so that the store's thread needn't touch
        // the connection.
        Connection* connection;
        std::string uid;
        std::string tag;
        std::uint64_t serial;
        Path path;
        ReadOutcome read;
    };
    auto rereads = std::make_shared<std::vector<Reread>>();
    for (Listener* listener : listeners_.All())
        if (listener->ready)
            rereads->push_back(
                {listener->session, listener->session->Uid(), listener->tag, listener->serial, listener->path, {}});
    if (rereads->empty())
        return;
    Log::Info("Heard the database again: every listener gets its value anew.");
    RunOnStore(
        [rereads](Store& store) {
            for (auto& reread : *rereads)
                reread.read = DatabaseOps::Read(store, reread.uid, reread.path);
        },
        [this, rereads](std::uint64_t, bool committed) {
            // The store's own connection may have been lost with the feed's: try again once it is back.
            if (!committed) {
                // Starts from the beginning, so listeners that have ended by then are no longer
                // read.
                QTimer::singleShot(500, this, [this] { Resynchronise(); });
                return;
            }
            for (const auto& reread : *rereads) {
                // A new connection may have been given the memory of an old one and pass this
                // test. The serial below settles it, since no two listeners share one.
                if (!connections_.contains(reread.connection))
                    continue;
                Listener* listener = listeners_.Find(*reread.connection, reread.tag);
                if (!listener || listener->serial != reread.serial)
                    continue;
                // The rights may have changed while the feed was away. The client is told and the
                // listener removed, as when Deliver finds a record that may no longer be read.
                if (reread.read.status != ReadOutcome::Status::Read) {
                    reread.connection->Send({{"event", Protocol::Event::kCancelled},
                                             {"tag", reread.tag},
                                             {"error", Protocol::Error::kDenied},
                                             {"message", reread.read.reason}});
                    listeners_.Remove(*reread.connection, reread.tag);
                    continue;
                }
                std::string fingerprint = Tree::Fingerprint(reread.read.value);
                if (fingerprint == listener->lastFingerprint)
                    continue;
                listener->lastFingerprint = std::move(fingerprint);
                reread.connection->Send({{"event", Protocol::Event::kData},
                                         {"tag", reread.tag},
                                         {"path", reread.path.ToString()},
                                         {"value", reread.read.value}});
            }
        });
}
