#pragma once

#include "Wire/Path.h"
#include "load/Pacer.h"
#include "load/Player.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

namespace Load {

/// What the games of one thread share.
struct Arena {
    Pacer& pacer;
    std::vector<MoveRecord>& moves;
    Progress& progress;
    QObject& context; ///< for timers
    std::function<void(const std::string& trouble)> complain;
    bool moving = true;
};

/// Two players at one private match. White makes it with the first move; then each answers the other's move as soon
/// as its listener hears it, and the time from the write to the opponent's hearing is the move's latency.
class PairGame {
public:
    PairGame(Player& white, Player& black, Arena& arena, const std::string& matchId);
    PairGame(const PairGame&) = delete;
    PairGame& operator=(const PairGame&) = delete;

    void Create();

private:
    struct Side {
        Player& player;
        int colour;          ///< 0 White, 1 Black
        Dictionary heard;    ///< the current move as its listener has it
        int lastColour = -1; ///< the side to move when it last looked
    };
    struct InFlight {
        std::size_t record;
        int mover;
    };

    Dictionary MatchMap() const;
    void Listen(Side& side);
    void Hear(Side& side, const Dictionary& event);
    void Look(Side& side);
    void Move(Side& side);
    void Write(Side& side, std::size_t record, const Dictionary& pack);
    void Settle(std::size_t record);

    Arena& arena_;
    Side white_;
    Side black_;
    Path matchPath_;
    Path movePath_;
    int plies_ = 1;
    std::optional<InFlight> inFlight_;
    int listening_ = 0;
};

} // namespace Load
