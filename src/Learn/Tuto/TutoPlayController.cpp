/*
 * Carries the parts that lesson screens share: signals, colours, board setup, check bubbles and
 * lit squares. A subclass sets up a step by calling StartBoard or ResetBoard first, then
 * FirstSetup and ManageFinishedGame, because those two read the player and the match that the
 * board brings. The step lists are filled by the subclass and read here by index.
 */
#include "Learn/Tuto/TutoPlayController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/SceneController.h"
#include "Shell/Utils/Contrast.h"
#include "Shell/Utils/Zel_Utils.h"

void TutoPlayController::OnEnable()
{
    // Goes to the subclass, which decides what follows the move. GameDidFinishMove below is
    // separate and only records the move in the match.
    Listen(gameManager->PlayerDidFinishMove, [this](const Move& move) { HandlePlayerDidFinishMove(move); });
    Listen(gameManager->GameDidFinishMove,
           [this](const Move& move, const GameMatchPtr& match) { Handle_GameDidFinishMove(move, match); });
    // A lesson's game that ends needs no word: the next step follows anyway.
    Listen(gameManager->GameDidFinish, [](GameManager::Result) {});
    Listen(gameManager->DidSelectPiece, [this] { Play(selectPieceClip); });
    Listen(gameManager->DidFinishAnimPiece, [this] { Play(movePieceClip); });
}

const Theme& TutoPlayController::CurrentTheme() const
{
    return PlayerInfoController::Controller->GetTheme();
}

// The words stand on the light squares' colour, on which the pale accents of some themes would not read.
QString TutoPlayController::PlayerHex() const
{
    return Zel_Utils::HexColor(StrengthenedOn(CurrentTheme().squareLightColor, CurrentTheme().playerColor));
}

QString TutoPlayController::EnemyHex() const
{
    return Zel_Utils::HexColor(StrengthenedOn(CurrentTheme().squareLightColor, CurrentTheme().enemyColor));
}

bool TutoPlayController::IsPlayerToMove() const
{
    // False as long as the manager has no player, so it can be asked before a board stands.
    return gameManager->player && Game::PlayerToPlay().Colour == gameManager->player->Colour;
}

void TutoPlayController::Paint(const Theme& theme)
{
    bkgTop->SetColor(theme.squareLightColor);
    bkgBottom->SetColor(theme.squareLightColor);
    turnsPanel->Setup(theme.enemyColor, theme.playerColor);
    infoPlayerPanel->Setup(theme.playerColor, theme.squareLightColor);
    infoEnemyPanel->Setup(theme.enemyColor, theme.squareLightColor);
    tutoInfoPanel->Setup(theme.textColor);
}

void TutoPlayController::StartBoard()
{
    gameManager->Setup(CurrentTheme(), PlayerColourNames::White);
    // Lets the pieces of both colours be moved by hand; the manager's square filter still applies.
    gameManager->canMoveEnemyPieces = true;
}

void TutoPlayController::ResetBoard()
{
    gameManager->ResetSetup(CurrentTheme(), PlayerColourNames::White);
    gameManager->canMoveEnemyPieces = true;
}

// Paint is virtual, so a subclass's own controls are coloured again with each new board.
void TutoPlayController::FirstSetup()
{
    Paint(CurrentTheme());
    ShowTurnLine();
}

void TutoPlayController::ManageFinishedGame()
{
    const GameMatch& match = *gameManager->gameMatch;
    // Also switches moving back on after a step that had switched it off. A position that is
    // already decided, or has a draw on offer, stays locked.
    gameManager->canMovePieces = !match.IsCompleted() && !match.offerDraw;
}

// One bubble is shown and the other gives way to it. Without a key for the match's state, the text
// is empty.
void TutoPlayController::ManageInfo(bool isPlayerInfo)
{
    const char* key = gameManager->MatchInfoKey(*gameManager->gameMatch);
    InfoGamePanel::ShowOneOf(isPlayerInfo ? *infoPlayerPanel : *infoEnemyPanel,
                             isPlayerInfo ? *infoEnemyPanel : *infoPlayerPanel, key ? Localized(key) : QString());
}

void TutoPlayController::HideInfos()
{
    infoPlayerPanel->PlayHideAnim();
    infoEnemyPanel->PlayHideAnim();
}

void TutoPlayController::HighlightSquareForTuto(int index)
{
    // An index with no entry lights nothing. The colour list is read with the same index
    // unchecked, so it must be as long as the list of squares.
    if (index < 0 || index >= static_cast<int>(highlightSquares.size()))
        return;
    const bool usesPlayerColor = highlightSquaresPlayerColor[index];
    for (const QString& square : highlightSquares[index]) {
        // "3,1" becomes file 3 and rank 1, the square d2. A missing or unreadable number counts as
        // 0.
        const QStringList fileAndRank = square.split(',');
        gameManager->HighlighSquare(fileAndRank.value(0).toInt(), fileAndRank.value(1).toInt(), usesPlayerColor);
    }
}

void TutoPlayController::Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& match)
{
    // Kept in memory only: a lesson is never stored.
    match->SetCurrentMove(move, false, match->ResultFrom(gameManager->GameResult()));
    match->SaveGame();
}

void TutoPlayController::HideAll()
{
    HideInfos();
    tutoInfoPanel->Hide();
    Hide();
}

void TutoPlayController::HandleUserDidReset()
{
    // Virtual, so the bars that a subclass adds leave together with the board.
    HideAll();
    if (SceneController::Controller) {
        SceneController::Controller->SetBkgColor(CurrentTheme().squareLightColor);
        SceneController::Controller->UnloadScene(Scenes::Of(this), 500ms);
    }
}
