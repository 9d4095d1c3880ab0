/*
 * Turns the command line into a checked ServerOptions. Parse declares the options to Qt's parser,
 * lets it split the arguments, then checks them one by one and throws a UsageError at the first
 * fault. An optional setting that isn't given keeps its default from the struct. The usage text
 * and the declared names are separate lists, so a new option has to go into both.
 */
#include "Server/Net/ServerOptions.h"

#include <QCommandLineParser>
#include <QHostAddress>

const char* const ServerOptions::kUsage = R"(Usage: krevelon-server --data-dir DIR --port N [options]

Accounts, the realtime database, the push relay and the remote settings of Krevelon.

  --data-dir DIR             keep the SQLite database and the server's files in DIR
  --port N                   listen on port N; 0 takes a free one, which the first line of the log names
  --listen ADDRESS           listen on ADDRESS (default 127.0.0.1); any other needs TLS or --allow-plain
  --certificate FILE         the PEM certificate to speak wss with
  --key FILE                 the PEM private key of the certificate
  --allow-plain              listen beyond loopback without TLS
  --database URL             share a PostgreSQL (postgresql://user@host/db) with other servers
  --settings FILE            the remote settings, a JSON object
  --hash-memory KIB          the memory of one password hash (default 65536)
  --exit-when-idle SECONDS   stop once no game has been connected for that long
  --connections-per-address N  accept at most N connections from one address at once (default 64)
  -h, --help                 print this text
)";

namespace {

// Both bounds are allowed: for the port, 0 and 65535 pass and 65536 throws. A missing value fails
// the conversion too, so a caller whose option has a default tests isSet first.
int WholeNumber(const QCommandLineParser& parser, const QString& name, int least, int most)
{
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < least || value > most)
        throw UsageError(QString("'--%1' needs a whole number from %2 to %3.").arg(name).arg(least).arg(most));
    return value;
}

} // namespace

ServerOptions ServerOptions::Parse(int argc, char** argv)
{
    QCommandLineParser parser;
    // Qt would otherwise read a single dash as a run of one-letter options, "-port" as p, o, r and
    // t; now it means the same as "--port".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The value name makes these options take a value; the two declared below have none and are
    // plain flags.
    for (const char* name : {"data-dir", "port", "listen", "certificate", "key", "database", "settings", "hash-memory",
                             "exit-when-idle", "connections-per-address"})
        parser.addOption(QCommandLineOption(name, {}, "VALUE"));
    parser.addOption(QCommandLineOption("allow-plain"));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));

    ServerOptions options;
    options.wantsHelp = parser.isSet("help");
    // Returns before the required options are checked, so that "--help" works alone. The other
    // fields then hold just their defaults, so wantsHelp has to be looked at first.
    if (options.wantsHelp)
        return options;
    options.dataFolder = parser.value("data-dir");
    if (options.dataFolder.isEmpty())
        throw UsageError("'--data-dir' is needed: the folder of the server's data.");
    if (!parser.isSet("port"))
        throw UsageError("'--port' is needed.");
    options.port = static_cast<quint16>(WholeNumber(parser, "port", 0, 65535));
    if (parser.isSet("listen"))
        options.listenAddress = parser.value("listen");
    // This parses an IP address and looks up no names, so "localhost" is refused.
    const QHostAddress address(options.listenAddress);
    if (address.isNull())
        throw UsageError(QString("'--listen' needs an IP address, not '%1'.").arg(options.listenAddress));
    options.certificateFile = parser.value("certificate");
    options.keyFile = parser.value("key");
    // True when exactly one of the two is missing. From here on, an empty certificateFile means
    // that there is no TLS.
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty())
        throw UsageError("'--certificate' and '--key' go together.");
    options.allowPlain = parser.isSet("allow-plain");
    if (!address.isLoopback() && options.certificateFile.isEmpty() && !options.allowPlain)
        throw UsageError(QString("Listening on %1 without TLS needs '--allow-plain'.").arg(options.listenAddress));
    options.postgresUrl = parser.value("database");
    if (!options.postgresUrl.isEmpty() && !options.postgresUrl.startsWith("postgresql://") &&
        !options.postgresUrl.startsWith("postgres://"))
        throw UsageError("'--database' takes a URL that begins postgresql://.");
    options.settingsFile = parser.value("settings");
    if (parser.isSet("hash-memory"))
        options.hashMemoryKib = WholeNumber(parser, "hash-memory", 8, 4 * 1024 * 1024);
    // At most 604800 seconds, a week. The 0 that means never comes only from leaving the option
    // out.
    if (parser.isSet("exit-when-idle"))
        options.exitWhenIdleSeconds = WholeNumber(parser, "exit-when-idle", 1, 7 * 24 * 3600);
    if (parser.isSet("connections-per-address"))
        options.connectionsPerAddress = WholeNumber(parser, "connections-per-address", 1, 1'000'000);
    return options;
}
