/*
 * Keeps up to two different moves for each ply, the one with the higher Score first, and ranks
 * each new move against them.
 */
#include "ChessCore/AI/KillerMoves.h"

#include "ChessCore/GameSettings.h"

#include <utility>

namespace KillerMoves {
namespace {

struct Killers {
    std::optional<Move> primary;
    std::optional<Move> secondary;
};

constexpr int kLowestPly = -32;
std::array<Killers, 64> killersByPly;

Killers* At(int ply)
{
    // Ply -32 maps to index 0 and ply 31 to index 63.
    const int index = ply - kLowestPly;
    return index >= 0 && index < std::ssize(killersByPly) ? &killersByPly[index] : nullptr;
}

} // namespace

void Clear()
{
    killersByPly.fill({});
}

const Move* RetrieveA(int ply)
{
    const Killers* killers = At(ply);
    return killers && killers->primary ? &*killers->primary : nullptr;
}

const Move* RetrieveB(int ply)
{
    const Killers* killers = At(ply);
    return killers && killers->secondary ? &*killers->secondary : nullptr;
}

void RecordPossibleKillerMove(int ply, const Move& moveMade)
{
    if (!GameSettings::EnableKillerMoves || !At(ply))
        return;
    auto& [a, b] = *At(ply);

    if (!a || Move::MovesMatch(&moveMade, &*a)) {
        if (!a || moveMade.Score > a->Score)
            a = moveMade;
    } else if (moveMade.Score > a->Score && !Move::MovesMatch(&moveMade, RetrieveB(ply))) {
        // With killers scored 50 and 30, a new move of 60 leaves 60 and 50.
        b = std::exchange(a, moveMade);
    } else {
        if (!b || moveMade.Score > b->Score)
            b = moveMade;
        // Happens when the second killer comes back with a score above the first: it is updated in
        // place and moves up, so no move fills both slots.
        if (b->Score > a->Score)
            std::swap(a, b);
    }
}

} // namespace KillerMoves
