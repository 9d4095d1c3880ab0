/*
 * Runs a table of demands on the server, each row on SQLite and on PostgreSQL. For each pair SetUp
 * starts a new server with the row's arguments, so what one row uses up of a limit isn't missing
 * in the next, and the test's body then calls the row's function with the fixture. Through the
 * fixture the row opens clients and can change the database behind the server's back. A new limit
 * needs only a new row in kRows.
 */
#include "Databases.h"
#include "Records.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

// What one player, or anyone who can reach the port, may spend of the server: sign-ins, rows that stay, listeners,
// connections, refusals. Each row is an attack, and the limit that must hold against it.

namespace {

// Declared ahead because the two need each other: a Row's function takes a Limits, and Limits has
// Row among its parameters.
class Limits;

struct Row {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    QStringList arguments; ///< the server's, besides the usual
    std::function<void(Limits&)> run;
    // Skips the row on PostgreSQL; the row on the data folder sets it, as it inspects the files
    // there.
    bool sqliteOnly = false;
};

// GoogleTest finds this by its name and argument, and prints the row's name instead of the raw
// bytes of the struct.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

class Limits : public ::testing::TestWithParam<std::tuple<Database, Row>> {
public:
    // Opens a link without signing in. All the clients of a row come from this machine, which the
    // rows on limits for one address count on.
    std::unique_ptr<TestClient> Connect() { return std::make_unique<TestClient>(server->Url()); }

    std::unique_ptr<TestClient> SignedIn(const std::string& name)
    {
        auto client = Connect();
        client->SignUp(name);
        return client;
    }

    /// Runs a statement on the server's own database, as an operator would.
    void Execute(const QString& sql)
    {
        // Qt keeps connections in a register by name, so a random name avoids replacing another
        // one. The block closes the query and handle before the name is removed.
        const QString name = QUuid::createUuid().toString();
        {
            QSqlDatabase database = Databases::Connect(name, database_, server->DataFolder());
            QSqlQuery query(database);
            EXPECT_TRUE(query.exec(sql)) << query.lastError().text().toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    }

    QTemporaryDir scratch;
    // Stays empty for SQLite; for PostgreSQL it is the URL of a database made for this test alone.
    QString database_;
    std::unique_ptr<ServerProcess> server;

protected:
    void SetUp() override
    {
        const auto& [database, row] = GetParam();
        if (database == Database::PostgreSQL) {
            // Both skips come before the database is made, so a skipped test leaves none behind.
            if (row.sqliteOnly)
                GTEST_SKIP() << "a limit of the SQLite files";
            if (Databases::PostgresServer().isEmpty())
                GTEST_SKIP() << "no PostgreSQL: run the tests through ./test";
            database_ = Databases::FreshPostgres();
        }
        QStringList arguments = row.arguments;
        // An argument "SCRATCH/made/data" becomes that path inside this test's temporary folder,
        // which isn't known when the table is built.
        arguments.replaceInStrings("SCRATCH", scratch.path());
        server = std::make_unique<ServerProcess>(
            ServerProcess::Setup{.postgresUrl = database_, .extraArguments = arguments});
        server->Start();
    }
};

// Eight random hexadecimal digits make each call give another address, so callers must keep the
// result to sign in with it again.
std::string EmailOf(const char* name)
{
    return std::string(name) + "-" + QUuid::createUuid().toString(QUuid::Id128).left(8).toStdString() + "@test";
}

/// Makes ana's account under `email` on that link; the answer, with its token.
Dictionary CreateAna(TestClient& client, const std::string& email)
{
    return client.Ask({{"op", "auth.create"}, {"email", email}, {"password", "secret-ana"}});
}

Dictionary SignIn(const std::string& email, const std::string& password)
{
    return {{"op", "auth.signIn"}, {"email", email}, {"password", password}};
}

/// Refused by the sign-in service with that code.
::testing::AssertionResult RefusedWith(const Dictionary& answer, int code)
{
    // Both must fit, the kind "auth" and the code; a refusal without a code reads as 0.
    if (Refused(answer, "auth") && answer.value("code", 0) == code)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected code " << code << ", got: " << answer.dump();
}

Dictionary Level(const std::string& uid, int n)
{
    return {{"FENString", "4k3/8/8/8/8/8/8/R3K3 w - -"},
            {"userId", uid},
            {"username", "Ana"},
            {"bestMoves", 3},
            {"levelId", n}};
}

/// A map of `count` children, made by `child` from their numbers.
Dictionary Many(int count, const std::function<std::pair<std::string, Dictionary>(int)>& child)
{
    // Starting from an object makes a count of 0 give an empty map and not null. Equal keys
    // overwrite each other, so `child` must give a different key for each number.
    Dictionary map = Dictionary::object();
    for (int i = 0; i < count; ++i) {
        auto [key, value] = child(i);
        map[key] = std::move(value);
    }
    return map;
}

// Any right for the group or for others fails: 0600 and 0700 pass, while 0640 doesn't, as the
// group may read.
bool OwnerAlone(const QString& path)
{
    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    return (QFileInfo(path).permissions() & others) == 0;
}

const Row kRows[] = {
    // Sign-in.
    {"ABurstOfWrongSignInsOnOneLinkLeavesAnHonestSignInElsewhereThrough",
     // A hash of real weight, so that a burst keeps the hashing threads busy.
     {"--hash-memory", "16384"},
     [](Limits& t) {
         auto ana = t.Connect();
         const std::string email = EmailOf("ana");
         ASSERT_TRUE(Accepted(CreateAna(*ana, email)));
         auto eve = t.Connect();
         std::vector<int> burst;
         burst.reserve(150);
         // Sent without waiting for answers, each for another address, so the refusals come from
         // the link's limit and not from failures gathered on one account.
         for (int i = 0; i < 150; ++i)
             burst.push_back(eve->Send(SignIn(EmailOf("bea"), "wrong-" + std::to_string(i))));
         // Gives the burst time to reach the server before the honest sign-in, which uses a link
         // of its own.
         eve->Pump(std::chrono::milliseconds(100));
         EXPECT_TRUE(Accepted(t.Connect()->Ask(SignIn(email, "secret-ana"))));
         int tooMany = 0;
         // Only code 17 counts as too many, so up to ten of the 150 may have another outcome, such
         // as having been tried.
         for (const int id : burst)
             tooMany += RefusedWith(eve->Await(id, std::chrono::seconds(60)), 17) ? 1 : 0;
         EXPECT_GE(tooMany, 140) << "the burst's link has a couple of attempts in hand at a time";
     }},
    {"RepeatedFailuresOnOneAccountAreSlowedYetTheRightPasswordGetsIn",
     {},
     [](Limits& t) {
         auto ana = t.Connect();
         const std::string email = EmailOf("ana");
         ASSERT_TRUE(Accepted(CreateAna(*ana, email)));
         auto eve = t.Connect();
         // These five build up the account's failures, and are told apart from the burst's
         // refusals by code 13, the wrong password.
         for (int i = 0; i < 5; ++i)
             ASSERT_TRUE(RefusedWith(eve->Ask(SignIn(email, "wrong-password")), 13));
         QElapsedTimer clock;
         clock.start();
         EXPECT_TRUE(RefusedWith(eve->Ask(SignIn(email, "wrong-password")), 13));
         // restart() returns the time gone and sets the clock to zero, so each check measures one
         // attempt alone.
         EXPECT_GE(clock.restart(), 450) << "the sixth failure in a row waits";
         EXPECT_TRUE(RefusedWith(eve->Ask(SignIn(email, "wrong-password")), 13));
         EXPECT_GE(clock.restart(), 900) << "and each after it waits longer";
         // The right password waits as long, since nobody can tell it beforehand, but gets in.
         EXPECT_TRUE(Accepted(t.Connect()->Ask(SignIn(email, "secret-ana"))));
         clock.restart();
         // The sign-in before this one had to wait; this one must not, which shows that the first
         // success cleared the count.
         EXPECT_TRUE(Accepted(t.Connect()->Ask(SignIn(email, "secret-ana"))));
         EXPECT_LT(clock.elapsed(), 400) << "a success forgets the failures";
     }},
    // Rows that stay.
    {"PushDevicesRegisterAFewAnHourFromOneAddress",
     {},
     [](Limits& t) {
         auto stranger = t.Connect();
         for (int i = 0; i < 10; ++i)
             ASSERT_TRUE(Accepted(stranger->Ask({{"op", "push.register"}}))) << i;
         // The eleventh comes over a new link, so the limit must follow the address and not the
         // connection.
         EXPECT_TRUE(Refused(t.Connect()->Ask({{"op", "push.register"}}), "too-many"));
     }},
    {"ATokenUnusedForThreeMonthsExpires",
     {},
     [](Limits& t) {
         auto ana = t.Connect();
         const std::string email = EmailOf("ana");
         const Dictionary made = CreateAna(*ana, email);
         ASSERT_TRUE(Accepted(made));
         const Dictionary resume = {{"op", "auth.resume"}, {"token", made["token"]}};
         // Shows that the token works while it is young, so the refusal below can only come from
         // its age.
         ASSERT_TRUE(Accepted(t.Connect()->Ask(resume)));
         // Ninety-one days ago.
         t.Execute("UPDATE sessions SET used = used - 7862400000");
         // The statement took off 91 days of 86400000 ms each, which makes 7862400000.
         EXPECT_TRUE(RefusedWith(t.Connect()->Ask(resume), 15));
     }},
    {"AnAccountKeepsItsNewestTwentySessions",
     {},
     [](Limits& t) {
         auto ana = t.Connect();
         const std::string email = EmailOf("ana");
         const Dictionary made = CreateAna(*ana, email);
         ASSERT_TRUE(Accepted(made));
         Dictionary last;
         // Making the account gave the first session, so twenty sign-ins bring the number to 21
         // and push out exactly that oldest one.
         for (int i = 0; i < 20; ++i) {
             last = ana->Ask(SignIn(email, "secret-ana"));
             ASSERT_TRUE(Accepted(last));
         }
         EXPECT_TRUE(RefusedWith(ana->Ask({{"op", "auth.resume"}, {"token", made["token"]}}), 15));
         EXPECT_TRUE(Accepted(ana->Ask({{"op", "auth.resume"}, {"token", last["token"]}})));
     }},
    {"OneWriteMakesAFewNewRecordsAtMost",
     {},
     [](Limits& t) {
         auto ana = t.SignedIn("ana");
         const std::string uid = ana->Uid();
         // Keys and level numbers run together: a count of 4 from 0 gives the children "0" to "3".
         const auto levels = [&](int count, int from) {
             return Many(count, [&](int i) { return std::pair(std::to_string(from + i), Level(uid, from + i)); });
         };
         EXPECT_TRUE(Refused(ana->Update("levels", levels(400, 0)), "denied"));
         // Five refused and four accepted fix the limit from both sides. The four keys are still
         // new at that point only because the refused writes left nothing.
         EXPECT_TRUE(Refused(ana->Update("levels", levels(5, 0)), "denied"));
         EXPECT_TRUE(Accepted(ana->Update("levels", levels(4, 0))));
         const auto reports = [](int i) {
             std::string key = "p";
             key += std::to_string(i);
             return std::pair(key, Dictionary{{"name", "Bo"}, {"numReports", 1}});
         };
         EXPECT_TRUE(Refused(ana->Update("reports", Many(300, reports)), "denied"));
         // Each key is a path of two steps, a date and the player, so one update reaches into 300
         // dates. Starting at 100 keeps the numbers three digits long.
         const auto dates = [&](int i) {
             std::string key = "2025-01-";
             key += std::to_string(100 + i);
             key += '/';
             key += uid;
             return std::pair(key, Dictionary{{"userId", uid}, {"username", "Ana"}, {"score", 5}});
         };
         EXPECT_TRUE(Refused(ana->Update("leaderboards/daily", Many(300, dates)), "denied"));
         EXPECT_TRUE(ana->Get("reports/p0")["value"].is_null());
         // Level 4 was in the refused write of five but not in the accepted one of four, so
         // finding it would mean that a refused write was stored in part.
         EXPECT_TRUE(ana->Get("levels/4")["value"].is_null());
     }},
    // What a connection holds.
    {"AConnectionListensAThousandTimesAtMost",
     {},
     [](Limits& t) {
         auto ana = t.SignedIn("ana");
         std::vector<int> asked;
         // Within the rate: a hundred a second.
         for (int i = 0; i < 1000; ++i) {
             // Waits a little over a second before requests 99, 199 and so on, so that the rate
             // limit doesn't refuse what is meant to test the number of listeners.
             if (i % 100 == 99)
                 ana->Pump(std::chrono::milliseconds(1050));
             asked.push_back(ana->Send(
                 {{"op", "db.listen"}, {"path", "players/p" + std::to_string(i)}, {"tag", std::to_string(i)}}));
         }
         for (const int id : asked)
             ASSERT_TRUE(Accepted(ana->Await(id)));
         EXPECT_TRUE(Refused(ana->Ask({{"op", "db.listen"}, {"path", "players/more"}, {"tag", "more"}}), "too-many"));
         // Ending the listener tagged "0" frees one place, and the same request that was just
         // refused must now pass.
         ASSERT_TRUE(Accepted(ana->Ask({{"op", "db.unlisten"}, {"tag", "0"}})));
         EXPECT_TRUE(Accepted(ana->Ask({{"op", "db.listen"}, {"path", "players/more"}, {"tag", "more"}})));
     }},
    {"OneAddressHoldsSixtyFourConnectionsAtOnce",
     {},
     [](Limits& t) {
         std::vector<std::unique_ptr<TestClient>> clients;
         for (int i = 0; i < 64; ++i) {
             clients.push_back(t.Connect());
             // An answer proves that the server has taken this connection in before the next one
             // is opened.
             ASSERT_TRUE(Accepted(clients.back()->Ask({{"op", "settings.get"}}))) << i;
         }
         auto one = t.Connect();
         // The 65th gets no refusal in words: no answer comes, Await gives null, and the link is
         // found closed.
         EXPECT_TRUE(one->Await(one->Send({{"op", "settings.get"}}), std::chrono::seconds(2)).is_null());
         EXPECT_FALSE(one->IsConnected());
         // Destroying the last client closes its link; another client then pumps, to give the
         // server time to notice.
         clients.pop_back();
         clients.front()->Pump(std::chrono::milliseconds(300));
         EXPECT_TRUE(Accepted(t.Connect()->Ask({{"op", "settings.get"}}))) << "one that goes leaves room";
     }},
    {"RefusalsAreForgottenOverTime",
     {},
     [](Limits& t) {
         auto ana = t.Connect();
         const auto refuse = [&](int count) {
             // Each message lacks an "op" and so earns a refusal; the answers aren't awaited one
             // by one.
             for (int i = 0; i < count; ++i)
                 ana->SendRaw(R"({"id": 1, "no": "op"})");
             ana->Pump(std::chrono::milliseconds(300));
         };
         // 90 and 60 make 150 refusals with a pause of six seconds between, and the link survives.
         // The same number without a pause closes it below, so it is the pace that counts and not
         // the total.
         refuse(90);
         ana->Pump(std::chrono::seconds(6));
         refuse(60);
         EXPECT_TRUE(ana->IsConnected());
         EXPECT_TRUE(Accepted(ana->Ask({{"op", "settings.get"}})));
         refuse(150);
         EXPECT_FALSE(ana->IsConnected()) << "a link that keeps on is still closed";
     }},
    {"AnOversizedRequestIsAnsweredTooLargeAndTheLinkStays",
     {},
     [](Limits& t) {
         auto ana = t.SignedIn("ana");
         Dictionary player = Records::Player(ana->Uid(), "Ana");
         // The one field takes 102400 bytes, which puts the whole request over the size that the
         // server accepts.
         player["userToken"] = std::string(std::size_t{100} * 1024, 't');
         EXPECT_TRUE(Refused(ana->Set("players/" + ana->Uid(), player), "too-large"));
         EXPECT_TRUE(ana->IsConnected());
         EXPECT_TRUE(Accepted(ana->Ask({{"op", "settings.get"}})));
     }},
    // Files.
    {"TheDataFolderAndItsFilesAreTheServersUserAlone",
     {"--data-dir", "SCRATCH/made/data"},
     [](Limits& t) {
         // The client isn't kept; signing up is enough to make the server write its files.
         t.SignedIn("ana");
         const QDir data(t.scratch.filePath("made/data"));
         ASSERT_TRUE(data.exists());
         EXPECT_TRUE(OwnerAlone(data.path()));
         const auto files = data.entryInfoList(QDir::Files);
         // Without this an empty folder would pass, as the loop below would check nothing.
         ASSERT_FALSE(files.isEmpty());
         for (const auto& file : files)
             EXPECT_TRUE(OwnerAlone(file.filePath())) << file.fileName().toStdString();
     },
     true},
};

// The database is added to the row's name because each row appears twice, and GoogleTest requires
// different names.
std::string NameOf(const ::testing::TestParamInfo<std::tuple<Database, Row>>& info)
{
    return std::string(std::get<1>(info.param).name) +
           (std::get<0>(info.param) == Database::SQLite ? "_SQLite" : "_PostgreSQL");
}

} // namespace

TEST_P(Limits, Hold)
{
    // A failed ASSERT inside the row returns from the row's function only, which ends the test
    // here as nothing follows.
    std::get<1>(GetParam()).run(*this);
}

INSTANTIATE_TEST_SUITE_P(On, Limits,
                         ::testing::Combine(::testing::Values(Database::SQLite, Database::PostgreSQL),
                                            ::testing::ValuesIn(kRows)),
                         NameOf);
