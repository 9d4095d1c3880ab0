/*
 * Checks reading and writing of FEN text from both ends. Refused strings must give their numbered
 * reason and leave the running game alone, while accepted ones must survive being written out and
 * read again. The remaining tests look at what a setup leaves behind: the order of the piece
 * lists, pieces represented by pawns, and independence from the game played before.
 */
#include "ChessCore/EngineTest.h"

namespace {

using FenText = EngineTest;

// Writes the pieces in list order without sorting, so a comparison of two results also checks the
// order.
std::string PieceList(const Pieces& pieces)
{
    std::string text;
    for (const Piece* piece : pieces)
        text.append(piece->Abbreviation()).append(piece->Square().Name()).append(" ");
    return text;
}

// The table goes through the fields one at a time. Messages are compared by their beginning, so an
// entry such as "1310: " fixes the number and leaves the wording open.
TEST_F(FenText, ABadOneIsRefusedWithItsReasonAndChangesNothing)
{
    const std::string kings = "4k3/8/8/8/4P3/8/8/4K3";
    const std::pair<std::string, const char*> cases[] = {
        {kings + " w - - 0 1 ", "1000: A FEN string must 1 to 6 fields separated by spaces\n e.g. rnbqkbnr/"},
        {kings + " x", "1200: FEN field 2: Active color.\nThe active color must be 'w' or 'b'"},
        {kings + " w KKx", "1300: FEN field 3: Castling availability.\nExpected character 'KQkq-'"},
        {kings + " w KK-", "1310: "},
        {kings + " w K-", "1320: "},
        {kings + " w - i3", "1400: FEN field 4: En passant target square coordonates.\n"},
        {kings + " w -  0", "1400: "},
        {kings + " w - -3", "1410: "},
        {kings + " w - e4", "1420: "},
        {kings + " b - e", "1420: "},
        {kings + " b - d3", "1430: FEN field 4: En passant target square coordonates.\nExpect a White Pawn on d4"},
        {"4k3/8/8/4P3/8/8/8/4K3 w - e6", "1430: "},
        {kings + " w - - 100", "1500: "},
        {kings + " w - - 1x", "1510: "},
        {kings + " w - - -1", "1520: "},
        {kings + " w - - 0 99999999999", "1600: "},
        {kings + " w - - 0 0", "1610: "},
        {kings + " w - - 0 201", "1610: "},
        {"4k3/8/8/8/3é4/8/8/4K3", "Unknow character in FEN string:é"},
        {"4k3/8/8/8/8/8/4K3", "1100: "},
        {kings + "/8", "1100: "},
        {"4k3/8/8/7/8/8/8/4K3", "1110: FEN field 1: Piece placement.\nExpect 8 squares on rank 5"},
        {"4k3/8/8/8p/8/8/8/4K3", "1110: "},
        {"8/8/8/8/8/8/8/4K3", "1120: FEN field 1: Piece placement.\nExpect exactly one king for Black"},
        {"4k3/8/8/8/8/8/8/3KK3", "1120: "},
        {"4k3/8/8/8/8/N7/PPPPPPPP/RNBQKBNR", "Unable to place the following pieces:  White Knight"},
    };
    // One move stands and one is taken back, so there is a game in progress that a refused FEN
    // could disturb.
    Play("e2e4 e7e5");
    Game::UndoMove();
    const std::string before = Snapshot() + Game::GameBackup();

    for (const auto& [fen, message] : cases) {
        EXPECT_THAT([fen = fen] { Game::New(fen); },
                    testing::ThrowsMessage<Fen::ValidationException>(testing::StartsWith(message)))
            << fen;
        // No setup happens between the cases, so damage done by one refused string would be
        // reported at that string.
        EXPECT_EQ(Snapshot() + Game::GameBackup(), before) << fen;
    }
}

// The castling field tells what can be played now, not which rights are held. After e8g8 the rook
// on f8 attacks f1, so White's K is dropped and Q stays. In the start position pieces stand in
// between, which gives "-".
TEST_F(FenText, IsWrittenWithTheCastlingThatIsPossibleNowAndSetsUpAgain)
{
    const struct {
        const char *fen, *played, *written;
    } cases[] = {
        {"", "", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1"},
        {"", "e2e4", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b - e3 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R", "", "r3k2r/8/8/8/8/8/8/R3K2R w - - 0 1"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b qkQK - +7 10", "", "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 7 10"},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 7 10", "e8g8", "r4rk1/8/8/8/8/8/8/R3K2R w Q - 8 11"},
        // The clock and the move number stay within what the reader takes.
        {"4k3/8/8/8/8/8/8/R3K3 w - - 99 150", "a1a2", "4k3/8/8/8/8/8/R7/4K3 b - - 99 150"},
        {"4k3/8/8/8/8/8/8/R3K3 b - - 3 200", "e8d8", "3k4/8/8/8/8/8/8/R3K3 w - - 4 200"},
    };
    // At the limits the counters stop: a clock of 99 would become 100 and a move number of 200
    // would become 201, both of which the reader refuses, so they are written as 99 and 200 again.
    for (const auto& c : cases) {
        Lab::SetUp(c.fen);
        Play(c.played);
        const std::string written = Fen::GetBoardPosition();
        EXPECT_EQ(written, c.written);
        EXPECT_NO_THROW(Game::New(written)) << written;
    }
}

TEST_F(FenText, PiecesAreListedFromTheLastPlacedToTheFirst)
{
    // The rook and king are on their start squares, the knight and one queen are not, and a pawn stands in for the
    // other.
    Lab::SetUp("k7/8/8/8/1Q1Q4/5N2/8/4K2R");
    // Read backwards, this is the order of placing: king and rook on their start squares, then the
    // queen on b4 and the knight, and last the queen on d4 that a pawn represents.
    EXPECT_EQ(PieceList(Game::PlayerWhite().Pieces), "Qd4 Nf3 Qb4 Rh1 Ke1 ");
    EXPECT_EQ(Board::GetSquare("d4")->Piece->IdentifierCode(), PieceIdentifierCodes::WhitePawn8);
    // White has 5 of its 16 pieces on the board, and the 11 others are listed as Black's captures.
    EXPECT_EQ(Game::PlayerBlack().CapturedEnemyPieces.Count(), 11);
}

// White's eight own pawns are on the second rank, so the one on a7 must be represented by another
// piece. It has to count as a pawn, not as material, and promote like one.
TEST_F(FenText, ANinthPawnIsAPawnInEveryWay)
{
    Lab::SetUp("7k/P7/8/8/8/8/PPPPPPPP/4K3");
    const Player& white = Game::PlayerWhite();
    const std::string before = Snapshot();
    EXPECT_EQ(std::pair(white.PawnCountInPlay(), white.MaterialCount()), std::pair(9, 0));

    Play("a7a8");
    EXPECT_EQ(Game::MoveHistory.Last()->Description(), "a7-a8:Q+");
    // Promotion moves one piece from the pawn count to the material count: 9 and 0 become 8 and 1.
    // Taking it back must restore both.
    EXPECT_EQ(std::pair(white.PawnCountInPlay(), white.MaterialCount()), std::pair(8, 1));
    Game::UndoMove();
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(FenText, GivesTheSameWhateverWasPlayedBefore)
{
    // The position is open to leftovers: d5 and e5 would allow en passant if an old target square
    // remained, and the second queen needs a pawn to represent it. Moves, list order and score are
    // compared along with the snapshot.
    const auto setUp = [] {
        Game::New("r3k3/8/8/3pP3/8/1QQ5/8/4K2R w Kq - 0 2");
        return Snapshot() + Lab::LegalMovesText() + PieceList(Game::PlayerWhite().Pieces) +
               PieceList(Game::PlayerWhite().CapturedEnemyPieces) + std::to_string(Game::PlayerWhite().Score());
    };
    Game::Reset();
    const std::string fresh = setUp();

    // The earlier games leave an en passant target, castled kings and a promotion, and armies with
    // far more knights and bishops than a normal set.
    const std::pair<const char*, const char*> gamesBefore[] = {
        {"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 2", ""},
        {"r3k3/P7/8/8/8/8/PPPPPPPP/4K2R w Kq", "e1g1 e8c8 a7a8"},
        {"nnnnknnn/8/8/8/8/8/BBBBBBBB/4K3", "a2g8"},
    };
    for (const auto& [fen, played] : gamesBefore) {
        Lab::SetUp(fen);
        Play(played);
        EXPECT_EQ(setUp(), fresh) << fen;
    }
}

} // namespace
