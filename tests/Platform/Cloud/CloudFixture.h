#pragma once

#include "Foundation/Log.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Cloud/CloudConnection.h"
#include "Platform/Cloud/DesktopNotifier.h"
#include "Platform/Cloud/ScriptedServer.h"
#include "Platform/Device/Device.h"
#include "Support/NotedNotifier.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace std::chrono_literals;

/// A device whose clients talk to a scripted server, with time that passes only while a test waits.
class CloudTest : public testing::Test {
protected:
    CloudTest();
    ~CloudTest() override;

    /// Makes the clients, which start connecting.
    void Start(QLocale::Language language = QLocale::English);
    /// Ends the clients and the device, and starts both again on the same folder: a new run of the game.
    void Restart();

    /// Lets events run until `condition` holds; false if it still doesn't after a while.
    static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s);
    /// Lets events run for this long.
    static void Pass(std::chrono::milliseconds duration);

    /// Creates an account and waits until the link is signed in.
    void SignIn(const QString& email = "ana@example.org", const QString& password = "secret1");
    /// Cuts the link and waits until the clients are signed in on a new one.
    void Reconnect();

    DatabaseReference Root() { return clients->Root(); }
    CloudConnection& Connection() { return clients->Connection(); }

    CloudTimings timings{
        .requestDeadline = 2s, .pingInterval = 1s, .silenceLimit = 5s, .firstRetry = 20ms, .lastRetry = 100ms};
    ScriptedServer server;
    QTemporaryDir folder;
    RecordingHost host;
    std::unique_ptr<Device> device;
    NotedNotifier notifier;
    std::unique_ptr<CloudClients> clients;
    std::string log;

private:
    QLocale::Language language_ = QLocale::English;
    Subscription logListener_;
};
