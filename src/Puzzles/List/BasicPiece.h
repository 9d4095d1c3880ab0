#pragma once

#include "ChessCore/Names.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/SceneData.h"

#include <QQuickItem>

/// One piece of a preview: its body over a slightly larger outline, with nothing to tap and nothing that moves.
class BasicPiece : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    void Setup(PieceNames pieceName, const QColor& spriteColor, const QColor& outlineColor, bool white);
    /// Keeps the pictures that it has.
    void Setup(const QColor& spriteColor, const QColor& outlineColor);
    void SetupColors(const QColor& spriteColor, const QColor& outlineColor);
    /// The side's form: open when the colour is not see-through. Kept by the other forms of Setup.
    void SetInside(const QColor& insideColor);
    /// The tone of the inner cut lines, where it is not the outline's.
    void SetCuts(const QColor& cutsColor);
    void Reset();
    bool IsVisible() const { return pieceImage->isVisible(); }

    bool isWhite = false;
    PieceNames Kind() const { return kind_; }

private:
    SCENE_REF(Picture, pieceImage);
    SCENE_REF(Picture, outlineImage);
    SCENE_OPTIONAL_REF(Picture, insideImage);
    SCENE_OPTIONAL_REF(Picture, cutsImage);
    QColor cutsColor_ = Qt::transparent;
    QColor insideColor_ = Qt::transparent;
    PieceNames kind_ = PieceNames::Pawn;
};
