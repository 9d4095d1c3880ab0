/*
 * Covers what only a shared Postgres server brings: batches of several servers that take turns,
 * and a change feed that hears announcements from other connections. The feed reports on a thread
 * of its own to a small recorder, which tests wait on under a lock. Further stores opened on the
 * same database play the part of other servers. The last test belongs to the general store suite.
 */
#include "Server/Data/StoreFixture.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// What a change feed has heard, which it tells on a thread of its own.
class Heard {
public:
    // The handlers point to this object, so it must outlive the feed. The tests declare it first,
    // which makes the feed go first.
    ChangeFeed::Handlers Handlers()
    {
        return {[this](const std::string& payload) { Note([&] { payloads_.push_back(payload); }); },
                [this] { Note([&] { ++reconnections_; }); }};
    }

    /// Waits until `enough` holds of the payloads and the number of reconnections; false if it never does.
    template <typename Enough>
    bool WaitUntil(Enough enough, std::chrono::milliseconds most = 10s)
    {
        // The predicate runs with the lock held, so it can read both members directly. It is
        // checked before waiting too, so a change that came earlier isn't missed.
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, most, [&] { return enough(payloads_, reconnections_); });
    }

    std::vector<std::string> Payloads()
    {
        const std::lock_guard lock(mutex_);
        return payloads_;
    }

private:
    template <typename Change>
    void Note(Change change)
    {
        {
            // The change is made under the lock, so a waiter can't miss it between its check and
            // its sleep.
            const std::lock_guard lock(mutex_);
            change();
        }
        changed_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> payloads_;
    int reconnections_ = 0;
};

// A suite name of its own lets these tests be instantiated without SQLite.
class PostgresTest : public StoreTest {};

std::vector<Database> PostgresOnly()
{
    auto databases = TestedDatabases();
    std::erase(databases, Database::Sqlite);
    return databases;
}

const Path kCounter = Path::Parse("counters/c");

} // namespace

// Without Postgres the list of databases is empty, and GoogleTest would otherwise report a suite
// with no instances as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PostgresTest);
INSTANTIATE_TEST_SUITE_P(Databases, PostgresTest, testing::ValuesIn(PostgresOnly()), NameOfDatabase);

TEST_P(PostgresTest, BatchesOfServersOnOneDatabaseTakeTurns)
{
    Put(kCounter.ToString(), 0);
    store_->Begin();
    const int seen = store_->Record(kCounter).value().get<int>();

    std::atomic<bool> otherBegun = false;
    std::thread other([&] {
        // An exception that left the thread's function would end the whole program, so it is
        // turned into a test failure.
        try {
            const auto second = Open();
            second->Begin();
            otherBegun = true;
            second->PutRecord(kCounter, second->Record(kCounter).value().get<int>() + 1, {});
            second->Commit();
        } catch (const StoreError& error) {
            ADD_FAILURE() << error.what();
        }
    });
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(otherBegun) << "the other server's batch waits for this one";
    // The counter was read as 0, so this writes 1. The other batch begins only after the commit,
    // reads 1 and writes 2; had both read 0, the end would be 1.
    store_->PutRecord(kCounter, seen + 1, {});
    store_->Commit();
    other.join();

    EXPECT_EQ(store_->Record(kCounter), 2) << "each batch read what the other had committed";
}

TEST_P(PostgresTest, AChangeFeedHearsWhatCommittedBatchesAnnounce)
{
    Heard heard;
    const auto feed = ChangeFeed::Open(address_.postgresUrl, heard.Handlers());
    const auto other = Open();

    other->Begin();
    other->Announce("rolled back");
    other->Rollback();
    other->Begin();
    other->Announce("first");
    other->Announce("second");
    // Gives a notification sent too early the time to arrive, so that the check for silence means
    // something.
    std::this_thread::sleep_for(200ms);
    EXPECT_THAT(heard.Payloads(), IsEmpty()) << "nothing is heard before the commit";
    other->Commit();

    EXPECT_TRUE(heard.WaitUntil([](const auto& payloads, int) { return payloads.size() >= 2; }));
    // The exact list also shows that the announcement rolled back earlier was not delivered.
    EXPECT_THAT(heard.Payloads(), ElementsAre("first", "second"));
}

TEST_P(PostgresTest, AChangeFeedComesBackAfterItsConnectionIsKilled)
{
    Heard heard;
    const auto feed = ChangeFeed::Open(address_.postgresUrl, heard.Handlers());
    // Closes the fixture's own connection first, since the next statement ends all others to this
    // database.
    store_.reset();

    const auto killed = std::chrono::steady_clock::now();
    postgres_->Administer("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                          "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    // The feed's first connection is not counted, so one reconnection means one recovery. Waiting
    // for it comes before announcing, because Postgres doesn't keep notifications for a listener
    // that is away.
    ASSERT_TRUE(heard.WaitUntil([](const auto&, int reconnections) { return reconnections == 1; }));
    EXPECT_LT(std::chrono::steady_clock::now() - killed, 3s) << "a lost connection is noticed within a second or so";

    const auto other = Open();
    other->Begin();
    other->Announce("after");
    other->Commit();
    EXPECT_TRUE(heard.WaitUntil([](const auto& payloads, int) { return !payloads.empty(); }));
    EXPECT_THAT(heard.Payloads(), ElementsAre("after"));
}

// Postgres takes payloads shorter than 8000 bytes. The test is part of StoreTest, so the same
// limit is asked of each database that suite runs on. The refused announcement must leave the
// batch fit to commit.
TEST_P(StoreTest, AnnouncementsMustFitTheDatabasesNotifications)
{
    store_->Begin();
    EXPECT_NO_THROW(store_->Announce(std::string(7999, 'x')));
    EXPECT_THROW(store_->Announce(std::string(8000, 'x')), StoreError);
    EXPECT_NO_THROW(store_->Commit());
}
