/*
 * Declares the main screen's tiles and player panel. The owner paints them through SetupColors and
 * fills them through the other setters; a tap on a tile comes back as an event, and the tile
 * itself opens nothing. The tiles share one order of colours, background, border, text, while the
 * player panel has its own.
 */
#pragma once

#include "Platform/Controls/Label.h"
#include "PlayerInfo/ChallengeProgress.h"
#include "PlayerInfo/Theme.h"
#include "Puzzles/List/FENBoard.h"
#include "Shell/Art/AvatarUI.h"
#include "Shell/LevelXP/LevelXPPanel.h"
#include "Shell/Utils/ThemedButtons.h"

#include <QDateTime>

/// The daily or the weekly challenge: where it starts, its period and the player's best.
class ChallengeCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<ChallengeTimeType> DidTapChallenge;

    void SetupColors(const Theme& theme, const QColor& bkgColor, const QColor& borderColor, const QColor& textColor);
    // Writes a single day or a week's dates, by `challengeType`, so it must come after
    // OnFirstStart.
    void SetupDate(const QDateTime& dt);
    // Rebuilds the title with the attempts. When the moves give no result, the result line keeps
    // its text.
    void SetupComplete(int moves, int attempts);
    void Load(const QString& fenString) { boardIcon->SetupPieces(fenString); }
    Q_INVOKABLE void OnClick() { DidTapChallenge.Raise(challengeType); }

    SCENE_REF(FENBoard, boardIcon);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, borderImage);
    SCENE_REF(Label, challengeLabel);
    SCENE_REF(Label, dateLabel);
    SCENE_REF(Label, completeLabel);
    /// 0 daily, 1 weekly.
    SCENE_VALUE(int, type) = 0;
    // Set from `type` in OnFirstStart, where 0 gives daily and other values weekly; until then it
    // reads daily.
    ChallengeTimeType challengeType = ChallengeTimeType::Daily;

private:
    // Writes the bare title and empties the result line, so what SetupComplete wrote earlier would
    // be lost.
    void OnFirstStart() override;
    QString Title() const;
};

/// The player's current puzzle level: its number, where it starts, and its author's or the player's count.
class LevelsCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> DidTapLevels;

    void SetupColors(const Theme& theme, const QColor& bkgColor, const QColor& borderColor, const QColor& textColor);
    // The moves, best, completion and author are merged into the one subtitle line.
    void SetupLevel(int level, int moves, int bestMoves, bool isCompleted, const QString& creatorName);
    void Load(const QString& fenString) { boardIcon->SetupPieces(fenString); }
    Q_INVOKABLE void OnClick() { DidTapLevels.Raise(); }
    void SetInteractable(bool interactable) { button->SetInteractable(interactable); }

    SCENE_REF(TapArea, button);
    SCENE_REF(Label, titleLabel);
    SCENE_REF(Label, subtitleLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, borderImage);
    SCENE_REF(FENBoard, boardIcon);

private:
    void OnFirstStart() override { subtitleLabel->SetText({}); }
};

/// A plain tile: an icon and a title.
class MainSimpleCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Event<> DidTapSimpleCell;

    // The icon may show a stronger colour than `iconColor`, which is adjusted to read on the
    // tile's surface.
    void SetupColors(const QColor& bkgColor, const QColor& borderColor, const QColor& textColor,
                     const QColor& iconColor);
    void SetTitle(const QString& title) { titleLabel->SetText(title); }
    Q_INVOKABLE void OnClick() { DidTapSimpleCell.Raise(); }

    SCENE_REF(Label, titleLabel);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, borderImage);
    SCENE_REF(Picture, iconImage);
};

/// The player's avatar, name and level, with the way to change the name.
class MainPlayerPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    // The background comes last here, not first as in the tiles; the compiler can't catch a swap,
    // since all three are QColor.
    void SetupColors(const QColor& mainColor, const QColor& textColor, const QColor& bkgColor);
    // The avatar is given the name as read back from the label, so the label must be set first.
    void Setup(const QString& username, const QString& rankSprite, const LevelProgress& progress);

    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(Label, usernameLabel);
    SCENE_REF(LevelXPPanel, levelPanel);
    SCENE_REF(ButtonImage, editButton);
};
