#pragma once

#include "Home/MainScreen/MainCells.h"
#include "Shell/Base/SceneType.h"
#include "Shell/Base/ScrollMenuPanel.h"

/// The menu's home page: the player, today's and this week's challenge, the current puzzle level, and the tiles for
/// two players, the board editor and the computer's strength. It picks and stores the periods' and the level's
/// positions when it opens.
class MainScreenController : public ScrollMenuPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using ScrollMenuPanel::ScrollMenuPanel;

    Event<> DidClickLevels;
    Event<> DidClickEditUsername;
    Event<> DidOpenDifficulty;

    void SetupColors(const Theme& theme) override;
    /// Without an account the editor has nowhere to send a level, so two players take its place.
    void ShowVersus();
    Q_INVOKABLE void SelectEditUsername() { DidClickEditUsername.Raise(); }
    void Handle_ClickVersus() { Leave(SceneType::LocalGameplay); }

    SCENE_REF(MainPlayerPanel, playerPanel);
    SCENE_REF(ChallengeCell, dailyCell);
    SCENE_REF(ChallengeCell, weeklyCell);
    SCENE_OPTIONAL_REF(Picture, separator);
    SCENE_REF(LevelsCell, levelsCell);
    SCENE_REF(MainSimpleCell, versusCell);
    SCENE_REF(MainSimpleCell, editLevelCell);
    SCENE_REF(MainSimpleCell, difficultyCell);

private:
    void OnEnable() override;
    void OnFirstStart() override;
    void OnStart() override;

    void LoadBoards();
    Routine LoadBoardTiles();
    void LoadChallengeCells(const QDateTime& date);
    void LoadChallengeCell(ChallengeCell& cell, const QDateTime& date);
    /// The tiles show the period of that kind which holds `now`.
    bool IsPeriodShown(ChallengeTimeType type, const QDateTime& now) const;
    void LoadLevelCell();
    void Handle_ClickChallenge(ChallengeTimeType type);
    void Handle_ClickEditLevel() { Leave(SceneType::BoardEditor); }
    void Leave(SceneType scene);

    QDateTime currentDate_;
    /// The moment whose periods the challenge tiles show; none until they are filled.
    QDateTime tilesDate_;
};
