#pragma once

#include "Match/Gameplay/UIPiece.h"
#include "Match/Gameplay/UISquare.h"
#include "Online/MatchCells/ResultTag.h"
#include "Online/MatchCells/YourMove.h"
#include "Shell/Art/AvatarUI.h"

/// One online match in a list: the other player, or that one is still being sought; the last piece moved and how long
/// ago; whose turn it is or the result; and the emoji that came with the last move. It only shows what the list says.
class GameMatchCell : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Raised with the cell's object name, which the list sets to the match id.
    Event<QString> UserDidSelectCell;

    void Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& textColor, const QColor& bkgColor,
               const QColor& secondBkgColor);
    void SetupAvatar(const QString& name, const QString& rankSprite) { avatar->Setup(name, rankSprite); }
    void SetupPiece(PieceNames pieceName, const QColor& color);
    /// The turn tag while the match is in play, else its result.
    void ManageTag(bool isYourMove, GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                   const QColor& playerColor, const QColor& enemyColor);
    void ManageResult(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                      const QColor& playerColor, const QColor& enemyColor, bool isYourMove);
    /// Tints the background with the winner's colour; a match in play keeps its tint.
    void ManageResultBkg(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                         const QColor& playerColor, const QColor& enemyColor, bool isYourMove);
    void ManageYourMove(bool isYourMove) { yourMove->SetTurn(isYourMove); }
    void ManageTimeAgo(const QString& text) { lastMoveLabel->SetText(text); }
    /// An empty name: the match has no other player yet.
    void ManageOpponent(const QString& name);
    void ManageEmoji(const QString& emojiSprite);
    void HideEmoji();
    Q_INVOKABLE void SelectCell() { UserDidSelectCell.Raise(objectName()); }

private:
    /// How far the tags make way for the emoji bubble.
    static constexpr qreal kEmojiShift = 90;

    void ShiftTags(qreal by);

    SCENE_REF(AvatarUI, avatar);
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, bkgResultImage);
    SCENE_REF(UIPiece, lastPiece);
    SCENE_REF(Picture, lastPieceBkg);
    SCENE_REF(Picture, arrow);
    SCENE_REF(Label, nameLabel);
    SCENE_REF(Label, lastMoveLabel);
    SCENE_REF(Label, findingOpponentLabel);
    SCENE_REF(YourMove, yourMove);
    SCENE_REF(ResultTag, resultTag);
    SCENE_REF(Picture, bottomLine);
    SCENE_REF(QQuickItem, comicBubble);
    SCENE_REF(Picture, emojiBubble);
    SCENE_REF(Picture, emojiImage);
    bool hasEmoji = false;
};
