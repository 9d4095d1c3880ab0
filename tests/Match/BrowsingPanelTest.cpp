/*
 * Drives the history and analysis panels through their own methods and checks that the game comes
 * back as it was left. Both panels work on the same manager and engine history: entering a mode
 * keeps the game's position, moves are then taken back, replayed or added, and leaving restores
 * what was kept. Counters on the panels' start and stop events show that a visit is announced once
 * at each end. Rest follows the steps because the board animates them.
 */
#include "Match/Panels/BrowsingPanel.h"
#include "ChessCore/Fen.h"
#include "Match/Panels/TurnsPanel.h"
#include "MatchFixture.h"

namespace {

/// The history and analysis panels on the fixture's manager.
class BrowsingPanelTest : public MatchFixture {
protected:
    bool CanTap(const char* panel, const char* button) const
    {
        // Looks for the panel first, as both panels have buttons named "undoButton" and
        // "redoButton". Both names must exist in the scene.
        const auto* area = stage.RootScene()->findChild<QQuickItem*>(panel)->findChild<TapArea*>(button);
        return area->IsInteractable();
    }

    int Played() const { return Game::MoveHistory.Count(); }

    // Looked up once the base class has built the stage. The scene owns the panels.
    HistoryPanel* history = stage.RootScene()->findChild<HistoryPanel*>();
    AnalyzePanel* analyze = stage.RootScene()->findChild<AnalyzePanel*>();
};

TEST_F(BrowsingPanelTest, TheHistoryStepsThroughThePlayedMovesAndReturnsToTheGame)
{
    Start();
    int starts = 0;
    int stops = 0;
    // The handlers hold references to the counters, which are declared first and so outlive the
    // subscriptions.
    const Subscription started = history->UserStartHistory.Subscribe([&] { ++starts; });
    const Subscription stopped = history->UserStopHistory.Subscribe([&] { ++stops; });

    // A visit with no move played: there is nothing to step through, yet it counts as a start and
    // a stop.
    history->SelectHistory();
    EXPECT_FALSE(CanTap("history", "undoButton"));
    EXPECT_FALSE(CanTap("history", "redoButton"));
    history->SelectBack();
    Rest();

    PlayAndRest("e2", "e4");
    PlayAndRest("e7", "e5");
    PlayAndRest("g1", "f3");
    history->SelectHistory();
    EXPECT_FALSE(manager->canMovePieces);
    EXPECT_TRUE(CanTap("history", "undoButton"));
    EXPECT_FALSE(CanTap("history", "redoButton"));
    for (int step = 0; step < 3; ++step) {
        history->UndoHistoryMove();
        Rest();
    }
    // The steps change the engine's history itself, so after three of them it is empty and the
    // three moves wait in the redo list.
    EXPECT_EQ(Played(), 0);
    EXPECT_FALSE(CanTap("history", "undoButton"));
    EXPECT_TRUE(CanTap("history", "redoButton"));
    history->RedoHistoryMove();
    Rest();
    EXPECT_EQ(Played(), 1);

    history->SelectBack();
    Rest();
    // Going back replays the two moves still taken back, 1 + 2 = 3, and leaves nothing to redo.
    EXPECT_EQ(Played(), 3);
    EXPECT_TRUE(Game::MoveRedoList.IsEmpty());
    EXPECT_TRUE(manager->canMovePieces);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(BrowsingPanelTest, AnAnalysisTakesBackOnlyItsOwnMovesAndLeavesTheGameWhereItWas)
{
    Start();
    PlayAndRest("e2", "e4");
    PlayAndRest("e7", "e5");
    // Set to false so that the analysis has something to change on entry and to put back on
    // leaving.
    manager->canMoveEnemyPieces = false;
    const std::string game = Fen::GetBoardPosition();

    analyze->SelectAnalyze();
    EXPECT_TRUE(manager->canMoveEnemyPieces);
    // Two moves are in the engine's history, but they belong to the game and not to the analysis.
    EXPECT_FALSE(CanTap("analyze", "undoButton"));
    PlayAndRest("g1", "f3");
    PlayAndRest("b8", "c6");
    PlayAndRest("f1", "c4");
    EXPECT_TRUE(CanTap("analyze", "undoButton"));
    analyze->UndoAnalyzeMove();
    Rest();
    EXPECT_TRUE(CanTap("analyze", "redoButton"));
    // A new move drops what was taken back.
    PlayAndRest("d2", "d3");
    EXPECT_FALSE(CanTap("analyze", "redoButton"));
    analyze->UndoAnalyzeMove();
    Rest();
    // Three moves, one taken back, one new, one taken back: 3 - 1 + 1 - 1 = 2. The game's own two
    // aren't counted.
    EXPECT_EQ(analyze->moveHistory.size(), 2U);

    // This call leaves the analysis; SelectAnalyze enters it.
    analyze->SelectAnalyzing();
    Rest();
    EXPECT_EQ(Played(), 2);
    EXPECT_EQ(Fen::GetBoardPosition(), game);
    EXPECT_TRUE(Game::MoveRedoList.IsEmpty());
    EXPECT_FALSE(manager->canMoveEnemyPieces);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    // The game's own moves can't be taken back from the analysis.
    analyze->SelectAnalyze();
    EXPECT_FALSE(CanTap("analyze", "undoButton"));
    // Called past the disabled button, so the method itself has to refuse.
    analyze->UndoAnalyzeMove();
    Rest();
    EXPECT_EQ(Played(), 2);
}

TEST_F(BrowsingPanelTest, EachStartAndEachWayBackToTheGameAnswersOnce)
{
    Start();
    for (const auto& [from, to] : {std::pair{"e2", "e4"}, {"e7", "e5"}, {"g1", "f3"}})
        PlayAndRest(from, to);
    const std::string game = Fen::GetBoardPosition();
    // Both panels share the counters, so the 2 expected below is one visit to the history and one
    // to the analysis, however often the buttons were tapped.
    int starts = 0;
    int stops = 0;
    const Subscription a = history->UserStartHistory.Subscribe([&] { ++starts; });
    const Subscription b = history->UserStopHistory.Subscribe([&] { ++stops; });
    const Subscription c = analyze->UserStartAnalyzing.Subscribe([&] { ++starts; });
    const Subscription d = analyze->UserStopAnalyzing.Subscribe([&] { ++stops; });

    // Two taps within a frame, as the buttons still take taps while they slide.
    history->SelectHistory();
    history->SelectHistory();
    // Two steps back give the doubled return something to replay: were it to run twice, the move
    // count or the position would differ.
    history->UndoHistoryMove();
    Rest();
    history->UndoHistoryMove();
    Rest();
    history->SelectBack();
    history->SelectBack();
    Rest();
    EXPECT_EQ(Fen::GetBoardPosition(), game);
    EXPECT_EQ(Played(), 3);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());

    analyze->SelectAnalyze();
    analyze->SelectAnalyze();
    PlayAndRest("b8", "c6");
    analyze->SelectAnalyzing();
    analyze->SelectAnalyzing();
    Rest();
    EXPECT_EQ(Fen::GetBoardPosition(), game);
    EXPECT_EQ(Played(), 3);
    EXPECT_EQ(manager->BoardMismatches(), QStringList());
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST_F(BrowsingPanelTest, CancellingOutsideAModeDoesNothingAndOneTurnLineShows)
{
    Start();
    int events = 0;
    const Subscription a = history->UserStopHistory.Subscribe([&] { ++events; });
    const Subscription b = analyze->UserStopAnalyzing.Subscribe([&] { ++events; });
    // No mode was entered, so there is nothing to leave, and listeners must not hear of an end
    // without a start.
    history->CancelHistory();
    analyze->CancelAnalyzing();
    EXPECT_EQ(events, 0);

    auto* turns = stage.RootScene()->findChild<TurnsPanel*>();
    const auto* top = turns->findChild<QQuickItem*>("topTurnLine");
    const auto* bottom = turns->findChild<QQuickItem*>("bottomTurnLine");
    // The third round goes back to the first line, so each line is seen both to appear and to
    // disappear after the other.
    for (const bool isBottomLine : {true, false, true}) {
        turns->ShowTurnLine(isBottomLine);
        EXPECT_EQ(bottom->isVisible(), isBottomLine);
        EXPECT_EQ(top->isVisible(), !isBottomLine);
    }
}

} // namespace
