/*
 * Speaks the server's JSON messages over a WebSocket and lets a test wait for the replies. Every
 * request gets a number; the receiving handler files an answer under that number and queues any
 * message without one as an event. Waiting means running Qt's event loop on the test's own thread,
 * so while one client waits, messages for the others are taken in too.
 */
#include "TestClient.h"

#include "Records.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The condition is tried before the clock, so a wait of zero still succeeds when the condition
// already holds, without processing any events.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds wait)
{
    const QDeadlineTimer deadline(wait);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

} // namespace

TestClient::TestClient(const QUrl& server)
{
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) {
        Dictionary message = Dictionary::parse(text.toStdString());
        if (message.contains("id") && message["id"].is_number_integer()) {
            // Read before the move below, which takes the content out of `message`.
            const int id = message["id"].get<int>();
            answers_[id] = std::move(message);
        } else
            events_.push_back(std::move(message));
    });
    socket_.open(server);
    WaitUntil([this] { return socket_.state() == QAbstractSocket::ConnectedState; }, std::chrono::seconds(5));
}

int TestClient::Send(Dictionary request)
{
    const int id = ++lastId_;
    request["id"] = id;
    // A database request without a `write` gets one from the client's address and a counter, so
    // that no two live clients share one. A test that wants to repeat a write sets its own.
    if (request.contains("op") && request["op"].get<std::string>().starts_with("db.") && !request.contains("write"))
        request["write"] = std::to_string(reinterpret_cast<quintptr>(this)) + '-' + std::to_string(++lastWrite_);
    socket_.sendTextMessage(QString::fromStdString(request.dump()));
    return id;
}

// Hands out an answer once and forgets it, so a second wait for the same number runs out. A
// timeout gives null, which Accepted and Refused both fail.
Dictionary TestClient::Await(int id, std::chrono::milliseconds wait)
{
    WaitUntil([&] { return answers_.contains(id); }, wait);
    const auto found = answers_.find(id);
    if (found == answers_.end())
        return nullptr;
    Dictionary answer = std::move(found->second);
    answers_.erase(found);
    return answer;
}

void TestClient::SignUp(const std::string& name)
{
    // The counter is shared by all clients of the program and joined with the process number, so
    // two clients named "ana" get different addresses, ending in -1@test and -2@test if they are
    // the first two.
    static int signedUp = 0;
    const std::string email =
        name + "-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++signedUp) + "@test";
    const Dictionary answer = Ask({{"op", "auth.create"}, {"email", email}, {"password", "secret-" + name}});
    // A failed ASSERT leaves only this function: the test goes on, and `uid_` keeps its former
    // value.
    ASSERT_TRUE(Accepted(answer));
    uid_ = answer["uid"].get<std::string>();
    email_ = email;
    password_ = "secret-" + name;
}

// Takes over the other client's account, so both then have the same uid on separate links.
void TestClient::SignIn(const TestClient& other)
{
    const Dictionary answer = Ask({{"op", "auth.signIn"}, {"email", other.email_}, {"password", other.password_}});
    ASSERT_TRUE(Accepted(answer));
    uid_ = answer["uid"].get<std::string>();
    email_ = other.email_;
    password_ = other.password_;
}

Dictionary TestClient::Set(const std::string& path, Dictionary value)
{
    return Ask({{"op", "db.set"}, {"path", path}, {"value", std::move(value)}});
}

Dictionary TestClient::Update(const std::string& path, Dictionary value)
{
    return Ask({{"op", "db.update"}, {"path", path}, {"value", std::move(value)}});
}

Dictionary TestClient::Get(const std::string& path)
{
    return Ask({{"op", "db.get"}, {"path", path}});
}

std::optional<Dictionary> TestClient::NextEvent(std::chrono::milliseconds wait)
{
    if (!WaitUntil([this] { return !events_.empty(); }, wait))
        return std::nullopt;
    Dictionary event = std::move(events_.front());
    events_.pop_front();
    return event;
}

void TestClient::Pump(std::chrono::milliseconds wait)
{
    // The condition never holds, so this takes in messages for the whole of `wait`.
    WaitUntil([] { return false; }, wait);
}

// Sends every joiner's transaction before awaiting the first answer, so that they compete, and
// returns how many were committed.
int JoinAtOnce(const std::vector<std::unique_ptr<TestClient>>& joiners, const std::string& match,
               const std::string& base)
{
    std::vector<int> asked;
    asked.reserve(joiners.size());
    for (const auto& joiner : joiners)
        asked.push_back(joiner->Send({{"op", "db.transaction"},
                                      {"path", match},
                                      {"base", base},
                                      {"update", {{"blackInfo", Records::Player(joiner->Uid(), "B")}, {"state", 2}}}}));
    int joined = 0;
    for (std::size_t i = 0; i < joiners.size(); ++i) {
        const Dictionary answer = joiners[i]->Await(asked[i]);
        // Losing is not a refusal: the answer has `ok` true and `committed` false, with the match
        // as it now stands. With eight joiners and one winner, seven answers take that path.
        EXPECT_TRUE(Accepted(answer));
        if (!answer.is_object() || !answer.value("ok", false))
            continue;
        if (answer.value("committed", false)) {
            ++joined;
        } else {
            EXPECT_EQ(answer["value"]["state"], 2) << "a loser sees the match as joined";
        }
    }
    return joined;
}

::testing::AssertionResult Accepted(const Dictionary& answer)
{
    if (answer.is_object() && answer.value("ok", false))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "refused: " << answer.dump();
}

::testing::AssertionResult Refused(const Dictionary& answer, std::string_view error)
{
    // A missing `ok` counts as true here and as false in Accepted, so an answer without it passes
    // neither check.
    if (answer.is_object() && !answer.value("ok", true) && answer.value("error", std::string()) == error)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "expected '" << error << "', got: " << answer.dump();
}
