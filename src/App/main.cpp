#include "App/App.h"
#include "App/StartFailure.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Device/DesktopHost.h"
#include "Platform/Device/DeviceError.h"

#include <QGuiApplication>

#include <iostream>
#include <optional>

namespace {

constexpr int kUsageStatus = 2;

/// X11, which Wayland desktops offer too, unless the user has chosen otherwise.
void ChooseDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    // Left to find this out, Qt would abort with a page about its plugins.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        throw DeviceError("There is no display to open the window on. To play on a virtual one, install the packages "
                          "xvfb and xauth, and start the game under xvfb-run: xvfb-run -a krevelon where it is "
                          "installed, or xvfb-run -a ./run in its source folder");
    qputenv("QT_QPA_PLATFORM", "xcb");
}

/// Says why in the terminal, and in a window until the player closes it.
int ShowFailure(const DeviceError& error)
{
    std::cerr << "krevelon: " << error.what() << '\n';
    const LocalizationManager texts; // in the system's language, since the player's own can't be read
    const bool isExplained = !error.TextKey().isEmpty();
    StartFailure window(Localized("storage_startFailedTitle"),
                        isExplained ? Localized(error.TextKey()) : QString::fromUtf8(error.what()),
                        isExplained ? QString::fromUtf8(error.what()) : QString());
    if (isExplained)
        std::cerr << Localized(error.TextKey()).toStdString() << '\n';
    window.show();
    QGuiApplication::exec();
    return EXIT_FAILURE;
}

int Play(const Options& options, char** argv)
{
    ChooseDisplay();
    Stage::PrepareProcess();
    int onlyTheName = 1;
    const QGuiApplication application(onlyTheName, argv);

    DesktopHost host;
    std::optional<App> app;
    try {
        app.emplace(options, host);
    } catch (const DeviceError& error) {
        return ShowFailure(error);
    }
    app->Window().show();
    app->Window().Frames().RunInRealTime();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const Options options = Options::Parse(argc, argv);
        if (options.wantsHelp)
            std::cout << Options::kUsage;
        else if (options.wantsVersion)
            std::cout << "Krevelon " << Device::AppVersion().toStdString() << '\n';
        else
            return Play(options, argv);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << "krevelon: " << error.what() << "\n\n" << Options::kUsage;
        return kUsageStatus;
    } catch (const DeviceError& error) {
        std::cerr << "krevelon: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
