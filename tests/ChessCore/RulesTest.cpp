/*
 * Covers the rules of this chess variant, in which a capture also clears the rank and file of the
 * captured piece. Positions are set up from FEN, moves are found or played by their path, and the
 * outcome is read as text, legality, key or draw claim. Several tests also undo what they played
 * and compare with the state before, since the search depends on exact undo.
 */
#include "ChessCore/EngineTest.h"

namespace {

using testing::HasSubstr;
using Rules = EngineTest;

TEST_F(Rules, SquaresAreFoundOnlyOnTheBoard)
{
    const Square* e4 = Board::GetSquare("e4");
    EXPECT_EQ(e4, Board::GetSquare(4, 3));
    // Ordinals run sixteen to a rank: e4 has file 4 and rank 3, counted from 0, so 3 x 16 + 4 =
    // 52. Ordinal 8 is therefore just past h1, and 128 is past the last rank.
    EXPECT_EQ(e4, Board::GetSquare(52));
    EXPECT_EQ(Board::GetSquare("a1")->Colour, Square::ColourNames::Black);
    EXPECT_EQ(Board::GetSquare("h1")->Colour, Square::ColourNames::White);
    EXPECT_EQ(Board::BlackKingSquare()->Name(), "e8");

    for (const int ordinal : {-1, 8, 128})
        EXPECT_EQ(Board::GetSquare(ordinal), nullptr) << ordinal;
    for (const char* label : {"", "e", "E4", "i1", "a0", "a9", "aA", "e44"})
        EXPECT_EQ(Board::GetSquare(label), nullptr) << label;
    // Without a check on the file, 0 x 16 + 16 would yield a2.
    EXPECT_EQ(Board::GetSquare(16, 0), nullptr);
}

// A move is written as its path, a colon and the squares it clears: the target first, then the
// rank, then the file. Pieces of both colours go, but a king of either colour on one of these
// lines limits the capture to its target. In the first case a1a5 costs White its own f5 bishop and
// a7 pawn.
TEST_F(Rules, ACaptureClearsTheCapturedPiecesRankAndFile)
{
    const struct {
        const char *what, *fen, *move, *placementAfter;
    } cases[] = {
        {"rank first, then file, of both colours", "7k/P7/8/npp2B2/8/8/8/R3K3", "a1a5:a5,b5,c5,f5,a7",
         "7k/8/8/R7/8/8/8/4K3"},
        {"a king on the rank spares the rest", "8/P7/8/npp1kB2/8/8/8/R3K3", "a1a5:a5", "8/P7/8/Rpp1kB2/8/8/8/4K3"},
        {"so does the own king on the file", "K6k/P7/8/npp2B2/8/8/8/R7", "a1a5:a5", "K6k/P7/8/Rpp2B2/8/8/8/8"},
        {"a king takes one piece", "7k/3p4/8/8/p2n4/4K3/8/8", "e3d4:d4", "7k/3p4/8/8/p2K4/8/8/8"},
        {"en passant clears the pawn's lines", "7k/3n4/b7/r2pP3/8/8/8/4K3 w - d6", "e5d6:d5,a5,d7",
         "7k/8/b2P4/8/8/8/8/4K3"},
        {"a promotion", "r2n4/4P2k/8/8/3B4/8/8/4K3", "e7d8:d8,a8,d4", "3Q4/7k/8/8/8/8/8/4K3"},
        {"a full cross", "3r3k/3r4/3p4/3p4/pppnPPPP/3P4/2NP4/K2R4", "c2d4:d4,a4,b4,c4,e4,f4,g4,h4,d1,d2,d3,d5,d6,d7,d8",
         "7k/8/8/8/3N4/8/8/K7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lab::SetUp(c.fen);
        const std::string before = Snapshot();
        // The first four characters are the path, and the rest is the expected list of cleared
        // squares.
        const std::string path(c.move, 4);
        EXPECT_EQ(Lab::MoveText(FindMove(path)), c.move);

        Play(path);
        // The comparison ends after the side to move. For en passant the lines are those of the
        // pawn on d5, not of the square d6, so the rook on a5 goes and the bishop on a6 stays.
        EXPECT_THAT(Fen::GetBoardPosition(), testing::StartsWith(c.placementAfter + std::string(" b")));
        Game::UndoMove();
        EXPECT_EQ(Snapshot(), before);
    }
}

// Legality depends on the board after the blast. In the first case b1b4 also removes the bishop on
// e4 and opens the e-file to the rook on e8. In the second the checking rook on e4 is itself
// removed, so the same move is legal.
TEST_F(Rules, WhatIsLegal)
{
    // The castling cases separate the letter, the rook and the attacks. A rook on d8 attacks d1,
    // which the king crosses, and forbids e1c1. A rook on b8 attacks b1, which just the white rook
    // crosses, and does not. A right lost by moving the rook stays lost when it returns.
    const struct {
        const char *what, *fen, *played, *path;
        bool isLegal;
    } cases[] = {
        {"a capture that blows up the king's shield", "k3r3/8/8/8/1p2B3/8/8/1R2K3", "", "b1b4", false},
        {"a capture that blows up the checking piece", "k7/8/8/8/1p2r3/8/8/1R2K3", "", "b1b4", true},
        {"a pinned piece that blows up its pinner", "k7/8/8/3pr3/8/4N3/8/4K3", "", "e3d5", true},
        {"taking a king", "4k3/8/8/8/8/8/8/K3R3", "", "e1e8", false},
        {"a double step over a piece", "4k3/8/8/8/8/4n3/4P3/4K3", "", "e2e4", false},
        {"a double step from the first rank", "4k3/8/8/8/8/8/8/P3K3", "", "a1a3", false},
        {"en passant at once", "", "e2e4 a7a6 e4e5 d7d5", "e5d6", true},
        {"en passant a move later", "", "e2e4 a7a6 e4e5 d7d5 h2h3 h7h6", "e5d6", false},
        {"en passant after two single steps", "", "e2e4 d7d6 e4e5 d6d5", "e5d6", false},
        {"en passant onto a piece", "3k4/8/3N4/3pP3/8/8/8/4K3 w - d6", "", "e5d6", false},
        {"castling", "4k3/8/8/8/8/8/8/R3K2R w KQ", "", "e1g1", true},
        {"castling without the letter", "4k3/8/8/8/8/8/8/R3K2R w Q", "", "e1g1", false},
        {"castling without the rook", "4k3/8/8/8/8/8/8/R3K2N w KQ", "", "e1g1", false},
        {"castling after the rook came back", "4k3/8/8/8/8/8/8/R3K2R w KQ", "h1h2 e8e7 h2h1 e7e8", "e1g1", false},
        {"castling out of check", "k3r3/8/8/8/8/8/8/R3K2R w KQ", "", "e1g1", false},
        {"castling through an attacked square", "3rk3/8/8/8/8/8/8/R3K2R w KQ", "", "e1c1", false},
        {"castling while only the rook's way is attacked", "1r2k3/8/8/8/8/8/8/R3K2R w KQ", "", "e1c1", true},
        {"castling with the rook's way blocked", "4k3/8/8/8/8/8/8/RN2K2R w KQ", "", "e1c1", false},
    };
    for (const auto& c : cases) {
        Lab::SetUp(c.fen);
        Play(c.played);
        EXPECT_EQ(Lab::LegalMovesText().find(c.path) != std::string::npos, c.isLegal) << c.what;
    }
}

// The second set of three repeats the paths of the first under the knight's name. Anyone who
// counts or compares moves by path must expect these duplicates.
TEST_F(Rules, APromotionIsListedUnderTwoNamesAndAlwaysMakesAQueen)
{
    Lab::SetUp("3n1n2/4P3/8/8/8/8/k7/7K");
    Piece& pawn = *Board::GetSquare("e7")->Piece;
    Moves moves;
    pawn.GenerateLazyMoves(moves, MoveListNames::CapturesPromotions);
    ASSERT_EQ(Paths(moves), "e7f8 e7d8 e7e8 e7f8 e7d8 e7e8");
    EXPECT_EQ(moves.Item(2).Name, MoveNames::PawnPromotionQueen);
    EXPECT_EQ(moves.Item(5).Name, MoveNames::PawnPromotionKnight);
    // An unpromoted pawn cannot be demoted, nor can a pawn become a king. Both refusals must leave
    // the piece usable, as it is promoted below.
    EXPECT_THROW(pawn.Demote(), std::logic_error);
    EXPECT_THROW(pawn.Promote(PieceNames::King), std::logic_error);

    Game::MakeAMove(MoveNames::PawnPromotionKnight, pawn, *Board::GetSquare("e8"));
    // The reference is still valid because promotion changes the piece in place.
    EXPECT_EQ(pawn.Name(), PieceNames::Queen);
}

// Published counts for ordinary chess do not apply: from the start position they give 197'281 at
// depth 4, against 197'244 here. The other two positions bring in castling, en passant, promotion
// and pawns on the back ranks.
TEST_F(Rules, MoveSequencesAreCountedExactly)
{
    EXPECT_EQ(Lab::Perft(4), 197'244);
    Lab::SetUp("r3k2r/1P3pp1/2n5/3pP3/1b6/2N5/P4Pp1/R3K2R w KQkq d6");
    EXPECT_EQ(Lab::Perft(3), 21'010);
    Lab::SetUp("P3k2q/1PP3pp/8/8/8/8/QQ4p1/p3K2R w KQkq");
    EXPECT_EQ(Lab::Perft(3), 16'240);
}

// The key belongs to the individual pieces. Going out and back restores it, but when the knights
// from b1 and g1 have swapped squares it differs, although the FEN placement is the same.
TEST_F(Rules, KeysTellPiecesApartAndIgnoreTheWayThere)
{
    const std::uint64_t start = Board::HashCodeA();
    Play("g1f3 g8f6 f3g1 f6g8");
    EXPECT_EQ(Board::HashCodeA(), start);

    Play("b1c3 g8f6 c3e4 f6g8 e4g5 g8f6 g5h3 f6g8 g1f3 g8f6 h3g1 f6g8 f3d4 g8f6 d4b5 f6g8 b5c3 g8f6 c3b1 f6g8");
    EXPECT_THAT(Fen::GetBoardPosition(), HasSubstr("PPPPPPPP/RNBQKBNR"));
    EXPECT_NE(Board::HashCodeA(), start) << "the knights have changed places";
}

// Besides the notation, the text carries the result: # with 0-1 for mate, and 1/2-1/2 for
// stalemate or when a quiet move raises the clock from 99 to 100.
TEST_F(Rules, MovesDescribeThemselves)
{
    const struct {
        const char *fen, *played, *description;
    } cases[] = {
        {"", "e2e4", "e2-e4"},
        {"", "e2e4 b8c6 f1b5 a7a6 b5c6", "Bb5xNc6"},
        {"", "e2e4 a7a6 e4e5 d7d5 e5d6", "e5xd6"},
        {"", "f2f3 e7e5 g2g4 d8h4", "Qd8-h4# 0-1"},
        {"7k/4P3/8/8/8/8/8/K7", "e7e8", "e7-e8:Q+"},
        {"r3k3/8/8/8/8/8/8/4K2R w Kq", "e1g1 e8c8", "O-O-O"},
        {"7k/8/5Q2/8/8/8/8/K7", "f6f7", "Qf6-f7 1/2-1/2"},
        {"7k/8/8/8/8/8/8/KR6 w - - 99", "b1b2", "Rb1-b2 1/2-1/2"},
    };
    for (const auto& c : cases) {
        Lab::SetUp(c.fen);
        Play(c.played);
        EXPECT_EQ(Game::MoveHistory.Last()->Description(), c.description);
    }
}

// One bishop or knight on the whole board is still a draw. A single pawn, a bishop on each side or
// two knights are not.
TEST_F(Rules, MaterialIsInsufficientOnlyWithALoneMinorPieceAtMost)
{
    const std::pair<const char*, bool> cases[] = {
        {"k7/8/8/8/8/8/8/K7", true},   {"kn6/8/8/8/8/8/8/K7", true},   {"k7/8/8/8/8/8/8/KB6", true},
        {"k7/8/8/8/8/8/P7/K7", false}, {"kb6/8/8/8/8/8/8/KB6", false}, {"k7/8/8/8/8/8/8/KNN5", false},
    };
    for (const auto& [fen, isDraw] : cases) {
        Lab::SetUp(fen);
        EXPECT_EQ(Player::CanClaimInsufficientMaterialDraw(), isDraw) << fen;
    }
}

// The FEN brings 99 plies. The quiet b1b2 makes 100 and allows the claim, while a2a3 and the
// capture on b5 start the count again, and with no move played it stays one short.
TEST_F(Rules, FiftyMovesCountFromTheFenUntilACaptureOrPawnMove)
{
    for (const auto& [path, isDraw] : {std::pair{"", false}, {"b1b2", true}, {"a2a3", false}, {"b1b5", false}}) {
        Lab::SetUp("7k/8/8/1p6/8/8/P7/KR6 w - - 99");
        Play(path);
        EXPECT_EQ(Player::CanClaimFiftyMoveDraw(), isDraw) << path;
    }
}

TEST_F(Rules, ARepetitionIsClaimedAtThePositionsFourthOccurrence)
{
    // Black moves first, as White has just played e2e4, and the trailing blank lets the sequence
    // be joined to itself.
    const std::string thereAndBack = "g8f6 g1f3 f6g8 f3g1 ";
    Play("e2e4 " + thereAndBack + thereAndBack);
    const std::uint64_t key = Board::HashCodeA();
    // The position after e2e4 has now occurred three times, that is, twice before. This satisfies
    // a claim with the argument 2 but does not yet set the flag on the move.
    EXPECT_TRUE(Player::CanClaimMoveRepetitionDraw(2));
    EXPECT_FALSE(Game::MoveHistory.Last()->IsThreeMoveRepetition);

    Play(thereAndBack);
    EXPECT_TRUE(Game::MoveHistory.Last()->IsThreeMoveRepetition);
    // The fourth occurrence gets a key of its own although the board looks the same, so a table
    // looked up by key keeps it apart from the earlier ones. Undoing four plies must bring the old
    // key back.
    EXPECT_NE(Board::HashCodeA(), key);

    for (int ply = 0; ply < 4; ++ply)
        Game::UndoMove();
    EXPECT_EQ(Board::HashCodeA(), key);
}

} // namespace
