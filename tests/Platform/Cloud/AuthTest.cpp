/*
 * Drives account creation and sign-in through the real clients and checks what the scripted server
 * was asked and what the callers were told. Link cuts come between the steps, so the tests look at
 * the requests the server recorded after them, and at the log for leaked passwords. Callbacks
 * store their results in shared pointers they own a part of, so an answer that comes after a
 * failed assertion still has somewhere to go.
 */
#include "Platform/Cloud/CloudFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;

TEST_F(CloudTest, AReconnectResumesWithTheTokenAndNotThePassword)
{
    Start();
    SignIn();
    // Read before the cut, so that a token handed out later can't take its place in the
    // comparison.
    const std::string token = server.lastToken;
    Reconnect();

    const auto resumes = server.Of("auth.resume");
    ASSERT_EQ(resumes.size(), 1U);
    EXPECT_EQ(resumes[0]["token"], token);
    // SignIn() makes the account with auth.create, so an auth.signIn recorded here could only come
    // from the reconnect.
    EXPECT_TRUE(server.Of("auth.signIn").empty());
    EXPECT_EQ(clients->Auth().Uid(), "u1");
}

TEST_F(CloudTest, AForgottenTokenSignsInAgainWithTheLatestEmailWhileRequestsWait)
{
    Start();
    SignIn("device-1@example.org", "secret1");
    auto moved = std::make_shared<std::optional<CloudAuth::Result>>();
    clients->Auth().SetEmail("u1@example.org", [moved](const CloudAuth::Result& result) { *moved = result; });
    ASSERT_TRUE(WaitUntil([&] { return moved->has_value(); }));
    ASSERT_TRUE((*moved)->completion.Succeeded());

    // No events run between these calls, so the next connection already finds its token unknown
    // and has to fall back on the e-mail and password.
    server.ForgetTokens();
    server.relay.Cut();
    auto written = std::make_shared<std::optional<Completion>>();
    Root().Child("players/u1/name").SetValue("Ana", [written](const Completion& done) { *written = done; });
    ASSERT_TRUE(WaitUntil([&] { return written->has_value(); }));

    EXPECT_TRUE((*written)->Succeeded()) << (*written)->error.toStdString();
    const auto signIns = server.Of("auth.signIn");
    ASSERT_EQ(signIns.size(), 1U);
    EXPECT_EQ(signIns[0]["email"], "u1@example.org");
    EXPECT_EQ(signIns[0]["password"], "secret1");
    EXPECT_THAT(log, Not(HasSubstr("secret1")));
}

TEST_F(CloudTest, TheServicesCodesReachTheCaller)
{
    Start();
    SignIn("ana@example.org", "secret1");
    struct Case {
        const char* what;
        std::function<void(CloudAuth&, CloudAuth::Done)> ask;
        int code;
    };
    // The account made above decides the outcomes: ana exists, so creating her again fails with 9;
    // bea was never created, which gives 14; and wrong1 isn't ana's password, which gives 13.
    const Case cases[] = {
        {"an e-mail in use", [](CloudAuth& auth, auto done) { auth.Create("ana@example.org", "other1", done); }, 9},
        {"no such account", [](CloudAuth& auth, auto done) { auth.SignIn("bea@example.org", "secret1", done); }, 14},
        {"a wrong password", [](CloudAuth& auth, auto done) { auth.SignIn("ana@example.org", "wrong1", done); }, 13},
    };
    for (const auto& [what, ask, code] : cases) {
        auto result = std::make_shared<std::optional<CloudAuth::Result>>();
        ask(clients->Auth(), [result](const CloudAuth::Result& answer) { *result = answer; });
        ASSERT_TRUE(WaitUntil([&] { return result->has_value(); })) << what;
        EXPECT_EQ((*result)->completion.status, Completion::Status::Failed) << what;
        EXPECT_EQ((*result)->code, code) << what;
    }
    EXPECT_THAT(log, Not(HasSubstr("secret1")));
}

} // namespace
