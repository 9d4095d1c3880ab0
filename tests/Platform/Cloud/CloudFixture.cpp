/*
 * Runs the clients against the scripted server by spinning a local event loop in Pass, on which
 * every wait here is built. WaitUntil repeats Pass in steps of 2 ms, and SignIn and Reconnect wait
 * on the state of the connection. Clients always end before the device whose settings and
 * credentials they were given.
 */
#include "Platform/Cloud/CloudFixture.h"

#include "Platform/Scene/Dispatcher.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

CloudTest::CloudTest()
    : device(std::make_unique<Device>(folder.path(), host)),
      logListener_(Log::Listen([this](Log::Level, std::string_view line) { (log += line) += '\n'; }))
{}

CloudTest::~CloudTest()
{
    // The members are destroyed only after this body, so late callbacks still find the log, the
    // server and the device in place.
    clients.reset();
    Pass(10ms); // the cancellations, which hold the last references
}

void CloudTest::Start(QLocale::Language language)
{
    language_ = language;
    clients = std::make_unique<CloudClients>(CloudOptions{server.Url(), {}, timings, &notifier}, device->Settings(),
                                             device->Credentials(), language);
}

void CloudTest::Restart()
{
    clients.reset();
    Pass(10ms);
    device.reset();
    device = std::make_unique<Device>(folder.path(), host);
    Start(language_);
}

bool CloudTest::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    // The condition is tested before the deadline, so one that holds already returns without
    // running events.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        Pass(2ms);
    }
    return true;
}

void CloudTest::Pass(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
    // The credential store answers through the frame dispatcher, which no frame loop runs here.
    Dispatcher::RunPosted();
}

void CloudTest::SignIn(const QString& email, const QString& password)
{
    clients->Auth().Create(email, password, [](const CloudAuth::Result&) {});
    ASSERT_TRUE(WaitUntil([&] { return Connection().IsSignedIn(); }));
}

void CloudTest::Reconnect()
{
    server.relay.Cut();
    // The cut is noticed only once events run. Without this wait the next one could pass at once
    // on the old link.
    ASSERT_TRUE(WaitUntil([&] { return !Connection().IsSignedIn(); }));
    ASSERT_TRUE(WaitUntil([&] { return Connection().IsSignedIn(); }));
}
