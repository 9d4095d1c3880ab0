#pragma once

#include "App/App.h"
#include "Foundation/Event.h"
#include "Support/RecordingHost.h"
#include "journeys/Puppet/Hand.h"

#include <QJsonObject>

#include <mutex>

/// The real app, obeying a test's commands. Frames pass only when it is told; between commands, Qt's event loop
/// serves sockets and real timers as it always does.
class Puppet {
public:
    Puppet();

    /// `setup` has the device's date, window size and so on.
    void Start(const Options& options, const QJsonObject& setup);

    /// The command's "result", with the "log", "defects" and "effects" since the answer before.
    QJsonObject Answer(const QJsonObject& command);

private:
    QJsonValue Do(const QJsonObject& command);
    QJsonValue Look(const QString& path, QPointF share);
    static void OpenOnlineMatch(const QString& matchId);
    /// The board of the game screen on top, next to the engine's game: whether it is at rest, where it differs, whom
    /// the pieces face, and the position, the legal moves, the pieces of the side to move and the selected piece's
    /// targets while no brain thinks. Null with no board.
    QJsonValue Board();
    /// The controls within reach, each with a name to tell it by and the point to tap it at, and the scenes loaded,
    /// the newest last.
    QJsonValue Controls();
    /// Where the window shows other than a fresh repaint of it: a few words, or nothing.
    QJsonValue StalePixels();
    void Resize(QPoint size);
    void RunFrame();
    void Note(QStringList& list, const QString& line);

    std::mutex notesMutex_;
    QStringList log_;
    QStringList defects_;
    QStringList warnings_; ///< and errors
    QStringList scenes_;
    Subscription logListener_;
    Subscription defectListener_;
    Subscription missingTextListener_;
    Subscription loadedListener_;
    Subscription unloadedListener_;

    RecordingHost host_;
    std::optional<App> app_;
    std::optional<Hand> hand_;
};
