/*
 * Checks that each lesson step lets the learner make the intended moves and no others. A helper
 * loads a step's position, generates the legal moves and keeps those whose two squares pass the
 * manager's filter. The tests compare that list with a fixed one or with all moves of one piece.
 * The position lives in Game's static state, so checks made after the helper see the step it
 * loaded last.
 */
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "Learn/ChessBasics/ChessBasicsGameManager.h"
#include "Learn/Tutorial/TutorialGameManager.h"
#include "Support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

/// White's legal moves in a lesson position whose start and end both pass the lesson's filter, as "e2 e4".
QStringList MovesLetThrough(TutoGameManager& manager, int index)
{
    // The step is chosen before its squares are set up, and Game gets the position of the same
    // step, so filter and board belong together. The caller must keep the index below Count.
    manager.currentIndex = index;
    manager.SetupTutoSquares();
    Game::New(manager.tutoFENs[index]);
    Moves moves;
    Game::PlayerToPlay().GenerateLegalMoves(moves);
    QStringList names;
    for (const Move& move : moves)
        if (manager.CanSelectSquare(move.From->File, move.From->Rank) &&
            manager.CanSelectSquare(move.To->File, move.To->Rank))
            names << QString::fromStdString(move.From->Name() + " " + move.To->Name());
    names.sort();
    // A promotion yields one legal move for each piece it can become, all with the same two
    // squares. Step 9 would otherwise list "d7 d8" several times.
    names.removeDuplicates();
    return names;
}

/// Every legal move of the piece on `from`.
QStringList MovesFrom(const char* from)
{
    // Reads whatever position Game holds, so MovesLetThrough has to load the step first.
    Moves moves;
    Game::PlayerToPlay().GenerateLegalMoves(moves);
    QStringList names;
    for (const Move& move : moves)
        if (move.From->Name() == from)
            names << QString::fromStdString(move.From->Name() + " " + move.To->Name());
    names.sort();
    names.removeDuplicates();
    return names;
}

struct LessonCase {
    int step;
    // Has to be in sorted order, as MovesLetThrough sorts its result before the two are compared.
    QStringList moves;
};

TEST(ChessBasicsGameManager, ThePieceStepsLetOnlyThePieceOnE4MoveAnywhereItCan)
{
    ChessBasicsGameManager manager;
    ASSERT_EQ(manager.Count(), 14);
    for (int step = 0; step <= 5; ++step) {
        const QStringList letThrough = MovesLetThrough(manager, step);
        EXPECT_EQ(letThrough, MovesFrom("e4")) << "step " << step;
        // Without this check, two empty lists would also count as equal.
        EXPECT_FALSE(letThrough.isEmpty()) << "step " << step;
        // The filter also answers for squares that the piece cannot reach: a1 passes only in step
        // 0, while h8 passes in each of these steps.
        EXPECT_EQ(manager.CanSelectSquare(0, 0), step == 0) << "step " << step << ", a1";
        EXPECT_TRUE(manager.CanSelectSquare(7, 7)) << "step " << step << ", h8";
    }
}

TEST(ChessBasicsGameManager, TheRuleStepsLetThroughOnlyTheMoveTheyTeach)
{
    // Castling is written as the king's own move, so step 10 has "e1 c1" and "e1 g1". An empty
    // list means that no legal move passes the filter.
    const LessonCase cases[] = {
        {6, {"d2 d4"}},
        {7, {"d4 e5"}},
        {8, {"e5 d6"}},
        {9, {"d7 d8"}},
        {10, {"e1 c1", "e1 g1"}},
        {11, {"e3 d2", "e3 d3", "e3 e2", "e3 f4"}},
        {12, {}},
        {13, {}},
    };
    ChessBasicsGameManager manager;
    for (const auto& [step, moves] : cases)
        EXPECT_EQ(MovesLetThrough(manager, step), moves) << "step " << step;
}

TEST(ChessBasicsGameManager, TheLookStepsRefuseEveryTap)
{
    ChessBasicsGameManager manager;
    for (const int step : {12, 13}) {
        // Called only to load the step; the list it returns is not needed.
        MovesLetThrough(manager, step);
        for (int file = 0; file < 8; ++file)
            for (int rank = 0; rank < 8; ++rank)
                EXPECT_FALSE(manager.CanSelectSquare(file, rank)) << "step " << step;
    }
}

TEST(ChessBasicsGameManager, TheLastLookStepIsStalemateAndTheOneBeforeCheckmate)
{
    ChessBasicsGameManager manager;
    MovesLetThrough(manager, 12);
    EXPECT_TRUE(Game::PlayerToPlay().IsInCheckMate());
    MovesLetThrough(manager, 13);
    // Stalemate is the two together: the king is not in check and the player has no legal move.
    EXPECT_FALSE(Game::PlayerToPlay().IsInCheck());
    EXPECT_FALSE(Game::PlayerToPlay().CanMove());
}

TEST(TutorialGameManager, BothPositionsLetThroughOnlyTheQueensCapture)
{
    TutorialGameManager manager;
    ASSERT_EQ(manager.Count(), 2);
    for (const int step : {0, 1}) {
        EXPECT_EQ(MovesLetThrough(manager, step), QStringList{"d1 g4"}) << "position " << step;
        // Squares are given as file and rank from 0, so g5 is (6, 4).
        EXPECT_FALSE(manager.CanSelectSquare(6, 4)) << "g5";
        EXPECT_FALSE(manager.CanSelectSquare(4, 0)) << "e1";
    }
}

} // namespace
