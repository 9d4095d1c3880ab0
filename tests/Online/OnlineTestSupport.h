#pragma once

#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Cloud/CloudOptions.h"
#include "Platform/Cloud/DesktopNotifier.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/NotedNotifier.h"
#include "Support/RecordingHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace std::chrono_literals;

/// Short enough that a test of a lost link ends soon.
constexpr CloudTimings kQuickTimings{
    .requestDeadline = 1500ms, .pingInterval = 1s, .silenceLimit = 4s, .firstRetry = 50ms, .lastRetry = 300ms};

struct SilentNotifier : DesktopNotifier {
    void Show(const QString&, const QString&, Named) override {}
    void Close(const QStringList&) override {}
};

/// The stage of the device under test, if one runs: its frames step while a test waits.
inline Stage* runningStage = nullptr;

/// Lets the network and the frames go on for a moment.
inline void Pass(std::chrono::milliseconds duration = 5ms)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    QCoreApplication::sendPostedEvents();
    if (runningStage)
        runningStage->Frames().Step();
}

inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Pass();
    }
    return true;
}

/// The answer that a request hands its callback, once it has come.
template <typename T>
T Await(const std::function<void(std::function<void(T)>)>& request)
{
    std::optional<T> answer;
    request([&](T value) { answer = std::move(value); });
    EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); })) << "no answer";
    return answer.value_or(T{});
}

/// The online clients of a device that is not the one under test, with stores of its own.
class OtherClients {
public:
    explicit OtherClients(const QUrl& server)
        : folder_(files_.path()), settings_(folder_.PathOf("settings.sqlite")), credentials_(folder_, "other", host_),
          clients_(CloudOptions{.server = server, .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier},
                   settings_, credentials_, QLocale::English)
    {}

    /// A new account by that e-mail: its uid, or empty when the server refused it.
    QString CreateAccount(const QString& email)
    {
        std::optional<CloudAuth::Result> created;
        clients_.Auth().Create(email, "other-secret", [&](const CloudAuth::Result& result) { created = result; });
        EXPECT_TRUE(WaitUntil([&] { return created.has_value(); }));
        EXPECT_TRUE(created && created->completion.Succeeded());
        return created ? created->uid : QString();
    }

    NotedNotifier notifier;

protected:
    CloudClients& Clients() { return clients_; }
    const CloudClients& Clients() const { return clients_; }

private:
    QTemporaryDir files_;
    DataFolder folder_;
    SettingsStore settings_;
    RecordingHost host_;
    CredentialStore credentials_;
    CloudClients clients_;
};

/// The device under test, with its root scene open on a server of the test's own. A defect fails the test.
class OnlineDevice : public testing::Test {
protected:
    explicit OnlineDevice(const QString& rootScene)
        : device_((server_.Start(), folder_.path()), host_),
          cloud_(
              CloudOptions{.server = server_.Url(), .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier})
    {
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene(rootScene));
        EXPECT_TRUE(WaitUntil([] { return PlayerInfoController::Controller && Profile().isReady; }));
    }

    ~OnlineDevice() override
    {
        runningStage = nullptr;
        EXPECT_EQ(defects_, QStringList());
    }

    static PlayerInfoController& Profile() { return *PlayerInfoController::Controller; }

    void SignIn()
    {
        AuthenticationController::Controller->Authenticate();
        EXPECT_TRUE(WaitUntil([] {
            return !Profile().GetUserAuthId().isEmpty() && !AuthenticationController::Controller->IsAuthenticating();
        }));
    }

    ServerProcess server_;
    NotedNotifier notifier;

private:
    QTemporaryDir folder_;
    RecordingHost host_;
    Device device_;
    CloudSession cloud_;
    Stage stage_;
    QStringList defects_;
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
};
