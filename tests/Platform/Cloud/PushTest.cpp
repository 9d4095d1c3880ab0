/*
 * Checks how a device registers for pushes and how notifications are shown and closed. Starting
 * the push client gets the device an identifier, or takes the one kept from an earlier run, and
 * then asks the server for messages with push.receive. Observers note each change of state, and a
 * recording notifier notes what would reach the desktop. Restart keeps the folder, so what the
 * second run knows about the first has to come from there.
 */
#include "Platform/Cloud/CloudFixture.h"
#include "Platform/Cloud/DBusNotifier.h"

// Stands outside the unnamed namespace because GoogleTest looks it up by argument type, in the
// namespace of CloudPush.
void PrintTo(const CloudPush::State& state, std::ostream* out)
{
    *out << (state.isSubscribed ? "subscribed as " : "not subscribed as ") << state.device.toStdString();
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using State = CloudPush::State;

/// What the observers heard, in order.
struct Observed {
    std::vector<std::pair<State, State>> changes;

    // The subscription writes into this object and must end first, so tests declare it after the
    // object.
    Subscription Of(CloudPush& push)
    {
        return push.Observe(
            [this](const State& previous, const State& current) { changes.emplace_back(previous, current); });
    }
};

TEST_F(CloudTest, TheDeviceKeepsItsIdentifierFromOneRunToTheNext)
{
    Start();
    Observed first;
    const auto firstObserver = first.Of(clients->Push());
    clients->Push().Start();
    ASSERT_TRUE(WaitUntil([&] { return !first.changes.empty(); }));
    Restart();
    Observed second;
    const auto secondObserver = second.Of(clients->Push());
    clients->Push().Start();
    ASSERT_TRUE(WaitUntil([&] { return !second.changes.empty(); }));
    server.relay.Cut();
    // One request from each of the two runs and one after the cut.
    ASSERT_TRUE(WaitUntil([&] { return server.Of("push.receive").size() == 3; }));

    const State subscribed{true, "d1"};
    EXPECT_THAT(first.changes, ElementsAre(Pair(State{}, subscribed)));
    EXPECT_THAT(second.changes, ElementsAre(Pair(State{}, subscribed)));
    // The first run registers; the second run and the reconnect go on with d1 and its secret.
    EXPECT_EQ(server.Of("push.register").size(), 1U);
    for (const auto& receive : server.Of("push.receive"))
        EXPECT_EQ(receive,
                  Dictionary({{"op", "push.receive"}, {"device", "d1"}, {"secret", "s1"}, {"id", receive["id"]}}));
}

TEST_F(CloudTest, ADeviceThatTheServerRefusesRegistersAnew)
{
    Start();
    Observed observed;
    const auto observer = observed.Of(clients->Push());
    server.intercept = [&, isRefused = false](ScriptedServer::Client& from, const Dictionary& request) mutable {
        // Refuses the first push.receive only. The one sent after registering again finds the flag
        // set and passes.
        if (request["op"] != "push.receive" || std::exchange(isRefused, true))
            return false;
        server.Refuse(from, request, Protocol::Error::kDenied);
        return true;
    };
    clients->Push().Start();
    ASSERT_TRUE(WaitUntil([&] { return observed.changes.size() == 2; }));

    EXPECT_THAT(observed.changes,
                ElementsAre(Pair(State{}, State{true, "d1"}), Pair(State{true, "d1"}, State{true, "d2"})));
}

// A device language with the title and body expected in it, the body already escaped.
struct Language {
    QLocale::Language language;
    const char* title;
    const char* body;
};

class Notifications : public CloudTest, public testing::WithParamInterface<Language> {};

TEST_P(Notifications, ShowInTheDevicesLanguageWithTheNameNotReadAsMarkup)
{
    Start(GetParam().language);
    clients->Push().Start();
    SignIn();
    // The payload below is addressed to the current identifier, so the device has to be registered
    // and receiving before it is built.
    ASSERT_TRUE(WaitUntil([&] { return !server.Of("push.receive").empty(); }));
    const Dictionary payload = {
        {"headings", {{"en", "YOUR TURN!"}, {"fr", "TU TOUR!"}}},
        {"contents", {{"en", "<b>Zoë</b> & co just made a move"}, {"fr", "<b>Zoë</b> & co fit à coup"}}},
        {"include_player_ids", {clients->Push().Current().device.toStdString()}},
    };
    auto answer = std::make_shared<std::optional<Dictionary>>();
    clients->Push().Send(payload, [answer](const Completion&, const Dictionary& reply) { *answer = reply; });
    ASSERT_TRUE(WaitUntil([&] { return answer->has_value() && !notifier.shown.empty(); }));
    // Called after the notification was shown, so there is one to close.
    clients->Push().ClearShown();

    EXPECT_EQ(**answer, Dictionary({{"recipients", 1}}));
    EXPECT_THAT(notifier.shown, ElementsAre(Pair(GetParam().title, GetParam().body)));
    EXPECT_EQ(notifier.closings, 1);
}

// The payload has French texts, so French gets them; it has none in German, which falls back to
// English. In both the markup in the name is escaped, so <b> becomes &lt;b&gt; and shows as plain
// characters.
INSTANTIATE_TEST_SUITE_P(
    Languages, Notifications,
    testing::Values(Language{QLocale::French, "TU TOUR!", "&lt;b&gt;Zoë&lt;/b&gt; &amp; co fit à coup"},
                    Language{QLocale::German, "YOUR TURN!", "&lt;b&gt;Zoë&lt;/b&gt; &amp; co just made a move"}),
    [](const auto& info) { return QLocale::languageToCode(info.param.language).toStdString(); });

TEST_F(CloudTest, ANotificationLeftOpenIsClosedAtTheNextStartOnce)
{
    Start();
    clients->Push().Start();
    SignIn();
    ASSERT_TRUE(WaitUntil([&] { return !server.Of("push.receive").empty(); }));
    const Dictionary payload = {
        {"headings", {{"en", "YOUR TURN!"}}},
        {"contents", {{"en", "Ana just made a move"}}},
        {"include_player_ids", {clients->Push().Current().device.toStdString()}},
    };
    clients->Push().Send(payload, [](const Completion&, const Dictionary&) {});
    ASSERT_TRUE(WaitUntil([&] { return !notifier.shown.empty(); }));

    // The notification is still open when the first run ends, so the second run can know of n1
    // only from the device's folder.
    Restart();
    clients->Push().ClearShown();
    // The first call has already closed n1 and must have forgotten it, or the list below would
    // hold it twice.
    clients->Push().ClearShown();
    EXPECT_EQ(notifier.closed, QStringList{"n1"});
}

TEST_F(CloudTest, WithoutADesktopBusANotificationIsOnlyLogged)
{
    // Hides the fixture's notifier. The socket path doesn't exist, so the connection fails whether
    // or not the machine has a desktop bus.
    DBusNotifier notifier(QDBusConnection::connectToBus("unix:path=/nonexistent/bus", "absent"));
    notifier.Show("YOUR TURN!", "Ana just made a move", [](const QString&) {});
    notifier.Close({"x/1"});
    EXPECT_THAT(log, HasSubstr("No desktop bus"));
}

} // namespace
