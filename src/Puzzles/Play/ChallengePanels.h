#pragma once

#include "Match/Menu/InGameMenu.h"
#include "Match/Panels/LevelBottomPanel.h"
#include "PlayerInfo/ChallengeProgress.h"

/// "1 attempt left" or "N attempts left", for the challenge's retry buttons.
QString AttemptsText(ChallengeTimeType type);
/// The blackboard's challenge, or, when a screen was opened without one, today's period made the one in force.
void TakeChallengeFromProfileIfNone();

/// The bar under the board of a challenge: the level bar without a hint, whose retry tells the attempts left and
/// takes no tap once none is.
class ChallengeBottomPanel : public LevelBottomPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using LevelBottomPanel::LevelBottomPanel;

    ChallengeTimeType challengeType = ChallengeTimeType::Daily;

    /// The end of a game: retry with the attempts left, or the end button.
    void ShowEndGame(bool showShare);

private:
    void OnStart() override { ManageRetry(); }
    void ManageRetry();

    SCENE_REF(ButtonTextSubtitle, attemptsButton);
};

/// The in-game menu of a challenge: the pieces lost, retry with the attempts left, and close.
class ChallengeMenuPanel : public InGameMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    using InGameMenu::InGameMenu;

    ChallengeTimeType challengeType = ChallengeTimeType::Daily;

    /// canRetry: a fresh game can follow, once this one has used its attempt.
    void Manage(bool canRetry);

private:
    SCENE_REF(ButtonTextSubtitle, retryBtnText);
};
