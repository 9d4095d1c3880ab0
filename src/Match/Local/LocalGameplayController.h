#pragma once

#include "Match/Local/LocalGameManager.h"
#include "Match/Menu/LevelMenuPanel.h"
#include "Match/Menu/ResultPanel.h"
#include "Match/Panels/EnemyTopPanel.h"
#include "Match/Panels/InfoGamePanel.h"
#include "Match/Panels/TurnsPanel.h"
#include "Platform/Device/SoundSource.h"

/// Two people play each other on one phone, passing it across the table. White is the device's owner, Black the
/// guest. The pieces turn to face the side to move, and the stored game goes on whenever the screen opens again,
/// until the players choose retry.
class LocalGameplayController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectMenu();
    Q_INVOKABLE void SelectBack();

    virtual void HandleUserDidReset();
    virtual void Show() { animator->Play("Gameplay_Show"); }
    virtual void Hide() { animator->Play("Gameplay_Hide"); }
    virtual void HideAll();

    void HandlePlayerDidFinishMove(const Move& move);
    void Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& gameMatch);
    void Handle_GameDidFinish(GameManager::Result result);
    /// The turn line on the side to move, and the pieces facing it.
    void ShowTurnPanel(bool isPlayer);
    void ShowFirstTurn() { ShowTurnPanel(IsPlayerToMove()); }
    void ManageFinishedGame();
    /// The word on the game, in the bubble of the player's side when isPlayerInfo, else in the opponent's.
    void ManageInfo(bool isPlayerInfo);

private:
    void OnStart() override;
    void OnEnable() override;
    Routine ShowScreen();
    void PaintPanels(const Theme& theme);
    bool IsPlayerToMove() const;

    SCENE_REF(Animator, animator);
    SCENE_REF(LocalGameManager, gameManager);
    SCENE_REF(EnemyTopPanel, enemyTopPanel);
    SCENE_REF(TurnsPanel, turnsPanel);
    SCENE_REF(LevelMenuPanel, menuPanel);
    SCENE_REF(InfoGamePanel, infoPlayerPanel);
    SCENE_REF(InfoGamePanel, infoEnemyPanel);
    SCENE_REF(ResultPanel, resultPanel);
    SCENE_REF(Picture, bkgTop);
    SCENE_REF(Picture, bkgBottom);
    SCENE_VALUE(QString, movePieceClip);
    SCENE_VALUE(QString, selectPieceClip);
    SCENE_REF(SoundSource, soundSource);
};
