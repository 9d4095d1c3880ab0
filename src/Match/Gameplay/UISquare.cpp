#include "Match/Gameplay/UISquare.h"

#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UIBoard.h"

namespace {

constexpr qreal kCaptureAlpha = 0.5;
constexpr qreal kCheckAlpha = 0.4;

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
    setObjectName(QString("%1%2").arg(QChar('a' + file)).arg(rank + 1));
}

void UISquare::Reset()
{
    HideHighlight();
    board_ = nullptr;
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
    pieces_.removeIf([piece](const QPointer<UIPiece>& each) { return each == piece || !each; });
}

void UISquare::ShowOriginHighlight(bool isPlayerColor)
{
    if (std::exchange(isOriginHighlight, true))
        return;
    Paint(mOriginImage, MoveColor(isPlayerColor), {});
}

void UISquare::ShowMoveHighlight(bool isPlayerColor)
{
    if (std::exchange(isMovementHighlight, true))
        return;
    Paint(mHighlightImage, MoveColor(isPlayerColor), {});
}

void UISquare::ShowTargetHighlight(bool isPlayerColor)
{
    if (isMovementHighlight)
        return;
    isTarget_ = true;
    isOccupied_ = piece() != nullptr;
    Q_EMIT highlightChanged();
    ShowMoveHighlight(isPlayerColor);
}

void UISquare::ShowCaptureHighlight(bool isPlayerColor)
{
    if (std::exchange(isCapturedHighlight, true))
        return;
    Paint(mCaptureImage, MoveColor(isPlayerColor), kCaptureAlpha);
}

void UISquare::ShowCaptureLineHighlight(bool isPlayerColor)
{
    if (std::exchange(isCapturedLineHighlight, true))
        return;
    Paint(mTraceImage, MoveColor(isPlayerColor), kCaptureAlpha);
}

void UISquare::ShowCheckHighlight(bool isPlayerColor)
{
    isCheck_ = true;
    Q_EMIT highlightChanged();
    Paint(mCaptureImage, MoveColor(isPlayerColor), kCheckAlpha);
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
