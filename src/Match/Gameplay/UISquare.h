#pragma once

#include "Match/Gameplay/BoardMarks.h"
#include "Match/Gameplay/UIPiece.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

#include <QPointer>

class UIBoard;

/// One square of the board view, with its highlights and the stack of piece views on it, whose top is its piece.
class UISquare : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Whether a move highlight marks a target of the selected piece, which the template draws apart from a path.
    Q_PROPERTY(bool isTarget READ IsTarget NOTIFY highlightChanged)
    /// Whether the square held a piece when it was marked: a target on a piece is drawn as a ring.
    Q_PROPERTY(bool isOccupied READ IsOccupied NOTIFY highlightChanged)
    /// Whether the capture mark shows a king in check, which the template draws louder.
    Q_PROPERTY(bool isCheck READ IsCheck NOTIFY highlightChanged)

public:
    using Component::Component;

    void Setup(int file, int rank, qreal side, const QColor& color, const QColor& wMoveColor, const QColor& bMoveColor,
               UIBoard* board);
    /// The tones of the marks; until they are given, the move colours serve for all of them.
    void SetTones(const MarkTones& tones) { tones_ = tones; }
    void Reset();

    UIPiece* piece() const { return pieces_.isEmpty() ? nullptr : pieces_.last().data(); }
    void AddPiece(UIPiece* piece) { pieces_.append(piece); }
    void RemovePiece();
    /// Takes a view off the stack wherever it lies in it; nothing when it is not there.
    void ForgetPiece(const UIPiece* piece);
    int StackSize() const { return static_cast<int>(pieces_.size()); }

    void ShowOriginHighlight(bool isPlayerColor);
    void ShowMoveHighlight(bool isPlayerColor);
    /// A move highlight for a square that the selected piece can reach.
    void ShowTargetHighlight(bool isPlayerColor);
    void ShowCaptureHighlight(bool isPlayerColor);
    void ShowCaptureLineHighlight(bool isPlayerColor);
    void ShowCheckHighlight(bool isPlayerColor);
    void HideHighlight();

    /// A touch that goes down on the square.
    Q_INVOKABLE void SelectTouch();

    bool IsTarget() const { return isTarget_; }
    bool IsOccupied() const { return isOccupied_; }
    bool IsCheck() const { return isCheck_; }
    bool IsHighlighted() const
    {
        return isOriginHighlight || isMovementHighlight || isCapturedHighlight || isCapturedLineHighlight || isCheck_;
    }
    UIBoard* Board() const;

    QColor wMoveColor;
    QColor bMoveColor;
    bool isOriginHighlight = false;
    bool isMovementHighlight = false;
    bool isCapturedHighlight = false;
    bool isCapturedLineHighlight = false;
    int file = 0;
    int rank = 0;

Q_SIGNALS:
    void highlightChanged();

private:
    QColor MoveColor(bool isPlayerColor) const;
    QColor MarkColor(bool isPlayerColor) const;
    static void Paint(Picture* image, QColor color, std::optional<qreal> alpha);

    SCENE_REF(Picture, background);
    SCENE_OPTIONAL_REF(Picture, mOriginImage);
    SCENE_OPTIONAL_REF(Picture, mHighlightImage);
    SCENE_OPTIONAL_REF(Picture, mCaptureImage);
    SCENE_OPTIONAL_REF(Picture, mTraceImage);

    std::optional<MarkTones> tones_;
    QPointer<UIBoard> board_;
    QList<QPointer<UIPiece>> pieces_;
    bool isTarget_ = false;
    bool isOccupied_ = false;
    bool isCheck_ = false;
};
