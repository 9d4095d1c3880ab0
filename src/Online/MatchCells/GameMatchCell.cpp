/*
 * Shows one match as a row whose parts are set separately by its list. Setup comes first: it lays
 * down the base colours and clears the result tint, and SetupPiece reads the background colour it
 * has set. ManageTag then picks between the turn tag and the result tag, and for an ended match
 * also sets the tint. The emoji calls move both tags sideways and remember that in hasEmoji, so
 * they can be repeated freely.
 */
#include "Online/MatchCells/GameMatchCell.h"

#include "Shell/Utils/Contrast.h"

namespace {

QColor WithAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

// Fully transparent, so the result layer lets the row's own background through.
const QColor kNoTint(0, 0, 0, 0);
constexpr qreal kTintAlpha = 0.2;

} // namespace

void GameMatchCell::Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& textColor,
                          const QColor& bkgColor, const QColor& secondBkgColor)
{
    avatar->SetupColors(enemyColor, bkgColor, textColor);
    yourMove->Setup(playerColor, bkgColor);
    resultTag->Setup(enemyColor, bkgColor);
    // Drops the tint of an earlier result, so ManageTag has to run after Setup for an ended match
    // to be tinted.
    bkgResultImage->SetColor(kNoTint);
    for (Picture* picture : {bkgImage, lastPieceBkg, bottomLine})
        picture->SetColor(secondBkgColor);
    for (Label* label : {nameLabel, findingOpponentLabel})
        label->SetColor(textColor);
    emojiBubble->SetColor(textColor);
    // Quieter than the name, but never too faint to read on the cell.
    lastMoveLabel->SetColor(QuietText(secondBkgColor, textColor, 0.5));
    arrow->SetColor(enemyColor);
}

void GameMatchCell::SetupPiece(PieceNames pieceName, const QColor& color)
{
    // The piece gets the colour the row has at this moment; a later Setup with another background
    // doesn't reach it.
    lastPiece->Setup(pieceName, color, bkgImage->Color());
}

void GameMatchCell::ManageTag(bool isYourMove, GameMatch::State state, GameMatch::Result result,
                              PlayerColourNames playerSide, const QColor& playerColor, const QColor& enemyColor)
{
    if (state != GameMatch::State::Resign && state != GameMatch::State::Finish) {
        resultTag->SetActive(false);
        yourMove->SetTurn(isYourMove);
        // The tag of a match that has just moved back into play would otherwise stay hidden.
        yourMove->SetActive(true);
        return;
    }
    yourMove->SetActive(false);
    ManageResult(state, result, playerSide, playerColor, enemyColor, isYourMove);
    ManageResultBkg(state, result, playerSide, playerColor, enemyColor, isYourMove);
}

void GameMatchCell::ManageResult(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                                 const QColor& playerColor, const QColor& enemyColor, bool isYourMove)
{
    // Can be called without ManageTag, so it tests the state itself and hides the tag for a match
    // in play.
    const bool isCompleted = state == GameMatch::State::Resign || state == GameMatch::State::Finish;
    resultTag->SetActive(isCompleted);
    if (isCompleted)
        resultTag->ManageText(state, result, playerSide, playerColor, enemyColor, isYourMove);
}

void GameMatchCell::ManageResultBkg(GameMatch::State state, GameMatch::Result result, PlayerColourNames playerSide,
                                    const QColor& playerColor, const QColor& enemyColor, bool isYourMove)
{
    if (state == GameMatch::State::Resign) {
        // The side to move counts as the one that resigned: with isYourMove true the tint is the
        // opponent's colour.
        bkgResultImage->SetColor(WithAlpha(isYourMove ? enemyColor : playerColor, kTintAlpha));
    } else if (state == GameMatch::State::Finish) {
        switch (OutcomeFor(result, playerSide)) {
        case MatchOutcome::Won:
            return bkgResultImage->SetColor(WithAlpha(playerColor, kTintAlpha));
        case MatchOutcome::Lost:
            return bkgResultImage->SetColor(WithAlpha(enemyColor, kTintAlpha));
        case MatchOutcome::Even:
            // A draw has no winner's colour, and clearing also removes a tint left from before.
            return bkgResultImage->SetColor(kNoTint);
        }
    }
}

void GameMatchCell::ManageOpponent(const QString& name)
{
    const bool isSought = name.isEmpty();
    findingOpponentLabel->setVisible(isSought);
    nameLabel->setVisible(!isSought);
    // "Anna" is shown as "vs ANNA".
    nameLabel->SetText(isSought ? QString() : "vs " + name.toUpper());
}

void GameMatchCell::ManageEmoji(const QString& emojiSprite)
{
    comicBubble->setVisible(true);
    emojiImage->SetSource(emojiSprite);
    // The shift is relative, so it is applied for the first emoji only; a second one just replaces
    // the picture, and the tags stay 90 along instead of moving to 180.
    if (!hasEmoji)
        ShiftTags(kEmojiShift);
    hasEmoji = true;
}

void GameMatchCell::HideEmoji()
{
    // Without a shift to undo, moving back would push the tags 90 past their place.
    if (hasEmoji)
        ShiftTags(-kEmojiShift);
    hasEmoji = false;
    comicBubble->setVisible(false);
}

void GameMatchCell::ShiftTags(qreal by)
{
    // Both tags move, though ManageTag shows one at a time, so that switching between them needs
    // no new position.
    for (QQuickItem* tag : {static_cast<QQuickItem*>(yourMove), static_cast<QQuickItem*>(resultTag)}) {
        tag->setX(tag->x() + by);
        tag->setZ(0);
    }
}
