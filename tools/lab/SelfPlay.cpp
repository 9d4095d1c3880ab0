#include "lab/SelfPlay.h"

#include "ChessCore/AI/HashTable.h"
#include "ChessCore/Game.h"
#include "lab/Queries.h"

#include <ostream>
#include <random>

namespace Lab {
namespace {

constexpr int kOpeningPlies = 2;
constexpr int kLongestGame = 300;

/// The search is deterministic enough to play the same game again otherwise.
void PlayRandomOpening(unsigned seed)
{
    std::mt19937 random(seed);
    for (int ply = 0; ply < kOpeningPlies; ++ply) {
        Moves moves;
        Game::PlayerToPlay().GenerateLegalMoves(moves);
        const Move& move = moves.Item(static_cast<int>(random() % moves.Count()));
        Game::MakeAMove(move.Name, *move.Piece, *move.To);
    }
}

bool IsOver()
{
    return !Game::PlayerToPlay().CanMove() || Player::CanClaimFiftyMoveDraw() ||
           Player::CanClaimInsufficientMaterialDraw() || Game::TurnNo >= kLongestGame;
}

/// Gives the winner, if there is one.
std::optional<PlayerColourNames> PlayOut(int strength, PlayerColourNames challenger)
{
    while (!IsOver()) {
        // The brains share the table, and the weaker one's scores would mislead the stronger.
        HashTable::Clear();
        Think(Game::PlayerToPlay().Colour == challenger ? strength : 0);
    }
    if (!Game::PlayerToPlay().IsInCheckMate())
        return std::nullopt;
    return Opposite(Game::PlayerToPlay().Colour);
}

} // namespace

void SelfPlay(int strength, int games, std::ostream& out)
{
    int won = 0;
    int lost = 0;
    for (int game = 0; game < games; ++game) {
        const PlayerColourNames challenger = game % 2 == 0 ? PlayerColourNames::White : PlayerColourNames::Black;
        SetUp("");
        PlayRandomOpening(game / 2);
        const auto winner = PlayOut(strength, challenger);
        won += winner == challenger;
        lost += winner == Opposite(challenger);
        out << "after game " << game + 1 << " (" << Game::TurnNo << " plies): " << won << " won, "
            << game + 1 - won - lost << " drawn, " << lost << " lost" << std::endl;
    }
}

} // namespace Lab
