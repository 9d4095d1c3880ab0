#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Shell/Art/AvatarUI.h"

/// One row of a leaderboard: the place, the player's initials and name, and the score.
class LeaderScoreCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Fill(const QString& posString, const QString& username, const QString& score);
    void Fill(int pos, const QString& username, const QString& score);
    /// ">100" for a place below the board.
    void UpdatePosition(int pos);
    void SetupColors(const QColor& textColor, const QColor& scoreColor, const QColor& avatarColor,
                     const QColor& initialsColor);

private:
    SCENE_REF(Label, positionLabel);
    SCENE_REF(Label, usernameLabel);
    SCENE_REF(Label, scoreLabel);
    SCENE_REF(AvatarUI, avatar);
    SCENE_OPTIONAL_REF(Picture, separator);
};

/// The player's own row, pinned below the board.
class PlayerScoreCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Fill(const QString& posString, const QString& username, const QString& score)
    {
        scoreCell->Fill(posString, username, score);
    }
    /// No place and no score yet.
    void FillEmpty(const QString& username) { Fill("X", username, "-"); }
    void UpdatePosition(int pos) { scoreCell->UpdatePosition(pos); }
    void SetupColors(const QColor& bkgColor, const QColor& textColor, const QColor& scoreColor,
                     const QColor& avatarColor, const QColor& initialsColor);

private:
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(LeaderScoreCell, scoreCell);
};
