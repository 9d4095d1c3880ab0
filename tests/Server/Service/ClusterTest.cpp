/*
 * Runs two server processes on one newly made PostgreSQL database and checks that clients see them
 * as one service. SetUp makes the database first and then starts both servers on its URL, and a
 * test picks the server of each client by index. The tests write through one server and listen on
 * the other, let joiners on both race for a match, and cut the database connections under a
 * listener. Where no PostgreSQL has been started, the tests are skipped.
 */
#include "Databases.h"
#include "Records.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include "Wire/Tree.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// Two servers on one PostgreSQL.
class Cluster : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (Databases::PostgresServer().isEmpty())
            GTEST_SKIP() << "no PostgreSQL: run the tests through ./test";
        // Made once, before the loop, because both servers must be given the same URL to share
        // their data.
        database_ = Databases::FreshPostgres();
        for (auto& server : servers_) {
            server =
                std::make_unique<ServerProcess>(ServerProcess::Setup{.postgresUrl = database_, .extraArguments = {}});
            server->Start();
        }
    }

    // `server` indexes servers_, so it must be 0 or 1.
    std::unique_ptr<TestClient> SignedIn(const std::string& name, int server)
    {
        auto client = std::make_unique<TestClient>(servers_[server]->Url());
        client->SignUp(name);
        return client;
    }

    /// Ends every connection of the servers to the database, as a restart of the database would.
    void CutTheDatabaseOff()
    {
        QUrl url(database_);
        QSqlDatabase admin = QSqlDatabase::addDatabase("QPSQL", "cut");
        const QUrlQuery query(url);
        // A host given in the URL's query wins over the one before its path, so both forms of the
        // URL reach the server.
        admin.setHostName(query.hasQueryItem("host") ? query.queryItemValue("host") : url.host());
        admin.setUserName(url.userName());
        // Connecting to another database than the servers' keeps this connection out of the
        // datname filter below; otherwise the statement would end its own connection too.
        admin.setDatabaseName("postgres");
        ASSERT_TRUE(admin.open());
        QSqlQuery cut(admin);
        // The URL's path starts with a slash, so mid(1) turns "/service_x" into the name
        // "service_x".
        ASSERT_TRUE(cut.exec("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" +
                             url.path().mid(1) + "'"));
        admin.close();
    }

    QString database_;
    std::unique_ptr<ServerProcess> servers_[2];
};

} // namespace

TEST_F(Cluster, AChangeOnOneServerReachesListenersOnTheOther)
{
    auto ana = SignedIn("ana", 0);
    auto bea = SignedIn("bea", 1);
    const std::string match = "multiplayer/private/" + bea->Uid() + "/m1";
    ASSERT_TRUE(Accepted(ana->Set(match, Records::PrivateMatch(ana->Uid(), bea->Uid()))));
    ASSERT_TRUE(Accepted(bea->Ask({{"op", "db.listen"}, {"path", match + "/currentMove"}, {"tag", "move"}})));

    // Bea's move goes through the server that she listens on and Ana's through the other, so the
    // two events prove the local and the crossing route, in order.
    ASSERT_TRUE(Accepted(bea->Update(match + "/currentMove", Records::Move("e7 e5", 0))));
    ASSERT_TRUE(Accepted(ana->Update(match + "/currentMove", Records::Move("g1 f3", 1))));
    for (const char* expected : {"e7 e5", "g1 f3"}) {
        const auto event = bea->NextEvent();
        ASSERT_TRUE(event);
        EXPECT_EQ((*event)["value"]["move"], expected);
    }
}

TEST_F(Cluster, OnlyOneOfRacingJoinersOnTwoServersGetsTheMatch)
{
    auto white = SignedIn("white", 0);
    const std::string match = "multiplayer/matches-1/race";
    ASSERT_TRUE(Accepted(white->Set(match, Records::PublicMatch(white->Uid()))));
    // Taken once, before anybody joins, so all eight joiners start from the same state of the
    // match.
    const std::string base = Tree::Fingerprint(white->Get(match)["value"]);

    std::vector<std::unique_ptr<TestClient>> joiners;
    joiners.reserve(8);
    // The remainder alternates the servers: joiners 0, 2, 4 and 6 go to the first, the others to
    // the second.
    for (int i = 0; i < 8; ++i)
        joiners.push_back(SignedIn("joiner" + std::to_string(i), i % 2));
    EXPECT_EQ(JoinAtOnce(joiners, match, base), 1);
}

TEST_F(Cluster, AListenerCatchesUpAfterItsServerLostTheDatabase)
{
    auto ana = SignedIn("ana", 0);
    auto bea = SignedIn("bea", 1);
    const std::string path = "players/" + ana->Uid();
    ASSERT_TRUE(Accepted(ana->Set(path, Records::Player(ana->Uid(), "Ana"))));
    ASSERT_TRUE(Accepted(bea->Ask({{"op", "db.listen"}, {"path", path + "/name"}, {"tag", "name"}})));

    CutTheDatabaseOff();
    // Written while the listener's server may not hear the database: it must catch up once it does again.
    // The writer's own server may need a moment to reach the database again too.
    Dictionary answer = ana->Update(path, {{"name", "Ana Maria"}});
    // Fifty tries with 100 ms between them give the writer about five seconds, besides the time
    // that the requests take.
    for (int attempt = 0; attempt < 50 && !Accepted(answer); ++attempt) {
        ana->Pump(std::chrono::milliseconds(100));
        answer = ana->Update(path, {{"name", "Ana Maria"}});
    }
    ASSERT_TRUE(Accepted(answer));
    const auto event = bea->NextEvent(std::chrono::seconds(15));
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["value"], "Ana Maria");
}
