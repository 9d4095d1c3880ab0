#pragma once

#include "Learn/Tuto/TutoGameManager.h"
#include "Learn/Tuto/TutoPanels.h"
#include "Match/Panels/InfoGamePanel.h"
#include "Match/Panels/TurnsPanel.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Device/SoundSource.h"

/// What the course's and the tutorial's screens share: a board of fixed positions in the player's theme, the step's
/// text above it with the squares it speaks of lit, and the check bubbles. The player always has White.
class TutoPlayController : public Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Component::Component;

    SCENE_REF(Animator, animator);
    SCENE_REF(TutoGameManager, gameManager);
    SCENE_REF(TurnsPanel, turnsPanel);
    SCENE_REF(InfoGamePanel, infoPlayerPanel);
    SCENE_REF(InfoGamePanel, infoEnemyPanel);
    SCENE_REF(Picture, bkgTop);
    SCENE_REF(Picture, bkgBottom);
    SCENE_REF(TutoInfoPanel, tutoInfoPanel);
    SCENE_REF(SoundSource, audioSource);
    SCENE_VALUE(QString, movePieceClip) = "move";
    SCENE_VALUE(QString, selectPieceClip) = "select";

    /// The step on screen.
    int currentIndex = 0;
    /// One text a step, in the theme's colours.
    QStringList tutoInfos;
    /// A step's squares to light, each "file,rank".
    std::vector<QStringList> highlightSquares;
    std::vector<bool> highlightSquaresPlayerColor;

protected:
    void OnStart() override { StartTuto(); }
    void OnEnable() override;

    /// The opening: the texts, and the first thing to show.
    virtual void StartTuto() = 0;
    virtual void HandleUserDidReset();
    virtual void Show() { animator->Play("Gameplay_Show"); }
    virtual void Hide() { animator->Play("Gameplay_Hide"); }
    virtual void HideAll();

    virtual void HandlePlayerDidFinishMove(const Move& move) = 0;
    /// The theme's colours of each kind of control; the screen adds its own.
    virtual void Paint(const Theme& theme);

    const Theme& CurrentTheme() const;
    /// The theme's colours as the texts' colour marks take them.
    QString PlayerHex() const;
    QString EnemyHex() const;
    bool IsPlayerToMove() const;

    /// A new board on the first position, listening to the game.
    void StartBoard();
    /// The next position on the same board.
    void ResetBoard();
    void FirstSetup();
    void ManageFinishedGame();
    void ManageInfo(bool isPlayerInfo);
    void HideInfos();
    void HighlightSquareForTuto(int index);
    void ShowTurnLine() { turnsPanel->ShowTurnLine(IsPlayerToMove()); }
    void Play(const QString& clip) { audioSource->Play(clip); }

private:
    void Handle_GameDidFinishMove(const Move& move, const GameMatchPtr& match);
};
