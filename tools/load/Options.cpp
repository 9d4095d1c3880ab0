/*
 * Turns the command line into an Options value, or throws a UsageError whose text tells the user
 * what to change. Parse lets QCommandLineParser split the arguments, takes the numbers through
 * Number with their limits, and checks the options that depend on each other. Threads works its
 * answer out later, since the default depends on the number of players.
 */
#include "load/Options.h"

#include <QCommandLineParser>

#include <algorithm>

namespace Load {

const char* const Options::kUsage = R"(Usage: krevelon-load [options]

Plays pairs of signed-up players against the server on loopback. Each pair plays a private match, and each player
moves as soon as it hears the other's move. Prints the moves a second, the p50 and p99 of the time from a move's write
to the opponent's hearing it, the moves lost (acknowledged but not heard within 10 s), the writes that failed, and the
server's resident memory while the pairs play. The exit status is 1 when a move was lost.

  --players N       players, an even number (default 2000)
  --seconds S       how long to measure, once every pair plays (default 10)
  --rate MOVES      moves a second over all the pairs; 0 is flat out (default 0)
  --threads K       threads for the players (default: one for each 500 players, at most 8)
  --server URL      a running server, such as ws://127.0.0.1:27810, instead of one started here
  --server-pid PID  the process of that server, to report its memory
  --queries         instead, time name searches among 1,000,000 players and reads of a leaderboard's top 100
                    of 1,000,000, and submit a level with 10,000 stored. The filled data folder is kept in
                    $XDG_CACHE_HOME/krevelon-load (or ~/.cache/krevelon-load); remove it to fill again
  -h, --help        print this text

Without --server it starts krevelon-server from its own folder, on a temporary data folder and a free port, and stops
it at the end. A few players flat out pass the server's limit of 100 requests a second on a link: the writes that it
refuses count as failed, and are sent again.
)";

namespace {

// Both limits are allowed: for 2 to 50000, 2 passes and 1 throws, as do 'ten' and a number too
// large for an int. An option with neither a value nor a default reads as empty text and is
// refused too, so look at isSet first for those.
int Number(const QCommandLineParser& parser, const QString& name, int least, int most)
{
    bool valid = false;
    const int value = parser.value(name).toInt(&valid);
    if (!valid || value < least || value > most)
        throw UsageError(QString("'--%1' takes a whole number from %2 to %3, not '%4'.")
                             .arg(name)
                             .arg(least)
                             .arg(most)
                             .arg(parser.value(name))
                             .toStdString());
    return value;
}

} // namespace

Options Options::Parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes -players mean --players; by default Qt reads the letters after a single dash as
    // separate short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These defaults, not the member initialisers in Options, are what Parse stores for an absent
    // option. kUsage states them again as text, so a new default has to be entered in each place.
    parser.addOptions({QCommandLineOption("players", {}, "N", "2000"), QCommandLineOption("seconds", {}, "S", "10"),
                       QCommandLineOption("rate", {}, "MOVES", "0"), QCommandLineOption("threads", {}, "K", "0"),
                       QCommandLineOption("server", {}, "URL"), QCommandLineOption("server-pid", {}, "PID"),
                       QCommandLineOption("queries"), QCommandLineOption(QStringList{"h", "help"})});
    // parse() takes the first entry for the program's name and skips it, so one is put in front.
    if (!parser.parse(QStringList("krevelon-load") + arguments))
        throw UsageError(parser.errorText().toStdString());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError("Unexpected argument '" + parser.positionalArguments().first().toStdString() + "'.");

    Options options;
    options.wantsHelp = parser.isSet("help");
    options.players = Number(parser, "players", 2, 50'000);
    if (options.players % 2 != 0)
        throw UsageError("'--players' must be even: they play in pairs.");
    options.seconds = Number(parser, "seconds", 1, 3600);
    options.rate = Number(parser, "rate", 0, 1'000'000);
    options.threads = Number(parser, "threads", 0, 64);
    options.queries = parser.isSet("queries");
    if (parser.isSet("server")) {
        const QUrl url(parser.value("server"), QUrl::StrictMode);
        // QUrl also counts a relative address as valid, one with no scheme or host, so both are
        // checked separately.
        if (!url.isValid() || (url.scheme() != "ws" && url.scheme() != "wss") || url.host().isEmpty())
            throw UsageError("'--server' takes a ws:// or wss:// address, not '" +
                             parser.value("server").toStdString() + "'.");
        options.server = url;
    }
    if (parser.isSet("server-pid")) {
        if (!options.server)
            throw UsageError("'--server-pid' goes with '--server'.");
        options.serverPid = Number(parser, "server-pid", 1, 1 << 30);
    }
    if (options.queries && options.server)
        throw UsageError("'--queries' fills a data folder of its own, so it starts its own server.");
    return options;
}

int Options::Threads() const
{
    // Rounds up to whole groups of 500: 501 players give 2 threads, 2000 give 4, and 50000 would
    // give 100 but stop at 8. A count given by --threads is used as it is and may pass 8.
    return threads > 0 ? threads : std::clamp((players + 499) / 500, 1, 8);
}

} // namespace Load
