/*
 * Connects the editable board, its two palettes and the player's profile. A palette tap goes to
 * the board, which decides what it means; a change event from the board then recounts the pieces
 * and writes the position to the profile, while a refusal event becomes an alert. Loading and
 * clearing raise no change event, so the code that does them sets the counts itself. Play receives
 * the position through a string on `GameController`.
 */
#include "Learn/BoardEditor/BoardEditorController.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Scene/Scenes.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Base/GameController.h"
#include "Shell/Base/SceneController.h"

namespace {

PlayerInfoController& Profile()
{
    return *PlayerInfoController::Controller;
}

} // namespace

void BoardEditorController::OnEnable()
{
    // Raised for whichever scene went, so the handler ignores the argument and asks whether the
    // editor is now the current scene.
    Listen(Scenes::Unloaded, [this](const Scene&) { HandleSceneUnloaded(); });
    // The three kinds of change share one handler, which can ignore the piece because counts and
    // FEN are read afresh from the board.
    for (Event<PieceSquare>* change : {&board->DidAddPiece, &board->DidRemovePiece, &board->DidReplacePiece})
        Listen(*change, [this](PieceSquare) { Handle_BoardDidChange(); });
    Listen(board->DidExceedWhitePieces, [this] { ShowRefusal("You can't add more White Pieces (replace or remove)"); });
    Listen(board->DidExceedBlackPieces, [this] { ShowRefusal("You can't add more Black Pieces (replace or remove)"); });
    Listen(board->DidExceedWhiteKings, [this] { ShowRefusal("The Board already have a White King"); });
    Listen(board->DidExceedBlackKings, [this] { ShowRefusal("The Board already have a Black King"); });
    for (EditorPiecesBox* box : {whitePieceBox.data(), blackPieceBox.data()}) {
        Listen(box->PlayerDidSelectPiece, [this](EditorPiecesBox* palette, EditorUIPiece* piece) {
            // The board goes first: it marks the trash only on the palette it is given, and
            // `ShowTrashState` then copies the new state to both.
            board->Handle_PlayerDidSelectPiece(palette, piece);
            ShowTrashState();
        });
        Listen(box->PlayerDidSelectTrash, [this](EditorPiecesBox* palette) {
            board->Handle_PlayerDidSelectTrash(palette);
            ShowTrashState();
        });
    }
}

void BoardEditorController::OnStart()
{
    const Theme& theme = Profile().GetTheme();
    SetupTheme(theme);
    // `LoadFEN` needs the squares that `Create` places; before that it returns without loading
    // anything.
    board->Create(theme);
    LoadFEN();
    UpdateCounts();
    Show();
    if (Profile().IsFirstTimeEditor())
        ShowTuto();
}

void BoardEditorController::SetupTheme(const Theme& theme)
{
    whitePieceBox->Setup(theme.squareLightColor, theme.playerColor, theme.squareDarkColor, theme.playerColor,
                         theme.playerColor, theme.textColor);
    blackPieceBox->Setup(theme.squareLightColor, theme.enemyColor, theme.squareDarkColor, theme.enemyColor,
                         theme.enemyColor, theme.textColor);
    // The casts give the braced list a single element type, since two entries are `Picture` and
    // one is `Label`.
    for (Graphic* light :
         {static_cast<Graphic*>(topBkg), static_cast<Graphic*>(bottomBkg), static_cast<Graphic*>(loadingText)})
        light->SetColor(theme.squareLightColor);
    topPanel->Setup(theme.enemyColor, theme.squareLightColor);
    bottomPanel->Setup(theme.playerColor, theme.enemyColor, theme.squareLightColor);
}

void BoardEditorController::LoadFEN()
{
    // The standard position is used only when the profile returns no value; a stored one is loaded
    // as it is, even without kings.
    board->LoadFEN(Profile().GetEditorLevelMatchFEN().value_or(BasicBoardFEN));
}

void BoardEditorController::UpdateCounts()
{
    whitePieceBox->UpdateNumPieces(board->TotalWhitePieces());
    blackPieceBox->UpdateNumPieces(board->TotalBlackPieces());
}

void BoardEditorController::SaveEditorLevelFEN()
{
    Profile().SetEditorLevelMatchFEN(board->FEN());
}

void BoardEditorController::Handle_BoardDidChange()
{
    UpdateCounts();
    SaveEditorLevelFEN();
}

void BoardEditorController::ShowTrashState()
{
    whitePieceBox->HighlightTrash(board->isTrashSelected);
    blackPieceBox->HighlightTrash(board->isTrashSelected);
}

void BoardEditorController::ShowRefusal(const char* key)
{
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized(key), Localized("Ok"));
}

void BoardEditorController::ShowTuto()
{
    // The first-time mark is removed by the alert's callback, not when the alert opens, so until
    // that runs the next start shows the tutorial again.
    GameController::Controller->ShowAlert(GameController::AlertType::LongText, Localized("editor_tutorial"),
                                          Localized("Ok"), [] { Profile().RemoveFirstTimeEditor(); });
}

void BoardEditorController::SelectClear()
{
    // The alert's callback may run after this screen is gone; the `QPointer` is null by then and
    // the callback does nothing.
    const QPointer<BoardEditorController> self(this);
    GameController::Controller->ShowAlert(GameController::AlertType::Confirm, Localized("Do you want clear the board?"),
                                          Localized("Ok"), Localized("Cancel"), [self] {
                                              if (!self)
                                                  return;
                                              // Stored only with the next change, so leaving now keeps the old one.
                                              self->board->Reset();
                                              // `Reset` keeps the selection, which could leave a
                                              // picked square with no piece on it. `EndSelection`
                                              // in turn leaves the palettes' trash marks alone,
                                              // hence the call after it.
                                              self->board->EndSelection();
                                              self->ShowTrashState();
                                              self->whitePieceBox->UpdateNumPieces(0);
                                              self->blackPieceBox->UpdateNumPieces(0);
                                          });
}

void BoardEditorController::SelectPlay()
{
    if (!BoardHasKings()) {
        ShowMissingKingsAlert();
        return;
    }
    // Must be set before the scene loads, because `EditorGameManager` starts its game from this
    // string.
    GameController::Controller->currentEditorLevelFENString = board->FEN();
    QuickHide();
    SceneController::Controller->LoadScene(SceneType::EditorGameplay, Scenes::Of(this));
}

void BoardEditorController::SelectBack()
{
    Hide();
    SceneController::Controller->ReplaceScene(SceneType::Menu, Scenes::Of(this));
}

void BoardEditorController::HandleSceneUnloaded()
{
    if (SceneController::Controller->IsCurrentScene(Scenes::Of(this)))
        Show();
}
