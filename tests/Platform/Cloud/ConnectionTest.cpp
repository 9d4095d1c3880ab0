/*
 * Checks what becomes of requests when the link or the server misbehaves, and whom the clients
 * accept as a server. Most tests steer the server through its intercept, which sees a request
 * first: returning true means it has been dealt with, false leaves it to the server's usual
 * handling. Timings are changed before Start, which hands them to the clients. Callbacks are
 * counted as well as read, since one that comes twice is as wrong as one that never comes.
 */
#include "Platform/Cloud/CloudFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSslKey>
#include <QTimer>

namespace {

using testing::HasSubstr;
using Status = Completion::Status;

// One way a request can end, with the status its caller must then see. An empty intercept leaves
// the request to the server.
struct Fate {
    const char* name;
    /// What becomes of a write once the server has it.
    std::function<bool(ScriptedServer&, ScriptedServer::Client&, const Dictionary&)> intercept;
    Status status;
};

const Fate kFates[] = {
    {"Answered", nullptr, Status::Completed},
    {"Refused",
     [](ScriptedServer& server, ScriptedServer::Client& from, const Dictionary& request) {
         server.Refuse(from, request, Protocol::Error::kDenied);
         return true;
     },
     Status::Failed},
    {"NeverAnswered", [](auto&, auto&, const auto&) { return true; }, Status::Failed},
    {"LinkDiesForGood",
     [](ScriptedServer& server, auto&, const auto&) {
         // Without this the clients would reconnect and send the request again, and it would be
         // answered after all. Refused, they can only run into the deadline.
         server.relay.isRefusing = true;
         server.relay.Cut();
         return true;
     },
     Status::Failed},
};

// GoogleTest finds this through the argument's type and prints the name in place of the raw bytes.
void PrintTo(const Fate& fate, std::ostream* out)
{
    *out << fate.name;
}

class Completions : public CloudTest, public testing::WithParamInterface<Fate> {};

TEST_P(Completions, ArriveLaterAndExactlyOnceWithinTheDeadline)
{
    timings.requestDeadline = 400ms;
    Start();
    SignIn();
    server.Put(Path::Parse("players/u1/name"), "Ana");
    server.intercept = [&](ScriptedServer::Client& from, const Dictionary& request) {
        // Requests other than the write and the read keep their usual answers. The test for an
        // empty intercept comes before the call, because calling an empty std::function throws.
        const bool isAsked = request["op"] == "db.set" || request["op"] == "db.get";
        return isAsked && GetParam().intercept && GetParam().intercept(server, from, request);
    };

    auto written = std::make_shared<std::vector<Status>>();
    auto read = std::make_shared<std::vector<std::pair<Status, Dictionary>>>();
    QElapsedTimer clock;
    clock.start();
    Root().Child("players/u1/name").SetValue("Bea", [written](const Completion& done) {
        written->push_back(done.status);
    });
    Root().Child("players/u1/name").GetValue([read](const Completion& done, const DataSnapshot& snapshot) {
        read->emplace_back(done.status, snapshot.value);
    });
    // No events have run since the two calls, so anything heard by now would have been called from
    // inside SetValue or GetValue.
    EXPECT_TRUE(written->empty() && read->empty());

    ASSERT_TRUE(WaitUntil([&] { return !written->empty() && !read->empty(); }));
    // The deadline of 400 ms plus 300 ms of slack.
    EXPECT_LT(clock.elapsed(), 400 + 300);
    // Longer than the deadline, so a timer left running for a request that was already answered
    // would show up as a second callback.
    Pass(600ms);
    EXPECT_THAT(*written, testing::ElementsAre(GetParam().status));
    // The server held "Ana" before, so reading "Bea" also shows that the write was handled before
    // the read that was asked for after it.
    const Dictionary value = GetParam().status == Status::Completed ? Dictionary("Bea") : Dictionary();
    EXPECT_THAT(*read, testing::ElementsAre(testing::Pair(GetParam().status, value))) << "a failed read holds nothing";
}

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fates, Completions, testing::ValuesIn(kFates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CloudTest, StoppedClientsCancelWhatWaitsAndWhatComesLater)
{
    Start();
    auto statuses = std::make_shared<std::vector<Status>>();
    const auto note = [statuses](const Completion& done) { statuses->push_back(done.status); };
    DatabaseReference player = Root().Child("players/u1");
    // No events have run since Start, so this request is still waiting when the clients end.
    player.Remove(note);
    clients.reset();
    player.Remove(note); // a reference may outlive the clients
    bool isChecked = false;
    Cloud::CheckDependencies([&](bool isAvailable) { isChecked = isAvailable; });
    // Cancellations, too, are delivered later and not from inside the call or the destructor.
    EXPECT_TRUE(statuses->empty());
    EXPECT_FALSE(isChecked);

    ASSERT_TRUE(WaitUntil([&] { return statuses->size() == 2 && isChecked; }));
    EXPECT_THAT(*statuses, testing::Each(Status::Cancelled));
}

TEST_F(CloudTest, AWriteWhoseAnswerWasLostIsSentAgainWithTheSameIdentifier)
{
    Start();
    SignIn();
    server.intercept = [&, isLost = false](ScriptedServer::Client& from, const Dictionary& request) mutable {
        // std::exchange returns the old value: the first db.set finds false and goes on to lose
        // its answer, the repeated one finds true and is handled as usual.
        if (request["op"] != "db.set" || std::exchange(isLost, true))
            return false;
        // Handled before the cut, so the write itself has reached the server and only its answer
        // is lost.
        server.Handle(from, request);
        server.relay.Cut(); // before the answer gets through
        return true;
    };

    auto statuses = std::make_shared<std::vector<Status>>();
    Root().Child("reports/u2").SetValue({{"name", "Bea"}, {"numReports", 1}}, [statuses](const Completion& done) {
        statuses->push_back(done.status);
    });
    ASSERT_TRUE(WaitUntil([&] { return !statuses->empty(); }));

    EXPECT_THAT(*statuses, testing::ElementsAre(Status::Completed));
    const auto writes = server.Of("db.set");
    ASSERT_EQ(writes.size(), 2U);
    // The shared identifier is what lets a server tell a repeated write from a second one.
    EXPECT_EQ(writes[0]["write"], writes[1]["write"]);
    EXPECT_EQ(server.Of("auth.resume").size(), 1U);
}

TEST_F(CloudTest, RequestsWaitForASignInUnderWay)
{
    Start();
    ASSERT_TRUE(WaitUntil([&] { return Connection().IsUp(); }));
    server.intercept = [&](ScriptedServer::Client& from, const Dictionary& request) {
        if (request["op"] != "auth.create")
            return false;
        // Holds the answer back for 200 ms, so the write below is asked for while the account is
        // still being made. The request is copied, but the client is held by reference, so its
        // connection has to last until the timer fires.
        QTimer::singleShot(200ms, [&server = server, &from, request] { server.Handle(from, request); });
        return true;
    };

    auto status = std::make_shared<std::optional<Completion>>();
    clients->Auth().Create("ana@example.org", "secret1", {});
    Root().Child("players/u1/name").SetValue("Ana", [status](const Completion& done) { *status = done; });
    ASSERT_TRUE(WaitUntil([&] { return status->has_value(); }));

    EXPECT_TRUE((*status)->Succeeded()) << (*status)->error.toStdString();
    EXPECT_EQ(server.tree["players"]["u1"]["name"], "Ana");
}

TEST_F(CloudTest, TheHeartbeatTakesASilentServerForGoneAndComesBack)
{
    timings.pingInterval = 30ms;
    timings.silenceLimit = 300ms;
    Start();
    ASSERT_TRUE(WaitUntil([&] { return Connection().IsUp(); }));
    // Longer than the silence limit of 300 ms, so the link stays up only if the answers to the
    // pings keep putting the limit off.
    Pass(500ms);
    ASSERT_TRUE(Connection().IsUp()) << "a server that answers the pings stays";

    // The sockets stay open, so no disconnect tells the clients; they have to notice the silence
    // themselves.
    server.relay.isSilent = true;
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return !Connection().IsUp(); }));
    // When the silence starts, the last answer may be as old as one ping interval, so the link may
    // fall 30 ms early; with 10 ms of slack that makes 260 ms.
    EXPECT_GE(clock.elapsed(), 300 - 30 - 10) << "silent since the last pong, a ping ago at most";
    EXPECT_LT(clock.elapsed(), 300 + 400);

    server.relay.isSilent = false;
    EXPECT_TRUE(WaitUntil([&] { return Connection().IsUp(); }));
}

// Adds a TLS server that accepts connections and answers no requests, which is enough for tests
// that ask whether the link comes up and never sign in.
class Tls : public CloudTest {
protected:
    Tls() : secure("secure", QWebSocketServer::SecureMode)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate::fromPath(CLOUD_TEST_TLS "/server.pem").value(0));
        QFile key(CLOUD_TEST_TLS "/server.key");
        key.open(QFile::ReadOnly);
        tls.setPrivateKey(QSslKey(&key, QSsl::Rsa));
        secure.setSslConfiguration(tls);
        secure.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&secure, &QWebSocketServer::newConnection,
                         [this] { accepted.emplace_back(secure.nextPendingConnection()); });
    }

    void Connect(const QString& extraCaFile)
    {
        const QUrl url("wss://127.0.0.1:" + QString::number(secure.serverPort()));
        clients = std::make_unique<CloudClients>(CloudOptions{url, extraCaFile, timings, &notifier}, device->Settings(),
                                                 device->Credentials(), QLocale::English);
    }

    QWebSocketServer secure;
    // Declared after the server, which is the Qt parent of these sockets, so they are deleted
    // first and taken off its list of children instead of being deleted twice.
    std::vector<std::unique_ptr<QWebSocket>> accepted;
};

TEST_F(Tls, TheServerIsTrustedOnlyThroughAnAuthority)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS here";
    Connect({});
    // A fixed wait, because a link that must not come up gives no event to wait for.
    Pass(500ms);
    EXPECT_FALSE(Connection().IsUp());
    EXPECT_THAT(log, HasSubstr("certificate"));

    // The server and its certificate stay the same, so the extra authority file alone makes the
    // difference.
    Connect(CLOUD_TEST_TLS "/ca.pem");
    EXPECT_TRUE(WaitUntil([&] { return Connection().IsUp(); }));
}

} // namespace
