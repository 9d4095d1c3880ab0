/*
 * Treats the hash tables, killer moves and history as one memory with a shared life cycle.
 * Initialise must come first, and it ends by clearing everything. Before a thought, analyse mode
 * wipes the lot, while ordinary play keeps the pawn and check tables and drops HashTable's entries
 * only when a repetition claim is near.
 */
#include "ChessCore/AI/SearchTables.h"

#include "ChessCore/AI/HashTable.h"
#include "ChessCore/AI/HashTableCheck.h"
#include "ChessCore/AI/HashTablePawn.h"
#include "ChessCore/AI/HistoryHeuristic.h"
#include "ChessCore/AI/KillerMoves.h"
#include "ChessCore/Game.h"

namespace SearchTables {

void Initialise()
{
    HashTable::Initialise();
    HashTablePawn::Initialise();
    HashTableCheck::Initialise();
    Clear();
}

void Clear()
{
    HashTable::Clear();
    HashTablePawn::Clear();
    HashTableCheck::Clear();
    KillerMoves::Clear();
    HistoryHeuristic::Clear();
}

void PrepareForThought()
{
    if (Game::IsInAnalyseMode) {
        Clear();
        return;
    }
    // Stored scores don't know that the next repetition now counts.
    if (Player::CanClaimMoveRepetitionDraw(2))
        HashTable::Clear();
    HashTable::ResetStats();
    HashTablePawn::ResetStats();
    HashTableCheck::ResetStats();
    HistoryHeuristic::Clear();
}

} // namespace SearchTables
