/*
 * Looks for broken state by random play and random damage to text. Moves, undos, redos and reloads
 * are mixed and checked against recorded snapshots. Damaged FENs and backups must be refused with
 * a known exception or leave a board that is consistent. The shared helpers pick moves, edit text
 * and test each generated move by making and unmaking it.
 */
#include "ChessCore/AI/Search.h"
#include "ChessCore/EngineTest.h"

#include <random>

namespace {

constexpr std::array kStarts{
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/1P3pp1/2n5/3pP3/1b6/2N5/P4Pp1/R3K2R w KQkq d6 12 30",
    // Impossible in chess: back-rank pawns, too many of a kind, castling letters without rooks, kings in touch.
    "P3k2p/PPPP4/PPPPP3/8/8/3ppppp/4pppp/p3K2P w KQkq -",
    "qqqqkqqq/qq6/8/8/8/8/6QQ/QQQQKQQQ b",
    "8/2n5/8/3kK3/8/8/3R4/8",
};

class RandomPlay : public EngineTest {
protected:
    // The bound must not be zero, so callers check for an empty list or pass text that has
    // characters.
    int Below(std::size_t bound) { return static_cast<int>(random_() % bound); }

    // Returns false when the side to move has no legal move, so a caller can do something else or
    // stop early.
    bool MakeAnyMove()
    {
        Moves moves;
        Game::PlayerToPlay().GenerateLegalMoves(moves);
        if (moves.IsEmpty())
            return false;
        const Move& move = moves.Item(Below(moves.Count()));
        Game::MakeAMove(move.Name, *move.Piece, *move.To);
        return true;
    }

    // Makes one or two edits, each removing at most one character and inserting at most one, so an
    // edit can replace, insert, delete or change nothing. About one letter in twenty is an
    // arbitrary byte from outside the alphabet.
    std::string Mutated(std::string text, std::string_view alphabet)
    {
        for (int edits = 1 + Below(2); edits > 0; --edits) {
            const char letter = Below(20) == 0 ? static_cast<char>(Below(256)) : alphabet[Below(alphabet.size())];
            text.replace(Below(text.size()), Below(2), Below(4) == 0 ? 0 : 1, letter);
        }
        return text;
    }

private:
    // The fixed seed makes a failure repeatable, and each test begins the sequence afresh because
    // it gets its own fixture.
    std::mt19937 random_{2026};
};

/// The legality test looks ahead without making the move, so hold it against making it.
void ExpectEveryMoveUnmakes()
{
    const std::string before = Snapshot();
    Moves moves;
    // The lazy list also holds moves that leave the king attacked, which are needed to see both
    // answers of the test.
    Game::PlayerToPlay().GenerateLazyMoves(moves, MoveListNames::All);
    for (const Move& move : moves) {
        const bool foreseen = move.LeavesKingAttacked();
        const Move made = move.Piece->Move(move.Name, *move.To);
        EXPECT_EQ(made.IsInCheck, foreseen) << Lab::PathText(move) << " in " << before;
        // Each move was generated for the original position, so it has to be unmade before the
        // next one is tried.
        Move::Undo(made);
    }
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(RandomPlay, EveryWayBackToAPositionGivesTheSameBoardCountsAndKeys)
{
    for (int game = 0; game < 40; ++game) {
        Lab::SetUp(kStarts[game % kStarts.size()]);
        // The entry at index n is the snapshot after n moves, with the start at 0. Entries past
        // the current move are kept for redos.
        std::vector line{Snapshot()};
        for (int step = 0; step < 150; ++step) {
            const int action = Below(10);
            if (action < 5 && MakeAnyMove()) {
                // A new move replaces the old continuation. Made after going back to 3 moves, it
                // brings the count to 4: entries 0 to 3 stay and the new snapshot becomes entry 4.
                line.resize(Game::MoveHistory.Count());
                line.push_back(Snapshot());
                ExpectEveryMoveUnmakes();
            } else if (action < 7) {
                // Also reached when a move was drawn but none is legal.
                Game::UndoMove();
            } else if (action < 9) {
                Game::RedoMove();
            } else {
                const std::string backup = Game::GameBackup();
                Lab::SetUp("");
                ASSERT_TRUE(Game::LoadGameBackup(backup));
            }
            ASSERT_EQ(Snapshot(), line.at(Game::MoveHistory.Count())) << Game::GameBackup();
        }
    }
}

TEST_F(RandomPlay, AMutatedFenIsRefusedOrPlays)
{
    Search search;
    int accepted = 0;
    for (int attempt = 0; attempt < 3000; ++attempt) {
        try {
            Lab::SetUp(Mutated(kStarts[Below(kStarts.size())], "KQRBNPkqrbnp12345678/ -wbade"));
        } catch (const Fen::ValidationException&) {
            continue;
        }
        ++accepted;
        ExpectEveryMoveUnmakes();
        search.IterativeDeepeningSearch(Game::PlayerToPlay(), {.lastDepth = 1});
        ASSERT_TRUE(Board::IsConsistent());
    }
    // Guards against a run in which nearly everything is refused and the checks above prove
    // little.
    EXPECT_GT(accepted, 100);
}

TEST_F(RandomPlay, AMutatedBackupNeverCorruptsTheBoard)
{
    int restored = 0;
    for (const char* start : kStarts) {
        Lab::SetUp(start);
        for (int ply = 0; ply < 12; ++ply)
            MakeAnyMove();
        Game::UndoMove();
        const std::string backup = Game::GameBackup();

        for (int attempt = 0; attempt < 500; ++attempt) {
            Lab::SetUp("");
            try {
                // A load that returns false adds nothing to the count. The two exceptions below
                // are proper refusals, while another type would fail the test.
                restored += Game::LoadGameBackup(Mutated(backup, "abcdefgh0123456789-\"<>/"));
            } catch (const Fen::ValidationException&) {
            } catch (const Game::BackupException&) {
            }
            Game::EnablePondering = false;
            // Unmaking the replayed moves brings out damage that the final position alone might
            // hide.
            while (!Game::MoveHistory.IsEmpty())
                Game::UndoMove();
            ASSERT_TRUE(Board::IsConsistent());
        }
    }
    EXPECT_GT(restored, 100);
}

} // namespace
