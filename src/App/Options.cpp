/*
 * Turns the command line into an Options value, or throws a UsageError whose text can be shown to
 * the user. Parse first lets Qt split the arguments, then checks them one after another: stray
 * arguments, folder, server and scene. The help and version flags are only handed back, after
 * those checks, so a bad option beside --help is still an error.
 */
#include "App/Options.h"

#include "Platform/Device/DataFolder.h"

#include <QCommandLineParser>
#include <QUrl>

const char* const Options::kUsage = R"(Usage: krevelon [options]

Chess in which a capture clears the rank and the file.

  --data-dir DIR  keep the player's data in DIR; each folder is a device of its own
                  (default: krevelon in $XDG_DATA_HOME, or in ~/.local/share)
  --server URL    play online on the server at URL, such as ws://127.0.0.1:27810
  --scene NAME    open a screen that no menu entry leads to, over the menu:
                  BoardEditor, ComputerGameplay, LevelsBasic or OnlineMenu
  --version       print the version
  -h, --help      print this text
)";

namespace {

// The usage text and the error message in Parse spell out the same four names, so a change here
// has to be made there too.
const QList<SceneType> kScenesWithoutEntry{SceneType::BoardEditor, SceneType::ComputerGameplay, SceneType::LevelsBasic,
                                           SceneType::OnlineMenu};

} // namespace

Options Options::Parse(int argc, char** argv)
{
    // With the standard path as default, the value is that path when the option is absent, and an
    // explicit empty --data-dir= is caught below.
    const QCommandLineOption dataDir("data-dir", {}, "DIR", DataFolder::StandardPath());
    const QCommandLineOption server("server", {}, "URL");
    const QCommandLineOption scene("scene", {}, "NAME");
    const QCommandLineOption version("version");
    const QCommandLineOption help(QStringList{"h", "help"});

    QCommandLineParser parser;
    // Makes -help mean --help; by default Qt would read it as the short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({dataDir, server, scene, version, help});
    // parse() reports failure by its result, where process() would print a message and exit by
    // itself.
    if (!parser.parse(QStringList(argv, argv + argc)))
        throw UsageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(QString("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.value(dataDir).isEmpty())
        throw UsageError("'--data-dir' needs a folder.");

    const QUrl serverUrl(parser.value(server), QUrl::StrictMode);
    // Checked only if the option was given. An empty --server= is an invalid URL and is refused,
    // so an empty serverAddress in the result means that the option was absent.
    if (parser.isSet(server) && (!serverUrl.isValid() || (serverUrl.scheme() != "ws" && serverUrl.scheme() != "wss")))
        throw UsageError("'--server' needs a URL that begins ws:// or wss://.");

    std::optional<SceneType> sceneType;
    if (parser.isSet(scene)) {
        sceneType = SceneInfo::FromTypeName(parser.value(scene));
        // A real scene that is missing from the list is refused just like an unknown name.
        if (!sceneType || !kScenesWithoutEntry.contains(*sceneType))
            throw UsageError("'--scene' takes BoardEditor, ComputerGameplay, LevelsBasic or OnlineMenu.");
    }

    return {.dataFolder = parser.value(dataDir),
            .serverAddress = parser.value(server),
            .scene = sceneType,
            .wantsHelp = parser.isSet(help),
            .wantsVersion = parser.isSet(version)};
}
