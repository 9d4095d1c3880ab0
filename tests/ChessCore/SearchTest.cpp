/*
 * Runs whole searches and checks their result, their size and their limits. Most tests set up a
 * position, choose the switches, search to a given depth and read the score, the position count
 * and the principal variation. Exact counts make even a small change in pruning or move order
 * visible.
 */
#include "ChessCore/AI/Search.h"
#include "ChessCore/EngineTest.h"

namespace {

using namespace std::chrono_literals;

constexpr std::string_view kMiddleGame = "1k1r3r/1bq3R1/p3pn1p/1p6/3N4/P1N1P2P/1PB1QPP1/3R2K1 b - - 0 22";

class Searching : public EngineTest {
protected:
    int SearchTo(int depth) { return search.IterativeDeepeningSearch(Game::PlayerToPlay(), {.lastDepth = depth}); }
    // Gives the first move of the line, as its path is four characters long; an empty line gives
    // an empty string.
    std::string BestMove() const { return Paths(search.PrincipalVariation()).substr(0, 4); }

    Search search;
};

void WithoutTable()
{
    // The preset comes first because it sets the switches, and the table is turned off afterwards.
    Game::SetupProIA();
    Game::EnableTranspositionTable = false;
}

void WithUnusedSwitches()
{
    WithoutTable();
    Game::EnableAspiration = Game::EnableReductionFutilityMargin = true;
}

// Walks the analysis tree depth first, each move before its replies. A move without recorded
// replies has a null list, which ends the descent.
std::string AllComments(const Moves& moves)
{
    std::string text;
    for (const Move& move : moves)
        text.append(move.DebugComment()).append(move.Moves() ? AllComments(*move.Moves()) : "");
    return text;
}

// A change that alters these numbers has changed how the computer plays.
TEST_F(Searching, VisitsAKnownNumberOfPositions)
{
    // The lines can be longer than the depth: at depth 5 two of them show seven plies, since the
    // search goes on beyond its nominal depth.
    const struct {
        void (*setSwitches)();
        int depth, score, positions;
        const char* line;
    } cases[] = {
        {Game::SetupBeginnerIA, 3, 2246, 5018, "c7g7 d4c6 b7c6"},
        {Game::SetupStarterIA, 3, -475, 5998, "d8d4 g7c7 b8c7"},
        {WithoutTable, 5, 2245, 83'459, "c7g7 c2g6 d8d4 e3d4 h8c8 c3d5 b7d5"},
        {WithUnusedSwitches, 5, 2245, 35'583, "c7g7 c2g6 d8d4 e3d4 h8c8"},
        {Game::SetupValtorIA, 5, 2245, 23'362, "c7g7 c2g6 d8d4 e3d4 h8c8 c3d5 e6d5"},
    };
    for (const auto& c : cases) {
        Lab::SetUp(kMiddleGame);
        // Has to follow the setup, because starting a game applies the switches of the chosen
        // strength.
        c.setSwitches();
        const std::string before = Snapshot();
        EXPECT_EQ(SearchTo(c.depth), c.score);
        EXPECT_EQ(search.PositionsSearchedThisTurn, c.positions);
        EXPECT_EQ(Paths(search.PrincipalVariation()), c.line);
        // The search makes and unmakes moves on the one shared board, so it must leave the board
        // as it found it.
        EXPECT_EQ(Snapshot(), before);
    }
}

TEST_F(Searching, EveryStrengthFindsAMateByMultiCaptureAndStopsThere)
{
    for (int strength = 0; strength < Game::StrengthCount; ++strength) {
        // The strength is captured by value, as the function stays stored in Game after the loop
        // variable is gone.
        Game::ChosenStrength = [=] { return strength; };
        // Taking the pawn on d4 also removes White's own pawn on d8, which is in the rook's way.
        Lab::SetUp("R2P3k/6pp/8/8/3p4/2P5/8/1K6");
        EXPECT_GT(SearchTo(Search::MaxSearchDepth), 99'999);
        EXPECT_EQ(BestMove(), "c3d4");
        // The greatest depth is allowed, but the mate is found in the first iteration and no other
        // may follow.
        EXPECT_EQ(search.SearchDepth, 1);
    }
}

TEST_F(Searching, TheFirstIterationEndsHoweverLateItIs)
{
    // The 1 ms allowance had run out long before the call. The search must still finish depth 1,
    // so that there is a move to play when it throws.
    const Search::Limits overdue{.start = Search::Clock::now() - 1h, .maximumSearchTimeAllowed = 1ms};
    EXPECT_THROW(search.IterativeDeepeningSearch(Game::PlayerToPlay(), overdue), ForceImmediateMoveException);
    EXPECT_EQ(search.LastPrincipalVariation.Count(), 1);
    EXPECT_FALSE(search.PrincipalVariation().IsEmpty());
}

// With one move for the side to move at each ply the tree hardly branches, so the greatest depth
// is reached quickly and the ply-indexed storage is used up to its end.
TEST_F(Searching, TheGreatestDepthStaysWithinEveryTable)
{
    // Only the kings can move, each between two squares.
    Lab::SetUp("k2b4/p1pPp3/P1P1P3/8/8/3p1p1p/3PpP1P/4B2K");
    WithUnusedSwitches();
    SearchTo(Search::MaxSearchDepth);
    EXPECT_EQ(search.SearchDepth, Search::MaxSearchDepth);
}

TEST_F(Searching, AnalysisRecordsACommentedTreeWithoutChangingTheSearch)
{
    Lab::SetUp(kMiddleGame);
    WithUnusedSwitches();
    const int score = SearchTo(4);
    const std::int64_t positions = search.PositionsSearchedThisTurn;
    EXPECT_TRUE(Game::MoveAnalysis.IsEmpty());

    // The position is set up again so that both searches start from the same state, which makes
    // their counts comparable.
    Lab::SetUp(kMiddleGame);
    WithUnusedSwitches();
    Game::CaptureMoveAnalysisData = true;
    EXPECT_EQ(SearchTo(4), score);
    EXPECT_EQ(search.PositionsSearchedThisTurn, positions);

    // The best score among the root moves in the analysis must be the score that the search
    // returned.
    EXPECT_EQ(std::ranges::max(Game::MoveAnalysis, {}, &Move::Score).Score, score);
    const std::string comments = AllComments(Game::MoveAnalysis);
    // Each tag has to occur somewhere in the tree, so the chosen position and depth must reach the
    // branches that write them.
    for (const char* tag : {"O-SEE:", "O-KILLA:", "O-HIST:", "O-SV:", "*PV* ", "-F- ", "-PVS-WIN- ", "(CUT) ", "(ALL) ",
                            "(Q:PAT-CUT) ", "(Q:CUT) ", "E-CHK ", "R-FUT3 ", "R-MARG5 "})
        EXPECT_NE(comments.find(tag), std::string::npos) << tag;
}

} // namespace
