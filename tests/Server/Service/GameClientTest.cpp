/*
 * Runs the game's own cloud clients against a real server process, each Phone with its own folder,
 * settings and credentials. The clients answer through callbacks on this thread, so the tests
 * start a request and then turn the event loop with WaitUntil until the callback has set a
 * variable. Between them they cover reconnection, racing transactions, TLS, push messages and
 * remote settings.
 */
#include "Records.h"
#include "ServerProcess.h"

#include "Platform/Cloud/Cloud.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/DesktopNotifier.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Dispatcher.h"
#include "Support/RecordingHost.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Keeps what would have been shown on the desktop, so that a test can read the title and body.
struct NotedNotifier : DesktopNotifier {
    void Show(const QString& title, const QString& body, Named) override { shown.emplace_back(title, body); }
    void Close(const QStringList&) override {}

    std::vector<std::pair<QString, QString>> shown;
};

// Turns the Qt event loop for that long and then runs what was posted to the Dispatcher; a plain
// sleep would hold up the clients' network events and callbacks.
void Pass(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    Dispatcher::RunPosted();
}

// Tests the condition before the deadline, so one that already holds succeeds without waiting.
// Between tests it passes 5 ms at a time, which is what lets the callbacks run that make the
// condition true.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Pass(5ms);
    }
    return true;
}

/// One phone with the game's own clients, on a folder of its own.
class Phone {
public:
    explicit Phone(const QUrl& server, QLocale::Language language = QLocale::English, QString extraCa = {})
        : device_(folder_.path(), host_)
    {
        CloudOptions options{server, std::move(extraCa), {}, &notifier};
        // Short times keep the outage tests quick. They are tied to the waits in the tests: a
        // request fails after 3 s, which must stay below the 5 s that a test allows for it.
        options.timings = {
            .requestDeadline = 3s, .pingInterval = 1s, .silenceLimit = 4s, .firstRetry = 50ms, .lastRetry = 300ms};
        clients = std::make_unique<CloudClients>(options, device_.Settings(), device_.Credentials(), language);
    }

    ~Phone()
    {
        // Members are destroyed in reverse order, so device_ would go before clients, which were
        // built from its settings and credentials. Resetting them here ends them first, and the
        // short pass lets the loop deal with what they leave behind.
        clients.reset();
        Pass(10ms);
    }

    void SignUp(const QString& name)
    {
        // The count is shared by all phones of the process, so four phones that sign up as
        // "joiner" still get four different accounts.
        static int count = 0;
        bool done = false;
        clients->Auth().Create(QString("%1-%2@test").arg(name).arg(++count), "secret-" + name,
                               [&](const CloudAuth::Result& result) {
                                   done = true;
                                   EXPECT_TRUE(result.completion.Succeeded()) << result.completion.error.toStdString();
                               });
        ASSERT_TRUE(WaitUntil([&] { return done; }));
    }

    std::string Uid() const { return clients->Auth().Uid().toStdString(); }
    DatabaseReference At(const std::string& path) const { return clients->Root().Child(path); }

    /// Writes and waits; whether it was written.
    bool Write(const std::string& path, Dictionary value)
    {
        // Empty until the callback comes, which tells "no answer yet" from "refused". A wait that
        // runs out fails the test and returns false.
        std::optional<bool> written;
        At(path).SetValue(std::move(value), [&](const Completion& done) { written = done.Succeeded(); });
        EXPECT_TRUE(WaitUntil([&] { return written.has_value(); }));
        return written.value_or(false);
    }

    NotedNotifier notifier;
    std::unique_ptr<CloudClients> clients;

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    Device device_;
};

/// What a listener heard.
struct Heard {
    std::vector<Dictionary> values;
    ListenerHandle handle;

    // The callback keeps this object's address, so a Heard must stay where it is while it listens.
    // Events without a snapshot are left out, and each other event adds one value, so the size of
    // `values` counts what was heard.
    void Listen(DatabaseReference at)
    {
        handle = at.AddValueListener([this](const DatabaseEvent& event) {
            if (event.snapshot)
                values.push_back(event.snapshot->value);
        });
    }
};

} // namespace

TEST(GameClient, ListenersCatchUpAfterTheServerWasDownAndStaySilentWhenNothingChanged)
{
    ServerProcess server;
    server.Start();
    Phone ana(server.Url());
    Phone bea(server.Url());
    ana.SignUp("ana");
    bea.SignUp("bea");
    ASSERT_TRUE(ana.Write("players/" + ana.Uid(), Records::Player(ana.Uid(), "Ana")));

    Heard name;
    Heard games;
    name.Listen(bea.At("players/" + ana.Uid() + "/name"));
    games.Listen(bea.At("players/" + ana.Uid() + "/numGames"));
    // Both first values must be in before the server dies; otherwise a late first value could pass
    // for the catching up that is tested below.
    ASSERT_TRUE(WaitUntil([&] { return name.values.size() == 1 && games.values.size() == 1; }));

    server.Kill();
    std::optional<Completion> failed;
    // Asked while the server is down, so it can only end by failing, and it must do so rather than
    // wait for the server's return.
    bea.At("players/" + ana.Uid()).GetValue([&](const Completion& done, const DataSnapshot&) { failed = done; });
    ASSERT_TRUE(WaitUntil([&] { return failed.has_value(); }, 5s)) << "a request outlived its deadline";
    EXPECT_FALSE(failed->Succeeded());

    server.Start();
    // Nobody signs in again here: the client must reconnect and resume by itself.
    ASSERT_TRUE(WaitUntil([&] { return ana.clients->Connection().IsSignedIn(); }));
    std::optional<bool> renamed;
    ana.At("players/" + ana.Uid()).UpdateChildren({{"name", "Ana Maria"}}, [&](const Completion& c) {
        renamed = c.Succeeded();
    });
    ASSERT_TRUE(WaitUntil([&] { return renamed.has_value(); }));
    ASSERT_TRUE(*renamed);

    ASSERT_TRUE(WaitUntil([&] { return name.values.size() == 2; })) << "the listener missed the change";
    EXPECT_EQ(name.values.back(), "Ana Maria");
    ASSERT_TRUE(WaitUntil([&] { return bea.clients->Connection().IsSignedIn(); }));
    // A repeated value would come after the reconnection, so time is left for one before the
    // counts are checked.
    Pass(300ms);
    EXPECT_EQ(games.values.size(), 1U) << "a listener whose value stayed heard it again";
    EXPECT_EQ(name.values.size(), 2U);
}

TEST(GameClient, OnlyOneOfRacingJoinersCommitsAndTheOthersSeeTheJoinedMatch)
{
    ServerProcess server;
    server.Start();
    Phone white(server.Url());
    white.SignUp("white");
    const std::string match = "multiplayer/matches-2/" + white.At("multiplayer/matches-2").NewKey();
    ASSERT_TRUE(white.Write(match, Records::PublicMatch(white.Uid())));

    std::vector<std::unique_ptr<Phone>> joiners;
    int committed = 0;
    int aborted = 0;
    for (int i = 0; i < 4; ++i) {
        joiners.push_back(std::make_unique<Phone>(server.Url()));
        joiners.back()->SignUp("joiner");
    }
    // All joiners have signed up by now, and no event loop runs in between, so the four
    // transactions start together.
    for (auto& joiner : joiners) {
        const std::string uid = joiner->Uid();
        joiner->At(match).RunTransaction(
            [uid](const Dictionary& current) {
                // Only an object whose state isn't 0 is given up as taken. A value that isn't an
                // object gets a null commit instead of an abort, so the joiner doesn't give up
                // before it has seen the match. A match without a state reads as -1 and is given
                // up too.
                if (!current.is_object() || current.value("state", -1) != 0)
                    return current.is_object() ? TransactionResult::Abort() : TransactionResult::Commit(nullptr);
                Dictionary joined = current;
                joined["blackInfo"] = Records::Player(uid, "Black");
                // Moving the state from 0 to 2 is what makes the other joiners' functions abort
                // when they see the joined match.
                joined["state"] = 2;
                return TransactionResult::Commit(joined);
            },
            [&](const Completion& done, bool wasCommitted, const DataSnapshot&) {
                (done.Succeeded() && wasCommitted ? committed : aborted) += 1;
            });
    }
    ASSERT_TRUE(WaitUntil([&] { return committed + aborted == 4; }));
    EXPECT_EQ(committed, 1);
}

TEST(GameClient, SpeaksTlsToAServerThatItTrustsOnly)
{
    const QString tls = CLOUD_TEST_TLS;
    ServerProcess server(
        {.postgresUrl = {}, .extraArguments = {"--certificate", tls + "/server.pem", "--key", tls + "/server.key"}});
    server.Start();
    QUrl url = server.Url();
    url.setScheme("wss");

    // This phone is given the test's own authority, which it needs to accept the server's
    // certificate.
    Phone trusting(url, QLocale::English, tls + "/ca.pem");
    trusting.SignUp("ana");
    EXPECT_FALSE(trusting.Uid().empty());

    // The two refusals have different causes: this phone isn't given the authority, while the next
    // one has it but calls the server by a name that its certificate doesn't cover.
    Phone wary(url);
    QUrl misnamed = url;
    misnamed.setHost("localhost");
    Phone misled(misnamed, QLocale::English, tls + "/ca.pem");
    // Staying down can only be seen by waiting; with retries at most 300 ms apart, this leaves
    // room for several tries.
    Pass(1500ms);
    EXPECT_FALSE(wary.clients->Connection().IsUp()) << "it spoke to a server whose certificate nobody vouched for";
    EXPECT_FALSE(misled.clients->Connection().IsUp()) << "it spoke to a server certified for another name";
}

TEST(GameClient, APushReachesTheOtherPhoneInItsLanguage)
{
    ServerProcess server;
    server.Start();
    // The receiver is French and the sender English, so a French notification shows that the
    // receiver's language decides.
    Phone ana(server.Url(), QLocale::French);
    Phone bea(server.Url());
    ana.SignUp("ana");
    bea.SignUp("bea");
    ana.clients->Push().Start();
    // The device's identifier is needed below, both in Ana's record and in the payload.
    ASSERT_TRUE(WaitUntil([&] { return ana.clients->Push().Current().isSubscribed; }));
    // Only an opponent may notify her: Bea has invited her to a match, and her record names her device.
    Dictionary record = Records::Player(ana.Uid(), "Ana");
    record["userToken"] = ana.clients->Push().Current().device.toStdString();
    ASSERT_TRUE(ana.Write("players/" + ana.Uid(), record));
    ASSERT_TRUE(bea.Write("multiplayer/private/" + ana.Uid() + "/m1", Records::PrivateMatch(bea.Uid(), ana.Uid())));

    // The device has its identifier before the server has heard that it receives: send until it is reached.
    const Dictionary payload = {{"headings", {{"en", "YOUR TURN!"}, {"fr", "TU TOUR!"}}},
                                {"contents", {{"en", "Bea just made a move"}, {"fr", "Bea <b>fit</b> à coup"}}},
                                {"include_player_ids", {ana.clients->Push().Current().device.toStdString()}}};
    int reached = 0;
    // Stops at the first push that reaches her, so that one notification is expected; the tries
    // are 100 ms apart.
    for (int attempt = 0; attempt < 20 && reached == 0; ++attempt) {
        std::optional<Dictionary> answer;
        bea.clients->Push().Send(payload, [&](const Completion& done, const Dictionary& reply) {
            EXPECT_TRUE(done.Succeeded());
            answer = reply;
        });
        ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
        // An answer without a count of recipients reads as 0 and leads to another try.
        reached = answer->value("recipients", 0);
        if (reached == 0)
            Pass(100ms);
    }
    EXPECT_EQ(reached, 1);
    ASSERT_TRUE(WaitUntil([&] { return !ana.notifier.shown.empty(); }));
    EXPECT_EQ(ana.notifier.shown.front().first, "TU TOUR!");
    // Markup in the text of a push must arrive escaped, so that it is shown as characters and not
    // as formatting.
    EXPECT_EQ(ana.notifier.shown.front().second, "Bea &lt;b&gt;fit&lt;/b&gt; à coup");
}

TEST(GameClient, RemoteSettingsComeFromTheServersFile)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"OnlineHoursLimit": 48, "ShouldCheckOnlineHoursLimit": false})");
    // Closing writes out what QFile still buffers, so the server finds the whole text when it
    // starts.
    file.close();
    ServerProcess server({.postgresUrl = {}, .extraArguments = {"--settings", file.fileName()}});
    server.Start();

    Phone ana(server.Url());
    EXPECT_EQ(ana.clients->Settings().GetInt("OnlineHoursLimit", 24), 24) << "before any fetch, the default";
    ASSERT_TRUE(WaitUntil([&] { return ana.clients->Settings().GetInt("OnlineHoursLimit", 24) == 48; }));
    // The fallback is the opposite of the file's value, so false can only have come from the
    // server.
    EXPECT_FALSE(ana.clients->Settings().GetBool("ShouldCheckOnlineHoursLimit", true));
    // The file doesn't have this key, so the caller's fallback must still hold after the fetch.
    EXPECT_EQ(ana.clients->Settings().GetInt("OnlineMatchesLimit", 30), 30);
}
