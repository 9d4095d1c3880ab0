#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "PlayerInfo/ChallengeProgress.h"
#include "Shell/Utils/SimplyButton.h"
#include "Shell/Utils/ThemedButtons.h"

/// The header of the levels and basic-levels screens: back, the level's number, the count to beat and the player's
/// own, and two laurels once the level is done.
class LevelsTopPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& color, const QColor& myColor, const QColor& completedColor);
    void SetLevel(int level);
    void SetBestMoves(int moves);
    void SetYourMoves(int moves);
    void SetCompleted(bool isCompleted);
    void ManageLevel(int level, int bestMoves, int moves);
    /// Without a count to beat, as the basic levels have.
    void ManageLevel(int level, int moves);

protected:
    SCENE_REF(Label, titleLabel);

private:
    SCENE_REF(SimplyButton, backButton);
    SCENE_OPTIONAL_REF(Label, bestMovesLabel);
    SCENE_REF(Label, yourMovesLabel);
    SCENE_REF(Picture, laurelLeft);
    SCENE_REF(Picture, laurelRight);
    SCENE_REF(Picture, separator);
};

/// The header of a challenge's start screen: its title, the player's kept best and the laurels once it is solved.
class ChallengeTopPanel : public LevelsTopPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using LevelsTopPanel::LevelsTopPanel;

    void SetupTitle(ChallengeTimeType timeType, int moves);
};

/// Play, and next for a level that is done or skip, by a video, for one that isn't.
class LevelsBottomPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& textColor, const QColor& darkTextColor, const QColor& bkgColor,
               const QColor& secondBkgColor);
    void Manage(bool isLevelCompleted);

private:
    SCENE_REF(ButtonText, playButton);
    SCENE_REF(ButtonText, nextButton);
    SCENE_REF(ButtonText, skipButton);
};
