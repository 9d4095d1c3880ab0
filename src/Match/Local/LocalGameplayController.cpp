/*
 * Runs the screen of a game between two people on one device. OnEnable connects sounds and
 * handlers to the manager's events; OnStart sets up the board, paints the panels and starts
 * ShowScreen, which calls StartLastMove after a pause. From then on each shown move turns the
 * lighting, turn line and pieces to the side to move, and each finished move is entered in the
 * match and stored in the profile. Going back stops the manager and leaves the stored game, while
 * a reset clears it and opens the scene anew.
 */
#include "Match/Local/LocalGameplayController.h"

#include "Localization/LocalizationManager.h"
#include "Match/Gameplay/UIBoard.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Art/Tones.h"
#include "Shell/Base/SceneController.h"

namespace {

constexpr Seconds kLastMoveDelay = 500ms;

ResultPanel::Colors ResultColors(const Theme& theme)
{
    return {theme.playerColor, theme.enemyColor, theme.textColor, theme.squareDarkColor};
}

} // namespace

void LocalGameplayController::OnEnable()
{
    // This event updates what is shown, the next one what is stored. LocalGameManager raises the
    // second from its own HandlePlayerDidFinishMove.
    Listen(gameManager->PlayerDidFinishMove, &LocalGameplayController::HandlePlayerDidFinishMove);
    Listen(gameManager->GameDidFinishMove, &LocalGameplayController::Handle_GameDidFinishMove);
    Listen(gameManager->GameDidFinish, &LocalGameplayController::Handle_GameDidFinish);
    Listen(gameManager->DidSelectPiece, [this] { soundSource->Play(selectPieceClip); });
    Listen(gameManager->DidFinishAnimPiece, [this] { soundSource->Play(movePieceClip); });
    Listen(menuPanel->UserDidReset, [this] { HandleUserDidReset(); });
}

void LocalGameplayController::OnStart()
{
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    // The calls below use the manager's match, player and board, so they come after Setup.
    gameManager->Setup(theme, PlayerColourNames::White);
    // Both sides are played by hand here, so the pieces of the enemy colour have to be movable
    // too.
    gameManager->canMoveEnemyPieces = true;
    PaintPanels(theme);
    ShowFirstTurn();
    ManageFinishedGame();
    StartRoutine(ShowScreen());
}

void LocalGameplayController::PaintPanels(const Theme& theme)
{
    // Null when the match has no info on an opponent; the panel then shows the guest's name.
    const PlayerInfo* enemy = gameManager->gameMatch->GetEnemyInfo(PlayerInfoController::Controller->GetUserAuthId());
    bkgTop->SetColor(theme.squareLightColor);
    bkgBottom->SetColor(theme.squareLightColor);
    enemyTopPanel->Setup(theme.enemyColor, theme.squareLightColor, theme.textColor);
    enemyTopPanel->SetName(enemy ? enemy->name : Localized("default_guest"));
    turnsPanel->Setup(theme.enemyColor, theme.playerColor);
    infoPlayerPanel->Setup(theme.playerColor, theme.squareLightColor);
    infoEnemyPanel->Setup(theme.enemyColor, theme.squareLightColor);
    menuPanel->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.textColor);
}

Routine LocalGameplayController::ShowScreen()
{
    Show();
    enemyTopPanel->PlayShowAnim();
    co_await Wait(kLastMoveDelay);
    // The screen may be left during the wait. SelectBack and HandleUserDidReset both stop the
    // manager, and this test keeps the routine from starting a move after that.
    if (gameManager->HasStopped())
        co_return;
    gameManager->StartLastMove();
    // On the side to move, as after every move, so that a check shown before the screen was left stays where it was.
    ManageInfo(IsPlayerToMove());
}

bool LocalGameplayController::IsPlayerToMove() const
{
    return Game::PlayerToPlay().Colour == gameManager->player->Colour;
}

void LocalGameplayController::HandlePlayerDidFinishMove(const Move& /*move*/)
{
    ShowTurnPanel(IsPlayerToMove());
    ManageInfo(IsPlayerToMove());
}

void LocalGameplayController::Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& gameMatch)
{
    // The order matters: the move and its result are entered before SaveGame, and the profile
    // receives its copy last, so that it includes both.
    gameMatch->SetCurrentMove(move, false, gameMatch->ResultFrom(gameManager->GameResult()));
    gameMatch->SaveGame();
    PlayerInfoController::Controller->SetLocalMatch(GameManager::StoredCopy(gameMatch));
}

void LocalGameplayController::Handle_GameDidFinish(GameManager::Result result)
{
    resultPanel->Show(result, ResultColors(PlayerInfoController::Controller->GetTheme()));
}

void LocalGameplayController::ShowTurnPanel(bool isPlayer)
{
    // The side to move has its whole end of the table lit in its colour, to be seen from across it.
    constexpr double kLitBand = 0.16;
    const Theme& theme = PlayerInfoController::Controller->GetTheme();
    // Both ends are painted on every call, so the end that was lit for the previous turn goes back
    // to the plain colour.
    bkgBottom->SetColor(isPlayer ? Tones::Mixed(theme.squareLightColor, theme.playerColor, kLitBand)
                                 : theme.squareLightColor);
    bkgTop->SetColor(isPlayer ? theme.squareLightColor
                              : Tones::Mixed(theme.squareLightColor, theme.enemyColor, kLitBand));
    turnsPanel->ShowTurnLine(isPlayer);
    // Default pieces face the player's end and inverted ones the opponent's, so this has to follow
    // the same flag as the lighting.
    if (isPlayer)
        gameManager->board->ShowDefaultPieces();
    else
        gameManager->board->ShowInvertedPieces();
}

void LocalGameplayController::ManageFinishedGame()
{
    const GameMatch& match = *gameManager->gameMatch;
    // A stored game that is over, or that has a draw offer standing, opens with its pieces locked.
    gameManager->canMovePieces = !match.IsCompleted() && !match.offerDraw;
}

void LocalGameplayController::ManageInfo(bool isPlayerInfo)
{
    // A null key means there is no word for the match, and ShowOneOf then gets an empty text. The
    // panel of the side passed in comes first, the other second.
    const char* key = gameManager->MatchInfoKey(*gameManager->gameMatch);
    InfoGamePanel::ShowOneOf(isPlayerInfo ? *infoPlayerPanel : *infoEnemyPanel,
                             isPlayerInfo ? *infoEnemyPanel : *infoPlayerPanel, key ? Localized(key) : QString());
}

void LocalGameplayController::SelectMenu()
{
    // Filled at each opening, since more pieces may have been captured since the last one.
    menuPanel->FillCapturedPieces(GameManager::CapturedBy(Game::PlayerWhite()),
                                  GameManager::CapturedBy(Game::PlayerBlack()));
    menuPanel->Manage();
    menuPanel->Show();
}

void LocalGameplayController::SelectBack()
{
    // The stored game stays for later, as its last committed move left it.
    gameManager->Stop();
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
}

void LocalGameplayController::HandleUserDidReset()
{
    gameManager->Stop();
    // Clears the stored game before the scene is replaced, so that the new scene finds none to go
    // on with.
    PlayerInfoController::Controller->SetLocalMatch(nullptr);
    HideAll();
    // The same colour that PaintPanels gives both ends of the table, so the backdrop matches them
    // while the scene changes.
    SceneController::Controller->SetBkgColor(PlayerInfoController::Controller->GetTheme().squareLightColor);
    SceneController::Controller->ReplaceSameScene(Scenes::Of(this));
}

void LocalGameplayController::HideAll()
{
    enemyTopPanel->PlayHideAnim();
    infoPlayerPanel->PlayHideAnim();
    infoEnemyPanel->PlayHideAnim();
    menuPanel->Hide();
    Hide();
}
