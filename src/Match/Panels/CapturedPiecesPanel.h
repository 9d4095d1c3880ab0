#pragma once

#include "ChessCore/Names.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

#include <QQmlComponent>

#include <vector>

/// One small piece of the row, in a side's colours. It stands on no square, so touching it does nothing.
class CapturedPiece : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(PieceNames kind, const QColor& color, const QColor& outlineColor);

private:
    SCENE_REF(Picture, image);
    SCENE_REF(Picture, outlineImage);
};

/// The pieces that one side has lost, in a row from the weakest, above a line.
class CapturedPiecesPanel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// Where the first piece stands from the middle of the row, and how far on each next one stands.
    static constexpr qreal Margin = -490;
    static constexpr qreal SpaceBetween = 60;

    void Setup(const QColor& color, const QColor& outlineColor);
    /// Builds the row anew.
    void Fill(std::vector<PieceNames> capturedPieces);
    void ResetPieces();

private:
    SCENE_REF(Picture, bottomLine);
    SCENE_REF(QQmlComponent, piece);
    SCENE_REF(QQuickItem, piecesContainer);
    QColor piecesColor_ = Qt::black;
    QColor piecesOutlineColor_ = Qt::white;
    QList<QPointer<CapturedPiece>> uiPieces_;
};
