#pragma once

#include "Learn/BoardEditor/BoardEditorPanels.h"
#include "Learn/BoardEditor/EditorUIBoard.h"
#include "Platform/Scene/Animator.h"

/// The board editor: the position that the player left last time, or the standard one, on a board between two
/// palettes. Every change is stored at once; play starts from the position once it holds a king of each colour.
class BoardEditorController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    static constexpr auto BasicBoardFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";

    Q_INVOKABLE void SelectTuto() { ShowTuto(); }
    Q_INVOKABLE void SelectClear();
    Q_INVOKABLE void SelectPlay();
    Q_INVOKABLE void SelectBack();

    SCENE_REF(QQuickItem, canvas);
    SCENE_REF(Animator, animator);
    SCENE_REF(EditorUIBoard, board);
    SCENE_REF(EditorPiecesBox, whitePieceBox);
    SCENE_REF(EditorPiecesBox, blackPieceBox);
    SCENE_REF(EditorTopPanel, topPanel);
    SCENE_REF(EditorBottomPanel, bottomPanel);
    SCENE_REF(Label, loadingText);
    SCENE_REF(Picture, topBkg);
    SCENE_REF(Picture, bottomBkg);

private:
    void OnEnable() override;
    void OnStart() override;

    void SetupTheme(const Theme& theme);
    void LoadFEN();
    void Show() { animator->Play("BoardEditor_Show"); }
    void Hide() { animator->Play("BoardEditor_Hide"); }
    void QuickHide() { animator->Play("BoardEditor_QuickHide"); }
    void ShowTuto();
    bool BoardHasKings() const { return board->HasKings(); }
    void ShowMissingKingsAlert() { ShowRefusal("You must add a King of each Color"); }
    void ShowRefusal(const char* key);
    void SaveEditorLevelFEN();
    void UpdateCounts();
    void Handle_BoardDidChange();
    /// The trash is one for both palettes, and both show it.
    void ShowTrashState();
    void HandleSceneUnloaded();
};
