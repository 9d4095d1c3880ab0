/*
 * Checks what a store must promise about applied writes, accounts, sessions and devices, whichever
 * database is behind it. The tests are parameterized through the shared fixture, which supplies
 * the store. Writes are grouped between Begin and Commit and mostly read back after the commit.
 * Times are passed in as plain numbers, so expiry is tested without waiting.
 */
#include "Server/Data/StoreFixture.h"

using testing::Optional;

namespace {

const Account kAna{"uidAna", "ana@example.org", "$argon2id$ana"};
const Account kBo{"uidBo", "bo@example.org", "$argon2id$bo"};

} // namespace

TEST_P(StoreTest, RemembersAppliedWritesUntilTold)
{
    store_->Begin();
    store_->NoteApplied("u1", "old", 1000);
    store_->NoteApplied("u1", "new", 2000);
    // Noting the same write twice must not fail, nor spoil the batch it is in.
    store_->NoteApplied("u1", "new", 2500); // sent again
    store_->Commit();
    EXPECT_TRUE(store_->WasApplied("u1", "old"));
    EXPECT_FALSE(store_->WasApplied("u2", "old")) << "a write is its writer's";

    store_->Begin();
    // The limit itself is not before the limit: a write noted at 2000 stays, so "new" is kept
    // whether or not the second note moved its time.
    store_->ForgetAppliedBefore(2000);
    store_->Commit();
    EXPECT_FALSE(store_->WasApplied("u1", "old"));
    EXPECT_TRUE(store_->WasApplied("u1", "new"));
}

TEST_P(StoreTest, KeepsOneAccountForEachEmail)
{
    store_->Begin();
    EXPECT_TRUE(store_->AddAccount(kAna, 1));
    EXPECT_TRUE(store_->AddAccount(kBo, 1));
    // The refusal must leave the batch usable, since the two accounts added before it are still to
    // be committed.
    EXPECT_FALSE(store_->AddAccount({"uidOther", kAna.email, "$argon2id$other"}, 2));
    store_->Commit();

    const auto ana = store_->AccountByEmail(kAna.email);
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->uid, kAna.uid);
    EXPECT_EQ(ana->passwordHash, kAna.passwordHash);
    EXPECT_EQ(store_->AccountById(kBo.uid).value().email, kBo.email);
    EXPECT_FALSE(store_->AccountById("uidOther"));
    EXPECT_FALSE(store_->AccountByEmail("nobody@example.org"));
}

TEST_P(StoreTest, MovesAnAccountToAnEmailThatNoOtherHas)
{
    store_->Begin();
    store_->AddAccount(kAna, 1);
    store_->AddAccount(kBo, 1);
    // A refused move changes nothing, and the batch goes on: the later moves and the commit must
    // still work.
    EXPECT_FALSE(store_->SetEmail(kAna.uid, kBo.email));
    EXPECT_TRUE(store_->SetEmail(kAna.uid, kAna.email)) << "one's own e-mail is no other's";
    EXPECT_TRUE(store_->SetEmail(kAna.uid, "ana@example.net"));
    store_->Commit();

    EXPECT_FALSE(store_->AccountByEmail(kAna.email));
    EXPECT_EQ(store_->AccountByEmail("ana@example.net").value().uid, kAna.uid);
    EXPECT_EQ(store_->AccountById(kBo.uid).value().email, kBo.email);
}

TEST_P(StoreTest, FindsSessionsAndDevicesByTheirHashes)
{
    store_->Begin();
    store_->AddSession("tokenHash1", kAna.uid, 1);
    store_->AddDevice("device1", "secretHash1", 1);
    store_->Commit();

    // The second argument is the earliest last use that still counts, so 0 lets in sessions of any
    // age used here.
    EXPECT_THAT(store_->SessionAccount("tokenHash1", 0), Optional(kAna.uid));
    EXPECT_FALSE(store_->SessionAccount("tokenHash2", 0));
    EXPECT_THAT(store_->DeviceSecretHash("device1"), Optional(std::string("secretHash1")));
    EXPECT_FALSE(store_->DeviceSecretHash("device2"));
}

TEST_P(StoreTest, ForgetsSessionsAndDevicesThatNobodyUsesAndKeepsAnAccountsNewestSessions)
{
    // The times lie whole steps of the store's use resolution apart. The uses noted at 10 steps
    // are thus well clear of the cut at 5, and the entries made at 1 ms fall well before it.
    constexpr std::int64_t kDay = Store::kUseResolutionMs;
    store_->Begin();
    store_->AddSession("old", kAna.uid, 1);
    store_->AddSession("used", kAna.uid, 1);
    store_->AddDevice("oldDevice", "secretHash1", 1);
    store_->AddDevice("usedDevice", "secretHash2", 1);
    store_->NoteSessionUse("used", 10 * kDay);
    store_->NoteDeviceUse("usedDevice", 10 * kDay);
    store_->Commit();
    // The session is still stored at this point; the lookup itself leaves out what is too old.
    EXPECT_FALSE(store_->SessionAccount("old", 5 * kDay)) << "unused since before then";
    EXPECT_THAT(store_->SessionAccount("used", 5 * kDay), Optional(kAna.uid));

    store_->Begin();
    store_->ForgetUnusedBefore(5 * kDay);
    store_->Commit();
    EXPECT_FALSE(store_->SessionAccount("old", 0));
    EXPECT_FALSE(store_->DeviceSecretHash("oldDevice"));
    EXPECT_THAT(store_->SessionAccount("used", 0), Optional(kAna.uid));
    EXPECT_TRUE(store_->DeviceSecretHash("usedDevice"));

    store_->Begin();
    // With "used", last used at 10 steps, these make one session more than the limit, so the least
    // recent goes and "new0" stays. Bo's session is older than all of them but is counted for
    // another account.
    for (int i = 0; i < Store::kMostSessionsPerAccount; ++i)
        store_->AddSession("new" + std::to_string(i), kAna.uid, 20 * kDay + i);
    store_->AddSession("bo's", kBo.uid, 1);
    store_->Commit();
    EXPECT_FALSE(store_->SessionAccount("used", 0)) << "the oldest of 21 goes";
    EXPECT_THAT(store_->SessionAccount("new0", 0), Optional(kAna.uid));
    EXPECT_THAT(store_->SessionAccount("bo's", 0), Optional(kBo.uid)) << "another account's are its own";
}
