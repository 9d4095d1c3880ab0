/*
 * Plays one endless match between two links and records when each move was sent, acknowledged and
 * heard. Create stores the match and then has both sides listen; from there the listeners drive
 * the game. An event goes through Hear to Look, which notes the opponent's move as heard and
 * queues the answer with the pacer, and Move and Write send it. The records, the counters and the
 * moving flag live in the Arena and are shared with other games, so a game refers to its move by
 * index.
 */
#include "load/PairGame.h"

#include "Wire/Tree.h"

#include <nlohmann/json.hpp>

#include <QTimer>

#include <array>
#include <string_view>

namespace Load {
namespace {

// Knights out and back, so that every position is a legal one.
constexpr std::array<std::string_view, 4> kMoves{"g1 f3", "g8 f6", "f3 g1", "f6 g8"};
constexpr int kKnight = 2;
constexpr int kJoined = 2;
constexpr auto kRetryAfter = std::chrono::milliseconds(100);
constexpr std::string_view kTag = "move";
constexpr std::string_view kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

// The colour is the side to move after this ply, not the one that made it. Ply 0 is White's g1 f3
// with colour 1, ply 1 is Black's g8 f6 with colour 0, and ply 4 starts the cycle again.
Dictionary MovePack(int ply)
{
    return {{"move", kMoves[static_cast<std::size_t>(ply) % kMoves.size()]},
            {"offerDraw", false},
            {"color", 1 - ply % 2},
            {"pieceName", kKnight},
            {"message", -1},
            {"result", 0},
            {"timestamp", ServerTimestamp()}};
}

Dictionary PlayerMap(const Player& player)
{
    return {{"userId", ""},    {"userAuthId", player.uid},
            {"userToken", ""}, {"name", player.name},
            {"numWin", 0},     {"numLose", 0},
            {"numGames", 0},   {"avatarColor", player.number % 8},
            {"levelXP", 0}};
}

int SideToMove(const Dictionary& move)
{
    const auto colour = move.is_object() ? move.find("color") : move.end();
    return colour != move.end() && colour->is_number_integer() ? colour->get<int>() : -1;
}

} // namespace

// Black's uid is part of the match path, so Black must be signed up before the game is
// constructed. movePath_ is built from matchPath_ and has to stay declared after it.
PairGame::PairGame(Player& white, Player& black, Arena& arena, const std::string& matchId)
    : arena_(arena), white_{white, 0, {}}, black_{black, 1, {}},
      matchPath_(Path::Parse("multiplayer/private").Child(black.uid).Child(matchId)),
      movePath_(matchPath_.Child("currentMove"))
{}

Dictionary PairGame::MatchMap() const
{
    return {{"state", kJoined},
            {"orgFEN", kStart},
            {"whiteInfo", PlayerMap(white_.player)},
            {"blackInfo", PlayerMap(black_.player)},
            {"currentMove", MovePack(0)}};
}

void PairGame::Create()
{
    Connection& link = *white_.player.link;
    link.Send({{"op", "db.set"}, {"path", matchPath_.ToString()}, {"value", MatchMap()}, {"write", link.WriteId()}},
              [this](const Dictionary& answer) {
                  if (!IsOk(answer)) {
                      arena_.complain("creating a match: " + Refusal(answer));
                      // A pair that failed counts as ready as well, or a wait for all pairs would
                      // not end.
                      ++arena_.progress.ready;
                      return;
                  }
                  Listen(white_);
                  Listen(black_);
              });
}

void PairGame::Listen(Side& side)
{
    Connection& link = *side.player.link;
    // The handler is in place before the request goes out, so that an event close behind the
    // answer finds it. It keeps this and side, so the game must outlive the link's callbacks.
    link.OnEvents(std::string(kTag), [this, &side](const Dictionary& event) { Hear(side, event); });
    link.Send({{"op", "db.listen"}, {"path", movePath_.ToString()}, {"tag", kTag}},
              [this, &side](const Dictionary& answer) {
                  if (++listening_ == 2)
                      ++arena_.progress.ready;
                  if (!IsOk(answer)) {
                      arena_.complain("listening: " + Refusal(answer));
                      return;
                  }
                  // The answer carries the move as it stands, and Look acts on it at once. That is
                  // how Black comes to answer the opening ply without an event.
                  side.heard = answer.value("value", Dictionary());
                  Look(side);
              });
}

void PairGame::Hear(Side& side, const Dictionary& event)
{
    if (event.value("event", "") != "data") {
        arena_.complain("listening: " + event.dump());
        return;
    }
    try {
        const Path at = Path::Parse(event.at("path").get<std::string>());
        Tree::Put(side.heard, movePath_.Below(at), event.at("value"));
    } catch (const std::exception& fault) {
        arena_.complain(std::string("an event out of place: ") + fault.what());
        return;
    }
    Look(side);
}

// Only a change of the side to move matters: an update may come as several events.
void PairGame::Look(Side& side)
{
    const int colour = SideToMove(side.heard);
    // The new colour is stored even when the method returns here. After Black has moved on colour
    // 1, further events with colour 1 change nothing; Black moves again only once it has seen
    // another colour and then 1.
    if (colour == std::exchange(side.lastColour, colour) || colour != side.colour)
        return;
    // inFlight_ is empty when Black answers the opening ply, so that ply is not timed. A move of
    // the side's own is left for the opponent's listener to mark.
    if (inFlight_ && inFlight_->mover != side.colour) {
        arena_.moves[inFlight_->record].heard = Clock::now();
        Settle(std::exchange(inFlight_, std::nullopt)->record);
    }
    arena_.pacer.Enqueue([this, &side] { Move(side); });
}

void PairGame::Move(Side& side)
{
    if (!arena_.moving)
        return;
    const std::size_t record = arena_.moves.size();
    // Set once, before the first write; a retry keeps it, so the latency includes refusals and the
    // pauses after them.
    arena_.moves.emplace_back().sent = Clock::now();
    ++arena_.progress.outstanding;
    inFlight_ = InFlight{record, side.colour};
    Write(side, record, MovePack(plies_++));
}

void PairGame::Write(Side& side, std::size_t record, const Dictionary& pack)
{
    Connection& link = *side.player.link;
    link.Send({{"op", "db.update"}, {"path", movePath_.ToString()}, {"value", pack}, {"write", link.WriteId()}},
              [this, &side, record, pack](const Dictionary& answer) {
                  MoveRecord& move = arena_.moves[record];
                  if (IsOk(answer)) {
                      move.acknowledged = Clock::now();
                      Settle(record);
                      return;
                  }
                  ++move.refusals;
                  arena_.complain("moving: " + Refusal(answer));
                  if (!arena_.moving) {
                      move.abandoned = true;
                      inFlight_.reset();
                      Settle(record);
                      return;
                  }
                  // The same pack goes out again under a new write id. With the arena's context as
                  // receiver, the timer is dropped if that object goes first.
                  QTimer::singleShot(kRetryAfter, &arena_.context,
                                     [this, &side, record, pack] { Write(side, record, pack); });
              });
}

void PairGame::Settle(std::size_t record)
{
    // Runs after the acknowledgement and after the hearing, which may come in either order. The
    // first of them finds the other still unset and leaves the count alone; the second lowers it.
    const MoveRecord& move = arena_.moves[record];
    if (move.abandoned || (move.acknowledged && move.heard))
        --arena_.progress.outstanding;
}

} // namespace Load
