#pragma once

#include "Platform/Scene/Animator.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "Puzzles/Levels/LevelsPanels.h"
#include "Puzzles/List/FENBoard.h"
#include "Shell/Utils/SwitcherButton.h"

/// The way into the daily or the weekly challenge: its title and date, the player's kept best, where it stands, play
/// with the attempts left, and its leaderboard, which opens over this screen.
class ChallengeStartController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectPlay();
    Q_INVOKABLE void SelectLeaderboard();
    Q_INVOKABLE void SelectBack();

    std::optional<LevelOnline> levelOnline;

    SCENE_REF(Animator, animator);
    SCENE_REF(FENBoard, board);
    SCENE_REF(ChallengeTopPanel, challengeTopPanel);
    SCENE_REF(ButtonTextSubtitle, playButton);
    SCENE_REF(ButtonImage, leaderboardButton);
    SCENE_REF(Label, loadingText);
    SCENE_REF(Label, dateLabel);
    SCENE_REF(Picture, numMovesContainer);
    SCENE_REF(Label, numMovesLabel);
    SCENE_REF(Picture, topBkg);
    SCENE_REF(Picture, bottomBkg);
    SCENE_REF(Picture, boardBkg);
    SCENE_REF(Picture, boardDetailBkg);
    SCENE_REF(SwitcherButton, stateSwitcherButton);

private:
    void OnEnable() override;
    void OnStart() override;
    void Paint();
    void ManageLevel();
    void ManageBoard() { board->SetupPieces(CurrentFEN()); }
    void ManageSwitcher(bool slides);
    void ManagePlayButton();
    void SetupDate(const QDateTime& date);
    QString CurrentFEN() const;
    void Refresh();
    void Show() { animator->Play("LevelsMenu_Show"); }
    void Hide() { animator->Play("LevelsMenu_Hide"); }
    void QuickHide() { animator->Play("LevelsMenu_QuickHide"); }
};
