/*
 * Puts both sides of a player directory test on one server: a signed-in device that works through
 * the app's controllers, and other accounts that write raw records through clients of their own.
 * The calls underneath answer by callback, so the helpers start one, wait for its answer and hand
 * back a plain value. The device's id is read after sign-in, because the calls on its own record
 * need it.
 */
#pragma once

#include "Online/OnlineTestSupport.h"
#include "Online/User/PlayersController.h"
#include "Support/QtPrinting.h"

/// Another player: an account of their own, and what they write in the database.
class OtherPlayer : public OtherClients {
public:
    OtherPlayer(const QUrl& server, const QString& email) : OtherClients(server), uid(CreateAccount(email)) {}

    /// A whole record, as the username screen makes one.
    void Create(const QString& name)
    {
        PlayerInfo info{.userAuthId = uid, .name = name, .numWin = 2, .numLose = 1, .numGames = 3};
        Dictionary record = info.ToDictionary();
        // The key comes from the controller's own function, so a record written here and the app
        // agree on it: "ANNIE" is stored with "annie".
        record["name_lower"] = PlayersController::NameKey(name).toStdString();
        Write(std::move(record));
    }

    void Write(Dictionary record) { EXPECT_TRUE(Set("players/" + uid.toStdString(), std::move(record))); }

    /// Whether the server took the write.
    bool Set(const std::string& path, Dictionary value)
    {
        // Stays empty if no answer comes in time, and the result is then false, the same as for a
        // refused write.
        std::optional<Completion> done;
        Clients().Root().Child(path).SetValue(std::move(value), [&](const Completion& c) { done = c; });
        EXPECT_TRUE(WaitUntil([&] { return done.has_value(); }));
        return done && done->Succeeded();
    }

    Dictionary Get(const std::string& path)
    {
        // Set by whatever answer comes, since the completion isn't looked at. Without an answer
        // the result is null.
        std::optional<Dictionary> got;
        Clients().Root().Child(path).GetValue(
            [&](const Completion&, const DataSnapshot& snapshot) { got = snapshot.value; });
        EXPECT_TRUE(WaitUntil([&] { return got.has_value(); }));
        return got.value_or(nullptr);
    }

    QString uid;
};

/// The device under test, signed in, with the directory in its root scene.
class Players : public OnlineDevice {
protected:
    Players() : OnlineDevice("PlayersScene")
    {
        SignIn();
        ownId = Profile().GetUserAuthId();
    }

    static AuthenticationController& Auth() { return *AuthenticationController::Controller; }
    static PlayersController& Directory() { return *PlayersController::Controller; }

    OtherPlayer& Other(const QString& name)
    {
        // The number of players so far makes the address unique: p0, p1 and so on. Pointers keep
        // the returned references valid when the vector grows. An empty name gives an account that
        // has no record yet.
        others_.push_back(std::make_unique<OtherPlayer>(server_.Url(), QString("p%1@example.org").arg(others_.size())));
        if (!name.isEmpty())
            others_.back()->Create(name);
        return *others_.back();
    }

    void CreateOwn(const QString& name)
    {
        PlayerInfo info = Profile().GetPlayerInfo();
        info.name = name;
        EXPECT_TRUE(Await<bool>([&](auto done) { Directory().CreatePlayer(ownId, info, done); }));
    }

    QStringList Search(const QString& text)
    {
        // Filled before `done` ends the wait. An empty list means no match or a search that didn't
        // complete.
        QStringList names;
        Await<bool>([&](auto done) {
            Directory().SearchUsername(text, [&names, done](bool completed, const std::vector<PlayerInfo>& players) {
                for (const PlayerInfo& player : players)
                    names << player.name;
                done(completed);
            });
        });
        return names;
    }

    bool IsValid(const QString& name)
    {
        return Await<bool>([&](auto done) {
            Directory().ValidatePlayerUsername(ownId, name, [done](bool completed, bool isValid) {
                EXPECT_TRUE(completed);
                done(isValid);
            });
        });
    }

    std::optional<PlayerInfo> GetUser(const QString& id)
    {
        return Await<std::optional<PlayerInfo>>([&](auto done) { Directory().GetUser(id, done); });
    }

    QString ownId;

private:
    std::vector<std::unique_ptr<OtherPlayer>> others_;
};
