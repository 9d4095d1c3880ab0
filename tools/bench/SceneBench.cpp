#include "SceneBench.h"

#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

/// Screens that open without a level or a match chosen first.
constexpr std::array kScenes{"ComputerGameplayScene", "LocalGameplayScene", "BoardEditorScene", "LevelsScene",
                             "ChallengeScene",        "LevelsBasicScene",   "OnlineMenuScene"};
constexpr std::chrono::milliseconds kShown(150);
constexpr std::chrono::milliseconds kPoll(16);

/// The memory resident now, not the peak: a leak shows as growth.
double ResidentMegabytes()
{
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// Lets the game run, frames and all, until `isDone`: a screen at rest draws no frames to wait for.
void RunUntil(const std::function<bool()>& isDone)
{
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout(&loop, [&] {
        if (isDone())
            loop.quit();
    });
    poll.start(kPoll);
    loop.exec();
}

void RunFor(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    RunUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

/// Opens the scene, shows it a moment and closes it, waiting until it has gone.
void ChangeTo(const char* name)
{
    if (PlayerInfoController::Controller)
        PlayerInfoController::Controller->SetComputerMatch(nullptr);
    Scene loaded;
    const auto loading = Scenes::Loaded.Subscribe([&](const Scene& scene) { loaded = scene; });
    Scenes::Load(name);
    RunUntil([&] { return !loaded.holder.isNull(); });
    RunFor(kShown);
    bool isGone = false;
    const auto unloading = Scenes::Unloaded.Subscribe([&](const Scene& scene) { isGone |= scene.name == name; });
    Scenes::Unload(loaded);
    RunUntil([&] { return isGone; });
    // What the scene let go of is deleted later.
    RunFor(kPoll * 3);
}

} // namespace

void MeasureSceneChanges(int changes)
{
    // A player who has read the editor's tutorial: its alert, unread over every opening, would pile up.
    PlayerInfoController::Controller->RemoveFirstTimeEditor();
    // The first round loads what stays: the QML types, the art and the caches.
    for (const char* name : kScenes)
        ChangeTo(name);
    const double start = ResidentMegabytes();
    double halfway = start;
    for (int change = 1; change <= changes; ++change) {
        ChangeTo(kScenes.at(static_cast<std::size_t>(change) % kScenes.size()));
        if (change == changes / 2)
            halfway = ResidentMegabytes();
    }
    const double end = ResidentMegabytes();
    std::printf("%-28s %.0f MB at the start, %.0f MB after %d, %.0f MB after %d changes\n", "memory over scene changes",
                start, halfway, changes / 2, end, changes);
}
