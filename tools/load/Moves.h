#pragma once

#include "load/Tally.h"

#include <QUrl>

#include <functional>
#include <optional>

namespace Load {

struct MovesPlan {
    QUrl server;
    int players = 0;
    int seconds = 0;
    int rate = 0; ///< 0 is flat out
    int threads = 1;
    std::optional<qint64> serverPid;
    std::function<bool()> serverRunning;
};

struct MovesReport {
    Figures figures;
    std::optional<double> peakMegabytes; ///< of the server while the pairs played
};

/// Signs the players up, starts their matches, measures for the plan's seconds once all play, and then waits for the
/// moves on their way. Progress and troubles go to standard error. Throws a LoadError.
MovesReport PlayMoves(const MovesPlan& plan);

} // namespace Load
