/*
 * Answers questions about the one game that `Game` holds: its legal moves, the number of move
 * sequences from it and what a brain plays. `SetUp` starts that game, and the other queries work
 * on whatever position is then in play. `CountSequences` undoes the moves it makes, whereas
 * `Think` leaves the brain's move on the board.
 */
#include "lab/Queries.h"

#include "ChessCore/AI/Brain.h"
#include "ChessCore/Game.h"

#include <set>
#include <span>

namespace Lab {
namespace {

// Leaves out the knight name, so that a promotion step listed under two names counts once.
bool IsDistinct(const Move& move)
{
    return move.Name != MoveNames::PawnPromotionKnight;
}

/// One list for each ply still to go.
std::uint64_t CountSequences(const Player& player, std::span<Moves> lists)
{
    // Each ply has its own list, so the recursion cannot overwrite the one being walked here.
    Moves& moves = lists.front();
    moves.Clear();
    player.GenerateLegalMoves(moves);
    // The last ply is counted from its list, without making the moves.
    if (lists.size() == 1)
        return std::ranges::count_if(moves, IsDistinct);

    std::uint64_t sequences = 0;
    for (const Move& move : moves) {
        if (!IsDistinct(move))
            continue;
        const Move made = move.Piece->Move(move.Name, *move.To);
        sequences += CountSequences(player.OpposingPlayer(), lists.subspan(1));
        Move::Undo(made);
    }
    return sequences;
}

} // namespace

void SetUp(std::string_view fen)
{
    Game::New(fen);
    Game::PlayerWhite().Intellegence = PlayerIntellegenceNames::Human;
    Game::PlayerBlack().Intellegence = PlayerIntellegenceNames::Human;
}

std::string PathText(const Move& move)
{
    return move.From->Name() + move.To->Name();
}

std::string MoveText(const Move& move)
{
    std::string text = PathText(move);
    // Comes before the first captured piece only; a move without captures stays a bare path.
    char separator = ':';
    for (const Piece* piece : move.PiecesCaptured.value_or(Pieces()))
        text += std::exchange(separator, ',') + piece->Square().Name();
    return text;
}

std::string LegalMovesText()
{
    Moves moves;
    Game::PlayerToPlay().GenerateLegalMoves(moves);
    std::set<std::string> sorted;
    for (const Move& move : moves)
        sorted.insert(MoveText(move));

    std::string line;
    for (const std::string& text : sorted)
        line.append(line.empty() ? "" : " ").append(text);
    return line;
}

std::uint64_t Perft(int depth)
{
    std::vector<Moves> lists(depth);
    // Depth 0 counts the position itself, as `CountSequences` needs at least one list.
    return depth == 0 ? 1 : CountSequences(Game::PlayerToPlay(), lists);
}

std::optional<Thought> Think(int strength)
{
    Game::ChosenStrength = [strength] { return strength; };
    Game::SetupIA();

    Brain& brain = Game::PlayerToPlay().Brain();
    const int turnNo = Game::TurnNo;
    brain.StartThinking();
    brain.WaitUntilIdle();
    // An unchanged turn number means that the brain played nothing.
    if (Game::TurnNo == turnNo)
        return std::nullopt;
    return Thought{PathText(*Game::MoveHistory.Last()), brain.Search.SearchDepth,
                   brain.Search.PositionsSearchedThisTurn, brain.ThinkingTimeElpased()};
}

std::string ThoughtText(const std::optional<Thought>& thought)
{
    if (!thought)
        return "none";
    return thought->move + ' ' + std::to_string(thought->depth) + ' ' + std::to_string(thought->positions) + ' ' +
           std::to_string(thought->time.count());
}

} // namespace Lab
