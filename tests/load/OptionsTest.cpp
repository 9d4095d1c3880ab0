/*
 * Checks how the load program's arguments become options: the defaults, the values given, and the
 * message for each combination that is refused. Parse takes plain lists, so no process is started.
 */
#include "load/Options.h"

#include <gmock/gmock.h>

using namespace Load;

TEST(LoadOptions, ReadsTheCommandLine)
{
    const Options defaults = Options::Parse({});
    EXPECT_EQ(defaults.players, 2000);
    EXPECT_EQ(defaults.seconds, 10);
    EXPECT_EQ(defaults.rate, 0);
    // Without "--threads" the number follows the players: 4 for 2,000 and 8 for 10,000. One that
    // is given stands, even 3 threads for 2 players.
    EXPECT_EQ(defaults.Threads(), 4);
    EXPECT_FALSE(defaults.server || defaults.serverPid || defaults.queries || defaults.wantsHelp);

    const Options given = Options::Parse({"--players", "10000", "--seconds", "5", "--rate", "1000", "--server",
                                          "ws://127.0.0.1:27810", "--server-pid", "4242"});
    EXPECT_EQ(given.players, 10'000);
    EXPECT_EQ(given.Threads(), 8);
    EXPECT_EQ(given.rate, 1000);
    EXPECT_EQ(given.server, QUrl("ws://127.0.0.1:27810"));
    EXPECT_EQ(given.serverPid, 4242);
    EXPECT_EQ(Options::Parse({"--players", "2", "--threads", "3"}).Threads(), 3);
    EXPECT_TRUE(Options::Parse({"--help"}).wantsHelp);
}

TEST(LoadOptions, RefusesWhatCannotRun)
{
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--players", "3"}, "even"},
        {{"--players", "0"}, "from 2"},
        {{"--seconds", "ten"}, "'ten'"},
        {{"--rate", "-1"}, "from 0"},
        {{"--server", "http://127.0.0.1:1"}, "ws://"},
        {{"--server-pid", "12"}, "goes with '--server'"},
        {{"--queries", "--server", "ws://127.0.0.1:1"}, "its own server"},
        {{"--player", "2"}, "player"},
        {{"extra"}, "'extra'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // Parse must throw a UsageError; returning normally counts as a failure. Only a telling
        // fragment of the message is compared, so the rest of the wording may change.
        try {
            Options::Parse(c.arguments);
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.says));
        }
    }
}
