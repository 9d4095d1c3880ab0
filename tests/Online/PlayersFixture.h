#pragma once

#include "Online/OnlineTestSupport.h"
#include "Online/User/AuthenticationController.h"
#include "Online/User/PlayersController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

/// The answer that a request hands its callback, once it has come.
template <typename T>
T Await(const std::function<void(std::function<void(T)>)>& request)
{
    std::optional<T> answer;
    request([&](T value) { answer = std::move(value); });
    EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); })) << "no answer";
    return answer.value_or(T{});
}

/// Another player: an account of their own, and what they write in the database.
class OtherPlayer {
public:
    OtherPlayer(const QUrl& server, const QString& email)
        : folder_(files_.path()), settings_(folder_.PathOf("settings.sqlite")), credentials_(folder_, "other", host_),
          clients_(CloudOptions{.server = server, .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier_},
                   settings_, credentials_, QLocale::English)
    {
        std::optional<CloudAuth::Result> created;
        clients_.Auth().Create(email, "other-secret", [&](const CloudAuth::Result& result) { created = result; });
        EXPECT_TRUE(WaitUntil([&] { return created.has_value(); }));
        EXPECT_TRUE(created && created->completion.Succeeded());
        uid = created ? created->uid : QString();
    }

    /// A whole record, as the username screen makes one.
    void Create(const QString& name)
    {
        PlayerInfo info{.userAuthId = uid, .name = name, .numWin = 2, .numLose = 1, .numGames = 3};
        Dictionary record = info.ToDictionary();
        record["name_lower"] = PlayersController::NameKey(name).toStdString();
        Write(std::move(record));
    }

    void Write(Dictionary record) { EXPECT_TRUE(Set("players/" + uid.toStdString(), std::move(record))); }

    /// Whether the server took the write.
    bool Set(const std::string& path, Dictionary value)
    {
        std::optional<Completion> done;
        clients_.Root().Child(path).SetValue(std::move(value), [&](Completion c) { done = c; });
        EXPECT_TRUE(WaitUntil([&] { return done.has_value(); }));
        return done && done->Succeeded();
    }

    Dictionary Get(const std::string& path)
    {
        std::optional<Dictionary> got;
        clients_.Root().Child(path).GetValue([&](Completion, DataSnapshot snapshot) { got = snapshot.value; });
        EXPECT_TRUE(WaitUntil([&] { return got.has_value(); }));
        return got.value_or(nullptr);
    }

    QString uid;

private:
    QTemporaryDir files_;
    DataFolder folder_;
    SettingsStore settings_;
    RecordingHost host_;
    CredentialStore credentials_;
    SilentNotifier notifier_;
    CloudClients clients_;
};

/// The device under test, signed in, with the directory in its root scene.
class Players : public testing::Test {
protected:
    Players()
        : device_((server_.Start(), folder_.path()), host_),
          cloud_(CloudOptions{
              .server = server_.Url(), .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier_})
    {
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene("PlayersScene"));
        EXPECT_TRUE(
            WaitUntil([] { return PlayerInfoController::Controller && PlayerInfoController::Controller->isReady; }));
        AuthenticationController::Controller->Authenticate();
        EXPECT_TRUE(WaitUntil([this] { return !Profile().GetUserAuthId().isEmpty() && !Auth().IsAuthenticating(); }));
        ownId = Profile().GetUserAuthId();
    }

    ~Players() override
    {
        runningStage = nullptr;
        EXPECT_EQ(defects_, QStringList());
    }

    static PlayerInfoController& Profile() { return *PlayerInfoController::Controller; }
    static AuthenticationController& Auth() { return *AuthenticationController::Controller; }
    static PlayersController& Directory() { return *PlayersController::Controller; }

    OtherPlayer& Other(const QString& name)
    {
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
    ServerProcess server_;
    QTemporaryDir folder_;
    RecordingHost host_;
    SilentNotifier notifier_;
    Device device_;
    CloudSession cloud_;
    Stage stage_;
    std::vector<std::unique_ptr<OtherPlayer>> others_;
    QStringList defects_;
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
};