/*
 * Keeps what one square of the board view shows, namely its stack of piece views and its highlight
 * images, and passes a touch on to the game manager. The Show methods choose a tone for the side,
 * raise a flag and paint an image; HideHighlight lowers the flags and hides the images. Most flags
 * hold the first mark in place, so it cannot be recoloured before HideHighlight.
 */
#include "Match/Gameplay/UISquare.h"

#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UIBoard.h"

namespace {

/// The cross of a capture's rank and file is lighter than the path of the move, which often runs along it.
constexpr qreal kCrossShare = 0.5;

} // namespace

void UISquare::Setup(int file, int rank, qreal side, const QColor& color, const QColor& wMoveColor,
                     const QColor& bMoveColor, UIBoard* board)
{
    this->file = file;
    this->rank = rank;
    board_ = board;
    setSize({side, side});
    background->SetColor(color);
    this->wMoveColor = wMoveColor;
    this->bMoveColor = bMoveColor;
    // Names the object in chess notation: file 4 and rank 3 give e4.
    setObjectName(QString("%1%2").arg(QChar('a' + file)).arg(rank + 1));
}

void UISquare::Reset()
{
    HideHighlight();
    board_ = nullptr;
    // Only the references go; the piece views live on. The tones are kept as well.
    pieces_.clear();
}

UIBoard* UISquare::Board() const
{
    return board_;
}

void UISquare::RemovePiece()
{
    if (!pieces_.isEmpty())
        pieces_.removeLast();
}

void UISquare::ForgetPiece(const UIPiece* piece)
{
    // References to views that have since been deleted read as null and are swept out along the
    // way.
    pieces_.removeIf([piece](const QPointer<UIPiece>& each) { return each == piece || !each; });
}

QColor UISquare::MoveColor(bool isPlayerColor) const
{
    if (tones_)
        return isPlayerColor ? tones_->playerPath : tones_->enemyPath;
    return isPlayerColor ? wMoveColor : bMoveColor;
}

QColor UISquare::MarkColor(bool isPlayerColor) const
{
    if (tones_)
        return isPlayerColor ? tones_->playerMark : tones_->enemyMark;
    return isPlayerColor ? wMoveColor : bMoveColor;
}

void UISquare::ShowOriginHighlight(bool isPlayerColor)
{
    if (std::exchange(isOriginHighlight, true))
        return;
    Paint(mOriginImage, MarkColor(isPlayerColor), 1);
}

void UISquare::ShowMoveHighlight(bool isPlayerColor)
{
    if (std::exchange(isMovementHighlight, true))
        return;
    // Without an alpha the path keeps that of its tone, while the marks are painted at full
    // strength.
    Paint(mHighlightImage, MoveColor(isPlayerColor), {});
}

void UISquare::ShowTargetHighlight(bool isPlayerColor)
{
    // Path and target share one image and one flag, so whichever is shown first stays.
    if (isMovementHighlight)
        return;
    isTarget_ = true;
    isOccupied_ = piece() != nullptr;
    isMovementHighlight = true;
    // Sent before Paint makes the image visible, so that bindings to the target state can change
    // ahead of it.
    Q_EMIT highlightChanged();
    Paint(mHighlightImage, MarkColor(isPlayerColor), 1);
}

void UISquare::ShowCaptureHighlight(bool isPlayerColor)
{
    if (std::exchange(isCapturedHighlight, true))
        return;
    Paint(mCaptureImage, MarkColor(isPlayerColor), 1);
}

void UISquare::ShowCaptureLineHighlight(bool isPlayerColor)
{
    if (std::exchange(isCapturedLineHighlight, true))
        return;
    const QColor path = MoveColor(isPlayerColor);
    // A path tone with alpha 0.4 gives a cross of 0.2.
    Paint(mTraceImage, path, path.alphaF() * kCrossShare);
}

void UISquare::ShowCheckHighlight(bool isPlayerColor)
{
    // No early return here: the check mark uses the capture image and repaints it even when a
    // capture is already marked.
    isCheck_ = true;
    Q_EMIT highlightChanged();
    Paint(mCaptureImage, MarkColor(isPlayerColor), 1);
}

void UISquare::HideHighlight()
{
    isOriginHighlight = isMovementHighlight = isCapturedHighlight = isCapturedLineHighlight = false;
    isTarget_ = isOccupied_ = isCheck_ = false;
    Q_EMIT highlightChanged();
    for (Picture* image : {mOriginImage.data(), mHighlightImage.data(), mCaptureImage.data(), mTraceImage.data()})
        if (image)
            image->setVisible(false);
}

void UISquare::SelectTouch()
{
    if (board_ && board_->gameManager)
        board_->gameManager->UserSelectSquare(file, rank);
}

void UISquare::Paint(Picture* image, QColor color, std::optional<qreal> alpha)
{
    if (!image)
        return;
    if (alpha)
        color.setAlphaF(static_cast<float>(*alpha));
    image->SetColor(color);
    image->setVisible(true);
}
