/*
 * Runs the account operations from end to end against an in-memory store, with real password
 * hashing at a low memory cost. A test calls a helper of the fixture, which starts the operation
 * and then runs the main queue until the answer arrives. The hasher's answers pass through a gate
 * on their way to that queue, so a test can keep an attempt unfinished for as long as it needs.
 * The store's data is shared with the fixture, which lets tests read what was kept or take the
 * store down.
 */
#include "Server/Accounts/Accounts.h"

#include "MainQueue.h"
#include "MemoryStore.h"

#include <gtest/gtest.h>

#include <algorithm>

using Protocol::AuthCode;

namespace {

// The lambda takes an unsigned char because std::isalnum is undefined for negative values, which a
// plain char can hold. An empty text passes, so callers check the length as well.
bool IsAlphanumeric(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool IsBase64Url(const std::string& text)
{
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) != 0 || c == '-' || c == '_'; });
}

/// Holds back the answers of the password hasher while closed, so that its attempts stay in hand.
class Gate {
public:
    explicit Gate(MainQueue& main) : main_(main.Poster()) {}

    // The returned function keeps a pointer to this gate, so the gate must outlive the hasher that
    // posts through it.
    PasswordHasher::Poster Poster()
    {
        return [this](std::function<void()> work) {
            // The hasher's threads post here while the test's thread opens and closes the gate, so
            // both the flag and the held work need the lock.
            const std::lock_guard lock(mutex_);
            if (closed_)
                held_.push_back(std::move(work));
            else
                main_(std::move(work));
        };
    }
    void Close()
    {
        const std::lock_guard lock(mutex_);
        closed_ = true;
    }
    void Open()
    {
        // Posting under the lock can't deadlock: the main queue's poster takes only its own mutex
        // and queues the work without running it. It also keeps newly posted work from overtaking
        // what was held.
        const std::lock_guard lock(mutex_);
        closed_ = false;
        for (auto& work : held_)
            main_(std::move(work));
        held_.clear();
    }

private:
    PasswordHasher::Poster main_;
    std::mutex mutex_;
    bool closed_ = false;
    std::vector<std::function<void()>> held_;
};

class AccountsTest : public testing::Test {
protected:
    // The 64 is the memory cost in KiB, kept small so that tests hash quickly. By default two
    // attempts can be at work and eight more can wait, so ordinary tests don't meet a full pool.
    explicit AccountsTest(HashPool pool = {.threads = 2, .waiting = 8}) : hasher(gate.Poster(), 64, pool) {}

    AuthOutcome Create(std::string_view email, std::string_view password)
    {
        // Capturing by reference works because Await returns only after the answer has come, or
        // throws when none does, and the caller's texts live through that call.
        return main.Await<AuthOutcome>([&](const AuthAnswer& answer) { accounts.Create(email, password, answer); });
    }
    AuthOutcome SignIn(std::string_view email, std::string_view password)
    {
        return main.Await<AuthOutcome>([&](const AuthAnswer& answer) { accounts.SignIn(email, password, answer); });
    }
    AuthOutcome Resume(std::string_view token)
    {
        return main.Await<AuthOutcome>([&](const AuthAnswer& answer) { accounts.Resume(token, answer); });
    }
    AuthOutcome SetEmail(const std::string& uid, std::string_view email)
    {
        return main.Await<AuthOutcome>([&](const AuthAnswer& answer) { accounts.SetEmail(uid, email, answer); });
    }

    // A refusal is recorded as a failure but doesn't end the test, since the empty session lets
    // the caller go on. Tests also wrap a call in this just to check that their setup succeeded.
    static Session SessionOf(const AuthOutcome& outcome)
    {
        if (const auto* session = std::get_if<Session>(&outcome))
            return *session;
        ADD_FAILURE() << "refused, with index " << outcome.index();
        return {};
    }

    // The order of the members matters. Each is built from those above it, and destruction runs
    // the other way, so the accounts go before the hasher and the store, and the queue they post
    // to goes last.
    MainQueue main;
    Gate gate{main};
    std::shared_ptr<MemoryData> data = std::make_shared<MemoryData>();
    StoreThread store{MemoryStore::Opener(data), main.Poster()};
    PasswordHasher hasher;
    Accounts accounts{store, hasher, main.Poster(), main.Later()};
};

// One thread and no waiting places leave room for a single attempt, so a second one is refused
// while the first is in hand.
class FullPoolTest : public AccountsTest {
protected:
    FullPoolTest() : AccountsTest({.threads = 1, .waiting = 0}) {}
};

} // namespace

TEST_F(AccountsTest, CreatesAnAccountThatSignsInAndResumes)
{
    const Session created = SessionOf(Create("ana@example.org", "secret-1"));
    EXPECT_EQ(created.uid.size(), Accounts::kUidLength);
    EXPECT_TRUE(IsAlphanumeric(created.uid)) << created.uid;
    // 32 bytes make 43 characters in base64url without padding: 256 bits at 6 bits each, rounded
    // up.
    EXPECT_EQ(created.token.size(), 43U);
    EXPECT_TRUE(IsBase64Url(created.token)) << created.token;

    const Session signedIn = SessionOf(SignIn("ana@example.org", "secret-1"));
    EXPECT_EQ(signedIn.uid, created.uid);
    EXPECT_NE(signedIn.token, created.token);

    // Signing in again leaves the earlier session valid. Resuming hands out no new token, since
    // the caller already holds one.
    for (const auto& token : {created.token, signedIn.token}) {
        const Session resumed = SessionOf(Resume(token));
        EXPECT_EQ(resumed.uid, created.uid);
        EXPECT_TRUE(resumed.token.empty());
    }
    EXPECT_EQ(std::get<AuthCode>(Resume("")), AuthCode::UnknownToken);
    EXPECT_EQ(std::get<AuthCode>(Resume(created.token.substr(1))), AuthCode::UnknownToken);

    // Neither the password nor a token is kept as it was given.
    const Account& kept = data->accounts.at(created.uid);
    EXPECT_TRUE(kept.passwordHash.starts_with("$argon2id$"));
    EXPECT_EQ(kept.passwordHash.find("secret-1"), std::string::npos);
    // Creating the account made one session and signing in made the other; resuming added none.
    ASSERT_EQ(data->sessions.size(), 2U);
    for (const auto& [tokenHash, uid] : data->sessions) {
        EXPECT_EQ(uid, created.uid);
        EXPECT_NE(tokenHash, created.token);
        EXPECT_NE(tokenHash, signedIn.token);
    }
}

TEST_F(AccountsTest, TellsAWrongPasswordFromAnUnknownEmail)
{
    SessionOf(Create("ana@example.org", "secret-1"));
    EXPECT_EQ(std::get<AuthCode>(SignIn("ana@example.org", "secret-2")), AuthCode::WrongPassword);
    // E-mails are compared with their case, so a capital A makes this an unknown address.
    EXPECT_EQ(std::get<AuthCode>(SignIn("Ana@example.org", "secret-1")), AuthCode::NoSuchAccount);
    EXPECT_EQ(std::get<AuthCode>(SignIn("bea@example.org", "secret-1")), AuthCode::NoSuchAccount);
}

TEST_F(AccountsTest, GivesAnEmailToOneAccountOnly)
{
    SessionOf(Create("ana@example.org", "secret-1"));
    EXPECT_EQ(std::get<AuthCode>(Create("ana@example.org", "secret-2")), AuthCode::EmailInUse);

    // Two creates at once: both passwords are hashed before either reaches the store.
    std::vector<AuthOutcome> outcomes;
    // Neither call waits for its answer, so the store's own check for a taken e-mail has to settle
    // which one wins.
    for (int i = 0; i < 2; ++i)
        accounts.Create("bea@example.org", "secret-" + std::to_string(i),
                        [&](const AuthOutcome& o) { outcomes.push_back(o); });
    ASSERT_TRUE(main.RunUntil([&] { return outcomes.size() == 2; }));
    // Either create may finish first, so the test counts the outcomes instead of expecting an
    // order.
    EXPECT_EQ(std::ranges::count_if(outcomes, [](const auto& o) { return std::holds_alternative<Session>(o); }), 1);
    EXPECT_EQ(std::ranges::count(outcomes, AuthOutcome(AuthCode::EmailInUse)), 1);
    EXPECT_EQ(data->accounts.size(), 2U);
}

TEST_F(AccountsTest, MovesAnAccountToAFreeEmail)
{
    const Session ana = SessionOf(Create("ana@example.org", "secret-1"));
    SessionOf(Create("bea@example.org", "secret-2"));

    EXPECT_EQ(SessionOf(SetEmail(ana.uid, ana.uid + "@example.org")).uid, ana.uid);
    EXPECT_EQ(SessionOf(SignIn(ana.uid + "@example.org", "secret-1")).uid, ana.uid);
    EXPECT_EQ(std::get<AuthCode>(SignIn("ana@example.org", "secret-1")), AuthCode::NoSuchAccount);

    EXPECT_EQ(std::get<AuthCode>(SetEmail(ana.uid, "bea@example.org")), AuthCode::EmailInUse);
    // The account already holds this address, and setting it again succeeds instead of counting as
    // in use.
    EXPECT_EQ(SessionOf(SetEmail(ana.uid, ana.uid + "@example.org")).uid, ana.uid);
    EXPECT_EQ(std::get<AuthCode>(SetEmail(ana.uid, "no-at-sign")), AuthCode::BadRequest);
}

TEST_F(AccountsTest, RefusesABadEmailOrPasswordBeforeTheStore)
{
    data->down = true; // the checks come first, so a store that is down changes nothing
    const struct {
        const char* email;
        std::string password;
    } cases[] = {
        {"no-at-sign", "secret-1"},
        {"ana @example.org", "secret-1"},
        {"ana@example.org", "short"},
        {"ana@example.org", std::string(129, 'p')},
    };
    for (const auto& [email, password] : cases) {
        // Comparing whole outcomes makes a StoreUnavailable show up as a plain mismatch, where
        // std::get would throw.
        EXPECT_EQ(Create(email, password), AuthOutcome(AuthCode::BadRequest)) << email << " " << password;
        EXPECT_EQ(SignIn(email, password), AuthOutcome(AuthCode::BadRequest)) << email << " " << password;
    }
}

TEST_F(AccountsTest, SaysUnavailableWhileTheStoreIsDown)
{
    const Session ana = SessionOf(Create("ana@example.org", "secret-1"));
    data->down = true;
    EXPECT_TRUE(std::holds_alternative<StoreUnavailable>(Create("bea@example.org", "secret-2")));
    EXPECT_TRUE(std::holds_alternative<StoreUnavailable>(SignIn("ana@example.org", "secret-1")));
    EXPECT_TRUE(std::holds_alternative<StoreUnavailable>(Resume(ana.token)));
    EXPECT_TRUE(std::holds_alternative<StoreUnavailable>(SetEmail(ana.uid, "bea@example.org")));

    data->down = false;
    // The session survives the outage because the data belongs to the fixture and not to the store
    // object that failed.
    EXPECT_EQ(SessionOf(Resume(ana.token)).uid, ana.uid);
}

TEST_F(FullPoolTest, AsksToTryLaterWhenThePoolIsFull)
{
    SessionOf(Create("ana@example.org", "secret-1"));
    // The pool holds one attempt, and this one stays in hand while its answer is held back.
    gate.Close();
    std::optional<AuthOutcome> first;
    accounts.Create("bea@example.org", "secret-2", [&](const AuthOutcome& o) { first = o; });

    // This refusal reaches the test although the gate is closed, because only the hasher's own
    // posts go through the gate.
    EXPECT_EQ(Create("cid@example.org", "secret-3"), AuthOutcome(AuthCode::TooManyAttempts));
    // An unknown e-mail costs a hash too, so it is refused the same way.
    EXPECT_EQ(SignIn("dan@example.org", "secret-4"), AuthOutcome(AuthCode::TooManyAttempts));
    EXPECT_EQ(SignIn("ana@example.org", "secret-1"), AuthOutcome(AuthCode::TooManyAttempts));

    // It doesn't matter whether the first hash is done by now: a held answer is released here, and
    // a later one passes straight through.
    gate.Open();
    ASSERT_TRUE(main.RunUntil([&] { return first.has_value(); }));
    EXPECT_TRUE(std::holds_alternative<Session>(*first));
}
