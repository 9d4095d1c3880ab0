/*
 * Checks the password hasher with real Argon2id at a small memory cost. Its answers are posted to
 * a queue that the test runs by hand, which decides when an attempt counts as finished.
 */
#include "Server/Accounts/PasswordHasher.h"

#include "MainQueue.h"

#include <gtest/gtest.h>

namespace {

constexpr std::size_t kSmallKib = 64;

} // namespace

TEST(PasswordHasher, HashesWithArgon2idAndChecksAgainstTheHash)
{
    MainQueue main;
    PasswordHasher hasher(main.Poster(), kSmallKib);
    // The assertion leaves only the lambda. If the hasher refused the work, no answer would come
    // and Await would throw once its patience ran out.
    const auto hash =
        main.Await<std::optional<std::string>>([&](auto answer) { ASSERT_TRUE(hasher.Hash("correct horse", answer)); });
    ASSERT_TRUE(hash);
    EXPECT_TRUE(hash->starts_with("$argon2id$")) << *hash;
    // The hash records its memory cost in KiB, which shows that the constructor's value was used.
    EXPECT_NE(hash->find("m=64,"), std::string::npos) << *hash;
    EXPECT_EQ(hash->find("correct horse"), std::string::npos);

    const auto check = [&](std::string password) {
        return main.Await<bool>([&](auto answer) { ASSERT_TRUE(hasher.Verify(*hash, password, answer)); });
    };
    EXPECT_TRUE(check("correct horse"));
    EXPECT_FALSE(check("correct horse "));
    EXPECT_FALSE(check(""));
}

TEST(PasswordHasher, RefusesAtOnceWhileItsQueueIsFull)
{
    MainQueue main;
    // One attempt at work and one waiting make two in hand, so the third is refused.
    PasswordHasher hasher(main.Poster(), kSmallKib, {.threads = 1, .waiting = 1});
    int answered = 0;
    const auto count = [&](const std::optional<std::string>&) { ++answered; };

    // An attempt stays in hand until its answer has run on the main thread, which this test holds back.
    EXPECT_TRUE(hasher.Hash("password1", count));
    // Even a malformed hash takes a place and gets an answer.
    EXPECT_TRUE(hasher.Verify("$argon2id$nonsense", "password2", [&](bool) { ++answered; }));
    EXPECT_FALSE(hasher.Hash("password3", count));
    EXPECT_FALSE(hasher.VerifyAgainstNone("password4", [&] { ++answered; }));

    ASSERT_TRUE(main.RunUntil([&] { return answered == 2; }));
    // Both answers have run by now, so there is room again.
    EXPECT_TRUE(hasher.VerifyAgainstNone("password5", [&] { ++answered; }));
    ASSERT_TRUE(main.RunUntil([&] { return answered == 3; }));
}

TEST(PasswordHasher, NeedsTheLeastMemoryAndAThread)
{
    MainQueue main;
    EXPECT_THROW(PasswordHasher(main.Poster(), PasswordHasher::kLeastMemoryKib - 1), std::invalid_argument);
    EXPECT_THROW(PasswordHasher(main.Poster(), kSmallKib, {.threads = 0}), std::invalid_argument);
}
