/*
 * Runs two modes that step through the game on the board. Starting either one saves the position
 * and changes which pieces may be moved; ending it loads that position and sets the permission
 * back. History takes its steps from the engine's lists, while analysis keeps two lists of its own
 * beside them. A mode starts, and a step is taken, only while the game is free, but ending a mode
 * doesn't wait for that.
 */
#include "Match/Panels/BrowsingPanel.h"

#include "Shell/Utils/ButtonHelper.h"

void BrowsingPanel::Setup(const QColor& color, const QColor& bkgColor)
{
    for (Button* button : {undoButton.data(), redoButton.data(), startButton.data()})
        ButtonHelper::SetColor(button, color);
    stopBtnText->Setup(color, bkgColor);
}

void BrowsingPanel::ManageStartButton(bool canStart)
{
    startButton->SetInteractable(canStart);
}

void BrowsingPanel::ManageButtons(bool canUndo, bool canRedo)
{
    // While a brain thinks the game is the search's, so no step is offered.
    const bool isGameFree = GameManager::IsGameFree();
    undoButton->SetInteractable(isGameFree && canUndo);
    redoButton->SetInteractable(isGameFree && canRedo);
}

// The history: the engine's own take-backs and redos.

void HistoryPanel::OnEnable()
{
    // A finished move changes the engine's lists, so the step buttons are worked out again even
    // outside the mode.
    Listen(gameManager->PlayerDidFinishMove, [this](const Move&) { ManageHistoryButtonsState(); });
}

void HistoryPanel::ManageHistoryButtonsState()
{
    ManageButtons(!Game::MoveHistory.IsEmpty(), !Game::MoveRedoList.IsEmpty());
}

void HistoryPanel::SelectHistory()
{
    // Each button answers once: a second tap may come while the controls still slide.
    if (isHistory || !GameManager::IsGameFree())
        return;
    ShowMode();
    StartHistory();
    UserStartHistory.Raise();
}

void HistoryPanel::SelectBack()
{
    if (!isHistory)
        return;
    HideMode();
    StopHistory();
    UserStopHistory.Raise();
}

void HistoryPanel::CancelHistory()
{
    // Does nothing when the mode is off, so it can be called without asking first.
    SelectBack();
}

void HistoryPanel::UndoHistoryMove()
{
    if (Game::MoveHistory.IsEmpty() || !GameManager::IsGameFree())
        return;
    gameManager->UndoMove();
    ManageHistoryButtonsState();
    UserUndoHistory.Raise();
}

void HistoryPanel::RedoHistoryMove()
{
    if (Game::MoveRedoList.IsEmpty() || !GameManager::IsGameFree())
        return;
    gameManager->RedoMove();
    ManageHistoryButtonsState();
    UserRedoHistory.Raise();
}

void HistoryPanel::StartHistory()
{
    // Saved before any step is taken, because StopHistory returns to this position however far the
    // player has stepped.
    gameManager->SaveCurrentStateBoard();
    gameManager->canMovePieces = false;
    isHistory = true;
    ManageHistoryButtonsState();
}

void HistoryPanel::StopHistory()
{
    isHistory = false;
    ManageHistoryButtonsState();
    gameManager->LoadCurrentStateBoard();
    gameManager->canMovePieces = true;
}

// The analysis: moves of either side, which only the panel's own lists can take back.

void AnalyzePanel::OnEnable()
{
    Listen(gameManager->PlayerDidFinishMove, [this](const Move& move) {
        // Moves of the game itself stay out of the list, so they can't be undone as analysis.
        if (isAnalyzing)
            AddMove(move);
    });
}

void AnalyzePanel::SelectAnalyze()
{
    if (isAnalyzing || !GameManager::IsGameFree())
        return;
    ShowMode();
    StartAnalyzing();
    UserStartAnalyzing.Raise();
}

void AnalyzePanel::SelectAnalyzing()
{
    if (!isAnalyzing)
        return;
    HideMode();
    StopAnalyzing();
    UserStopAnalyzing.Raise();
}

void AnalyzePanel::CancelAnalyzing()
{
    SelectAnalyzing();
}

void AnalyzePanel::UndoAnalyzeMove()
{
    // The panel's own list sets the limit: once it is empty, undo stops at the position where the
    // analysis began, though the engine may hold earlier moves.
    if (moveHistory.empty() || !GameManager::IsGameFree())
        return;
    gameManager->UndoMove();
    // The engine and the lists must step together. With A and B played, one undo leaves A in the
    // history and B in the redo list, and a redo moves B back.
    moveRedoList.push_back(moveHistory.back());
    moveHistory.pop_back();
    ManageAnalyzeButtonsState();
}

void AnalyzePanel::RedoAnalyzeMove()
{
    if (moveRedoList.empty() || !GameManager::IsGameFree())
        return;
    gameManager->RedoMove();
    moveHistory.push_back(moveRedoList.back());
    moveRedoList.pop_back();
    ManageAnalyzeButtonsState();
}

void AnalyzePanel::AddMove(const Move& move)
{
    // A new move starts another line, so the moves taken back no longer follow from the position.
    moveRedoList.clear();
    moveHistory.push_back(move);
    ManageAnalyzeButtonsState();
}

void AnalyzePanel::StartAnalyzing()
{
    gameManager->SaveCurrentStateBoard();
    gameManager->canMoveEnemyPieces = true;
    isAnalyzing = true;
    ManageAnalyzeButtonsState();
}

void AnalyzePanel::StopAnalyzing()
{
    // Cleared before the restore below, so that the listener records no move finished while the
    // position is loaded.
    isAnalyzing = false;
    moveRedoList.clear();
    moveHistory.clear();
    // Emptied first: the restore replays the redo list, and analysis moves taken back must not come back.
    Game::MoveRedoList.Clear();
    ManageAnalyzeButtonsState();
    gameManager->LoadCurrentStateBoard();
    gameManager->canMoveEnemyPieces = false;
}
