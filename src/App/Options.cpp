#include "App/Options.h"

#include "Platform/Device/DataFolder.h"

#include <QCommandLineParser>

const char* const Options::kUsage = R"(Usage: krevelon [options]

Chess in which a capture clears the rank and the file.

  --data-dir DIR  keep the player's data in DIR; each folder is a device of its own
                  (default: krevelon in $XDG_DATA_HOME, or in ~/.local/share)
  --version       print the version
  -h, --help      print this text
)";

Options Options::Parse(int argc, char** argv)
{
    const QCommandLineOption dataDir("data-dir", {}, "DIR", DataFolder::StandardPath());
    const QCommandLineOption version("version");
    const QCommandLineOption help(QStringList{"h", "help"});

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({dataDir, version, help});
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.value(dataDir).isEmpty())
        throw UsageError("'--data-dir' needs a folder.");

    return {
        .dataFolder = parser.value(dataDir), .wantsHelp = parser.isSet(help), .wantsVersion = parser.isSet(version)};
}
