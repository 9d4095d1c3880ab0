/*
 * Times how the game launches, draws, loads and thinks, and prints a line for a figure as soon as
 * it is measured. main picks the mode from the first argument; the plain run builds the App, waits
 * for its first frame and first scene, and then runs the measures one after another on the same
 * Stage. Waiting is done in nested event loops, so the game goes on drawing while a measure waits
 * for it. A measure that needs a scene subscribes to Scenes::Loaded, asks for the scene, and looks
 * once a frame whether the callback has delivered it.
 */
#include "AllBench.h"
#include "App/App.h"
#include "BenchBoard.h"
#include "BenchCapture.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "Foundation/PeakMemory.h"
#include "HomeBench.h"
#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/GameplayController.h"
#include "OnlineBench.h"
#include "Platform/Device/DesktopHost.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "ProfileBench.h"
#include "Puzzles/Levels/LevelFile.h"
#include "SceneBench.h"
#include "Timing.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

constexpr auto kUsage = R"(Usage: krevelon-bench [WIDTH HEIGHT]
       krevelon-bench home [WIDTH HEIGHT]
       krevelon-bench online [MOVES]
       krevelon-bench all
       krevelon-bench scenes [CHANGES]

Measures the platform in a window of that many pixels (default 432 864): the first frame and screen, the frame rate, the load at
rest, the game's board through a capture of ten pieces, reading the three level lists, the game against the computer while it thinks at its
greatest strength, memory, and saving and loading the profile. Without a display it draws
off screen. With "home", it times five launches of the game for a player past the first run, each to the first frame
of the home screen with its boards filled, and their peak memory. With "online", it plays a match between two
launches of the game on a server of its own, on loopback, and times each of that many moves (default 40) from the
submit tap on one to the first frame of the move on the other. With "all", it runs each of these, the engine's
measures of krevelon-lab and the server's of krevelon-load, and prints a table of every target and whether it is met;
the exit status is 0 only when all are. That takes about five minutes, and some seven more the first time, while
krevelon-load fills its million players. With "scenes", it opens screens over the home screen and closes them, that
many times (default 200), and reports the memory in use at the start, halfway and at the end.
)";
// At 60 frames a second a stretch holds some 240 gaps, so about two of them lie beyond the p99.
constexpr auto kStretch = 4s;

// Holds up the caller but not the game: events, timers and frames are handled inside the nested
// loop until the timer ends it.
void RunFor(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer timer;
    timer.callOnTimeout(&loop, &QEventLoop::quit);
    timer.start(duration);
    loop.exec();
}

// Needs a window that goes on swapping frames, since a swap is what ends the loop. As the loop is
// the connection's context, the connection goes with it on return.
void WaitForFrame(Stage& window)
{
    QEventLoop loop;
    QObject::connect(&window, &Stage::frameSwapped, &loop, &QEventLoop::quit);
    loop.exec();
}

void MeasureFrames(const char* what, Stage& window)
{
    RunFor(300ms);
    std::vector<double> gaps;
    const Clock::time_point start = Clock::now();
    const std::clock_t cpuBefore = std::clock();
    // `last` lives in the lambda and moves on with each swap, so the first gap runs from the
    // start: swaps 10, 26 and 43 ms after it give gaps of 10, 16 and 17 ms, one for each frame.
    const auto counting = QObject::connect(&window, &Stage::frameSwapped, [&gaps, last = start]() mutable {
        gaps.push_back(MillisecondsSince(std::exchange(last, Clock::now())));
    });
    RunFor(kStretch);
    // The lambda holds a reference to `gaps` and the connection has no context object to end it,
    // so it must be cut before this function returns.
    QObject::disconnect(counting);

    const double seconds = MillisecondsSince(start) / 1000;
    // std::clock adds up the processor time of the whole process, so with several threads busy the
    // share can pass 100%: 6 s of it in a stretch of 4 s is 150%.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    std::printf("%-28s %5.1f frames/s, p99 gap %5.1f ms, %5.1f%% of a core\n", what,
                static_cast<double>(gaps.size()) / seconds, Percentile(gaps, 0.99), 100 * cpuSeconds / seconds);
}

/// The game's own board through a capture that clears ten pieces, again and again.
void MeasureCapture(Stage& window)
{
    Scene loaded;
    const auto loading = Scenes::Loaded.Subscribe([&](const Scene& scene) { loaded = scene; });
    Scenes::Load("BenchCaptureScene");
    while (!loaded.holder)
        WaitForFrame(window);
    loaded.holder->findChild<BenchCapture*>()->Start();
    // A game makes its bursts once; from then on it takes them from the pool.
    RunFor(2500ms);
    MeasureFrames("a capture of ten pieces", window);
    Scenes::Unload(loaded);
}

/// The game against the computer at its greatest strength: the frames drawn while it thinks about its replies.
void MeasureComputer(Stage& window)
{
    PlayerInfoController::Controller->SetIALevel(4);
    PlayerInfoController::Controller->SetComputerMatch(nullptr);
    Scene loaded;
    const auto loading = Scenes::Loaded.Subscribe([&](const Scene& scene) { loaded = scene; });
    Scenes::Load("ComputerGameplayScene");
    while (!loaded.holder)
        WaitForFrame(window);
    auto* screen = loaded.holder->findChild<GameplayController*>();
    RunFor(1500ms);

    // Only the stretches from a submit to the end of the reply are summed; the gaps of all the
    // moves share one list.
    std::vector<double> gaps;
    double thinking = 0;
    double cpuSeconds = 0;
    for (const auto& [from, to] : {std::pair{"e2", "e4"}, {"d2", "d4"}, {"g1", "f3"}}) {
        const Square& origin = *Board::GetSquare(from);
        const Square& target = *Board::GetSquare(to);
        // The computer may have captured the piece by now; the move is then left out.
        if (!origin.Piece)
            continue;
        screen->gameManager->UserSelectSquare(origin.File, origin.Rank);
        screen->gameManager->UserSelectSquare(target.File, target.Rank);
        RunFor(800ms);
        const Clock::time_point start = Clock::now();
        const std::clock_t cpuBefore = std::clock();
        const auto counting = QObject::connect(&window, &Stage::frameSwapped, [&gaps, last = start]() mutable {
            gaps.push_back(MillisecondsSince(std::exchange(last, Clock::now())));
        });
        screen->SelectSubmit();
        // Looked at once a frame, so the time runs on to the first swap after the game is free.
        while (!GameManager::IsGameFree())
            WaitForFrame(window);
        QObject::disconnect(counting);
        thinking += MillisecondsSince(start) / 1000;
        cpuSeconds += static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
        RunFor(1s);
    }
    std::printf("%-28s %5.1f frames/s, p99 gap %5.1f ms, over %.1f s of thought, %5.0f%% of a core\n",
                "the computer thinking", static_cast<double>(gaps.size()) / thinking, Percentile(gaps, 0.99), thinking,
                100 * cpuSeconds / thinking);
    Scenes::Unload(loaded);
    RunFor(500ms);
}

/// The shipped puzzle, daily and weekly lists, as the game reads them at start.
void MeasureLevelFiles()
{
    std::vector<double> times;
    std::size_t count = 0;
    for (int run = 0; run < 20; ++run) {
        const Clock::time_point start = Clock::now();
        // Starts again with each run, so it ends as the number of levels in one reading of the
        // three lists, not in twenty.
        count = 0;
        for (const char* name : {"levelsHard.json", "levelsDaily.json", "levelsWeekly.json"})
            count += LevelFile::ReadShipped(name).size();
        times.push_back(MillisecondsSince(start));
    }
    std::printf("%-28s p50 %.2f ms, p90 %.2f ms, for %zu levels\n", "reading the level lists", Percentile(times, 0.5),
                Percentile(times, 0.9), count);
}

void MeasureBoard(Stage& window)
{
    BenchBoard* board = nullptr;
    const auto loading =
        Scenes::Loaded.Subscribe([&](const Scene& scene) { board = scene.holder->findChild<BenchBoard*>(); });
    const Clock::time_point start = Clock::now();
    Scenes::Load("BenchScene");
    while (!board)
        WaitForFrame(window);
    std::printf("%-28s %.0f ms\n", "loading a board", MillisecondsSince(start));

    MeasureFrames("at rest", window);
    board->MovePieces();
    MeasureFrames("32 pieces moving", window);
    board->FadeScreen();
    MeasureFrames("and the whole screen fading", window);

    std::printf("%-28s %ld MB\n", "peak memory", PeakMegabytes());
}

} // namespace

int main(int argc, char** argv)
{
    const Clock::time_point start = Clock::now();
    // Each figure as it is measured, also into a pipe: "all" times the launch by the first screen's line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStringList arguments(argv + 1, argv + argc);
    // Has to be set before a QGuiApplication is made, as it chooses its platform plugin then. An
    // empty DISPLAY counts as none.
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (arguments.value(0) == "online") {
        const QCoreApplication application(argc, argv);
        MeasureOnline(argv[0], arguments.size() == 2 ? arguments[1].toInt() : 40);
        return EXIT_SUCCESS;
    }
    // Compares the whole list: "all" with a further word goes on to the size below, where it reads
    // as 0 and brings up the usage.
    if (arguments == QStringList{"all"}) {
        const QCoreApplication application(argc, argv);
        return Bench::MeasureAll();
    }
    if (arguments.value(0) == "--online-as")
        return PlayOnline(arguments.mid(1));
    if (arguments.value(0) == "home") {
        const QCoreApplication application(argc, argv);
        const bool isSized = arguments.size() == 3;
        MeasureHome(argv[0], isSized ? arguments[1].toInt() : 432, isSized ? arguments[2].toInt() : 864);
        return EXIT_SUCCESS;
    }
    // A launch that the home measure runs: the data folder, then the size.
    const bool isHomeLaunch = arguments.value(0) == "--home-in";
    QString homeFolder;
    // "--home-in FOLDER 432 864" leaves 432 and 864 as the arguments, so from here on the size is
    // read as in a plain run.
    if (isHomeLaunch) {
        homeFolder = arguments.value(1);
        arguments = arguments.mid(2);
    }
    const bool isSceneRun = arguments.value(0) == "scenes";
    const int sceneChanges = arguments.size() == 2 && isSceneRun ? arguments[1].toInt() : 200;
    if (isSceneRun)
        arguments.clear();
    // toInt gives 0 for text that is no number, and value(1) gives an empty text when there is no
    // second argument. So "500" alone makes 500 by 0, which counts as empty and ends in the usage,
    // as "--help" does.
    const QSize size = arguments.isEmpty() ? QSize(432, 864) : QSize(arguments[0].toInt(), arguments.value(1).toInt());
    if (size.isEmpty() || arguments.size() > 2) {
        std::fputs(kUsage, stdout);
        return arguments == QStringList{"--help"} ? EXIT_SUCCESS : 2;
    }

    Stage::PrepareProcess();
    const QGuiApplication application(argc, argv);
    // Declared before the app so that it is destroyed after it: the folder is deleted from the
    // disk only once the App is gone.
    const QTemporaryDir folder;
    DesktopHost host;
    if (isSceneRun)
        PreparePlayer(folder.path());
    App app({.dataFolder = isHomeLaunch ? homeFolder : folder.path()}, host);

    bool isSceneLoaded = false;
    const auto firstScene = Scenes::Loaded.Subscribe([&](const Scene&) { isSceneLoaded = true; });
    Stage& window = app.Window();
    window.resize(size);
    window.show();
    window.Frames().RunInRealTime();
    if (isHomeLaunch)
        return ReportHome(window);
    WaitForFrame(window);
    std::printf("%-28s %.0f ms\n", "from main to first frame", MillisecondsSince(start));
    // The frame of the load draws the scene.
    while (!isSceneLoaded)
        WaitForFrame(window);
    // Counted from the start of main like the line before, so it includes the first frame.
    std::printf("%-28s %.0f ms\n", "and to the first screen", MillisecondsSince(start));

    if (isSceneRun) {
        MeasureSceneChanges(sceneChanges);
        return EXIT_SUCCESS;
    }
    MeasureLevelFiles();
    MeasureCapture(window);
    MeasureComputer(window);
    MeasureBoard(window);
    MeasureProfile(folder.filePath("bench.sqlite"));
}
