/*
 * Measures the launch from outside, with two processes working together. The parent prepares a
 * player's data folder, starts the game on it and waits for one line; the child runs ReportHome,
 * which prints that line once the filled boards have been on screen. The clock runs in the parent,
 * so the start of the process counts too.
 */
#include "HomeBench.h"

#include "Foundation/PeakMemory.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Puzzles/List/FENBoard.h"
#include "Timing.h"

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kRuns = 5;
constexpr int kBoardsOnHome = 3;

bool AreBoardsFilled(const Scene& scene)
{
    if (!scene.holder)
        return false;
    const QList<FENBoard*> boards = scene.holder->findChildren<FENBoard*>();
    // The number is checked as well because all_of is true for an empty list, which would pass a
    // scene whose boards do not exist yet.
    return boards.size() >= kBoardsOnHome &&
           std::ranges::all_of(boards, [](const FENBoard* board) { return board->PiecesShown() > 0; });
}

} // namespace

void PreparePlayer(const QString& dataFolder, const std::function<void(PlayerInfoController&)>& more)
{
    const DataFolder folder(dataFolder);
    SettingsStore settings(folder.PathOf("settings.sqlite"));
    PlayerInfoController profile;
    // The shared pointer refers to a local profile, so it is cleared again before the function
    // returns.
    PlayerInfoController::Controller = &profile;
    profile.SetupPlayerData(settings);
    profile.RemoveFirstTime();
    profile.RemovePlayerCreated();
    profile.SetUsername("Bench");
    if (more)
        more(profile);
    PlayerInfoController::Controller = nullptr;
}

void MeasureHome(const char* program, int width, int height)
{
    std::vector<double> times;
    std::vector<double> memory;
    for (int run = 0; run < kRuns; ++run) {
        // A new folder for each run keeps one launch from finding what an earlier one saved;
        // filling it happens before the clock starts.
        const QTemporaryDir folder;
        PreparePlayer(folder.path());
        QProcess game;
        const Clock::time_point start = Clock::now();
        game.start(program, {"--home-in", folder.path(), QString::number(width), QString::number(height)});
        QString said;
        // The line may arrive in pieces, so reading goes on until it is complete. Ten seconds of
        // silence, or the end of the process, also ends the loop.
        while (game.waitForReadyRead(10000)) {
            said += QString::fromUtf8(game.readAll());
            if (said.contains('\n'))
                break;
        }
        // Taken before waiting for the exit, so that shutting down is not counted.
        const double elapsed = MillisecondsSince(start);
        game.waitForFinished(10000);
        const QStringList words = said.split(' ');
        // A good answer looks like "ready 96", with the megabytes second. If nothing came,
        // value(0) is an empty text, and one such launch ends the measurement without a figure.
        if (words.value(0) != "ready") {
            std::printf("%-28s failed: %s\n", "launch to a filled home", qPrintable(said));
            return;
        }
        times.push_back(elapsed);
        memory.push_back(words.value(1).toDouble());
    }
    std::printf("%-28s p50 %.0f ms, worst %.0f ms, over %d launches; peak memory p50 %.0f MB\n",
                "launch to a filled home", Percentile(times, 0.5), Percentile(times, 1.0), kRuns,
                Percentile(memory, 0.5));
}

int ReportHome(Stage& window)
{
    // Has no holder until a scene is loaded, so frames drawn before that count as not filled.
    Scene menu;
    const auto loading = Scenes::Loaded.Subscribe([&](const Scene& scene) { menu = scene; });
    QEventLoop loop;
    const auto frames = QObject::connect(&window, &Stage::frameSwapped, &loop, [&] {
        // The frame after the one that filled the boards shows them.
        static bool wasFilled = false;
        if (wasFilled)
            loop.quit();
        wasFilled = AreBoardsFilled(menu);
    });
    loop.exec();
    QObject::disconnect(frames);
    std::printf("ready %ld\n", PeakMegabytes());
    // Output to a pipe is buffered, so without this the parent would get the line only when the
    // process exits, and would time the shutdown as well.
    std::fflush(stdout);
    return 0;
}
