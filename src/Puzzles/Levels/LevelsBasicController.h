#pragma once

#include "Platform/Scene/Animator.h"
#include "Puzzles/Levels/LevelsPanels.h"
#include "Puzzles/List/FENBoard.h"
#include "Shell/Utils/SwitcherButton.h"

/// The way into and between the 42 basic levels, one after another: the current one's number, its best count, a
/// preview of where it stands, and play, next or skip. The play screen opens over it, and it refreshes once that
/// has gone.
class LevelsBasicController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectPlay();
    Q_INVOKABLE void SelectNext();
    Q_INVOKABLE void SelectSkip();
    Q_INVOKABLE void SelectBack();

    SCENE_REF(Animator, animator);
    SCENE_REF(FENBoard, board);
    SCENE_REF(QQuickItem, canvas);
    SCENE_REF(LevelsTopPanel, levelsTopPanel);
    SCENE_REF(LevelsBottomPanel, levelsBottomPanel);
    SCENE_REF(Label, loadingText);
    SCENE_REF(Picture, topBkg);
    SCENE_REF(Picture, bottomBkg);
    SCENE_REF(SwitcherButton, stateSwitcherButton);

    int playerLevel = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    void Paint();
    /// Where the level stands, with the switch to its start once it has moves.
    void ShowLevel();
    void ManageLevel();
    /// The preview of where the level stands, and the switch to its start when that differs.
    void ShowCurrentState(bool slides);
    QString StartPosition() const;
    QString CurrentPosition() const;
    void HandleSceneUnloaded();
    void Show() { animator->Play("LevelsMenu_Show"); }
    void Hide() { animator->Play("LevelsMenu_Hide"); }
    void QuickHide() { animator->Play("LevelsMenu_QuickHide"); }
};
