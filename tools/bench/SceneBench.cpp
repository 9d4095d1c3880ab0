#include "SceneBench.h"

#include "Platform/Scene/Scenes.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <QEventLoop>
#include <QFile>

#include <array>
#include <cstdio>
#include <unistd.h>

namespace {

/// Screens that open without a level or a match chosen first.
constexpr std::array kScenes{"ComputerGameplayScene", "LocalGameplayScene", "BoardEditorScene", "LevelsScene",
                             "ChallengeScene",        "LevelsBasicScene",   "OnlineMenuScene"};
constexpr int kFramesShown = 10;

/// The memory resident now, not the peak: a leak shows as growth.
double ResidentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void WaitFrames(Stage& window, int frames)
{
    QEventLoop loop;
    int left = frames;
    const auto counting = QObject::connect(&window, &Stage::frameSwapped, &loop, [&] {
        if (--left <= 0)
            loop.quit();
    });
    loop.exec();
    QObject::disconnect(counting);
}

/// Opens the scene, shows it a few frames and closes it, waiting until it has gone.
void ChangeTo(Stage& window, const char* name)
{
    if (PlayerInfoController::Controller)
        PlayerInfoController::Controller->SetComputerMatch(nullptr);
    Scene loaded;
    const auto loading = Scenes::Loaded.Subscribe([&](const Scene& scene) { loaded = scene; });
    Scenes::Load(name);
    while (!loaded.holder)
        WaitFrames(window, 1);
    WaitFrames(window, kFramesShown);
    bool isGone = false;
    const auto unloading = Scenes::Unloaded.Subscribe([&](const Scene& scene) { isGone |= scene.name == name; });
    Scenes::Unload(loaded);
    while (!isGone)
        WaitFrames(window, 1);
    // What the scene let go of is deleted later.
    WaitFrames(window, 2);
}

} // namespace

void MeasureSceneChanges(Stage& window, int changes)
{
    // The first round loads what stays: the QML types, the art and the caches.
    for (const char* name : kScenes)
        ChangeTo(window, name);
    const double start = ResidentMegabytes();
    double halfway = start;
    for (int change = 1; change <= changes; ++change) {
        ChangeTo(window, kScenes.at(static_cast<std::size_t>(change) % kScenes.size()));
        if (change == changes / 2)
            halfway = ResidentMegabytes();
    }
    const double end = ResidentMegabytes();
    std::printf("%-28s %.0f MB at the start, %.0f MB after %d, %.0f MB after %d changes\n", "memory over scene changes",
                start, halfway, changes / 2, end, changes);
}
