#pragma once

#include "Platform/Scene/Animator.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "Puzzles/Levels/FavoriteButton.h"
#include "Puzzles/Levels/LevelsPanels.h"
#include "Puzzles/List/FENBoard.h"
#include "Shell/Effects/LoadingInfoPanel.h"
#include "Shell/Utils/SwitcherButton.h"

/// The player's current puzzle level before it is played: a preview of where it stands, its number, the count to
/// beat and the player's own, its author, and play, retry, next or skip, the star and the way to the list.
class LevelsController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectPlay();
    Q_INVOKABLE void SelectRetry();
    Q_INVOKABLE void SelectNext();
    Q_INVOKABLE void SelectSkip();
    Q_INVOKABLE void SelectBack();
    Q_INVOKABLE void SelectFavorite();
    Q_INVOKABLE void SelectLevelList();

    std::optional<LevelOnline> levelOnline;
    bool isFavoriteLevel = false;

    SCENE_REF(FENBoard, board);
    SCENE_REF(LoadingInfoPanel, loadingPanel);
    SCENE_REF(LevelsTopPanel, levelsTopPanel);
    SCENE_REF(LevelsBottomPanel, levelsBottomPanel);
    SCENE_REF(ButtonImage, favoriteButton);
    SCENE_REF(FavoriteButton, favButton);
    SCENE_REF(ButtonText, playButton);
    SCENE_REF(ButtonImage, retryButton);
    SCENE_REF(SwitcherButton, stateSwitcherButton);
    SCENE_REF(Label, creatorLabel);
    SCENE_REF(Label, numMovesLabel);
    SCENE_REF(Picture, numMovesContainer);
    SCENE_REF(Picture, levelListIcon);
    SCENE_REF(Label, loadingText);
    SCENE_REF(Picture, topBkg);
    SCENE_REF(Picture, bottomBkg);
    SCENE_REF(Picture, boardBkg);
    SCENE_REF(Picture, boardDetailBkg);
    SCENE_REF(QQuickItem, canvas);
    SCENE_REF(Animator, animator);

private:
    void OnEnable() override;
    void OnStart() override;
    void Paint();
    void ShowLevelOnline();
    void ManageLevel();
    void SearchLevelOnline(int levelId);
    void SearchNextLevel(int levelId);
    QString SavedPosition() const;
    /// The switch, shown only when the saved position differs from the level's start.
    void ManageOriginalCurrentFENButton(bool slides);
    void PaintFavorite();
    void HandleSceneUnloaded();
    void Refresh();
    void Show() { animator->Play("LevelsMenu_Show"); }
    void Hide() { animator->Play("LevelsMenu_Hide"); }
    void QuickHide() { animator->Play("LevelsMenu_QuickHide"); }
};
