#pragma once

#include "Wire/Dictionary.h"

#include <nlohmann/json.hpp>

#include <QUrl>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A game that speaks the server's protocol word for word, and waits for each answer: the service tests' hands.
class TestClient {
public:
    explicit TestClient(const QUrl& server);

    bool IsConnected() const { return socket_.state() == QAbstractSocket::ConnectedState; }
    const std::string& Uid() const { return uid_; }

    /// Sends the request with a new id; its answer comes to Await.
    int Send(Dictionary request);
    /// Waits for the answer of request `id`; null when none came in time.
    Dictionary Await(int id, std::chrono::milliseconds wait = std::chrono::seconds(10));
    Dictionary Ask(Dictionary request) { return Await(Send(std::move(request))); }
    void SendRaw(const QString& text) { socket_.sendTextMessage(text); }

    /// Signs up with a new account, and keeps its id.
    void SignUp(const std::string& name);
    /// Signs in to the account that `other` signed up with.
    void SignIn(const TestClient& other);
    Dictionary Set(const std::string& path, Dictionary value);
    Dictionary Update(const std::string& path, Dictionary value);
    Dictionary Get(const std::string& path);

    /// The next event, if one comes in time.
    std::optional<Dictionary> NextEvent(std::chrono::milliseconds wait = std::chrono::seconds(10));
    /// Lets events and answers arrive for a while.
    void Pump(std::chrono::milliseconds wait);

private:
    QWebSocket socket_;
    int lastId_ = 0;
    int lastWrite_ = 0;
    std::string uid_;
    std::string email_;
    std::string password_;
    std::map<int, Dictionary> answers_;
    std::deque<Dictionary> events_;
};

/// Has every joiner try to join the public match at once, as the game's transaction does, against the value whose
/// fingerprint is `base`; how many of them joined it.
int JoinAtOnce(const std::vector<std::unique_ptr<TestClient>>& joiners, const std::string& match,
               const std::string& base);

/// Asserts that an answer says yes.
::testing::AssertionResult Accepted(const Dictionary& answer);
/// Asserts that an answer refuses with `error`.
::testing::AssertionResult Refused(const Dictionary& answer, std::string_view error);
