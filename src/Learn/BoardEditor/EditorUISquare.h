/*
 * Keeps what one editor square holds beside the scene items that show it. Select only raises
 * PlayerDidSelectSquare with the square itself; the piece and the highlight change through
 * separate calls.
 */
#pragma once

#include "Learn/BoardEditor/FENGenerator.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// One square of the editor board: its colour, the piece it holds and the mark of a picked piece.
class EditorUISquare : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isHighlighted READ IsHighlighted NOTIFY highlightChanged)

public:
    using Component::Component;

    /// A touch went down on the square.
    Event<EditorUISquare*> PlayerDidSelectSquare;

    void Setup(int fileIndex, int rankIndex, qreal side, const QColor& squareColor, const QColor& white,
               const QColor& black, const QColor& outline, const QColor& highlight);
    // Draws a piece without recording it, so pieceSquare and IsEmpty stay as they were; AddPiece
    // does both.
    void SetupPieceUI(PieceSquare value);
    void AddPiece(PieceSquare value);
    void RemovePiece();
    void ShowHighlight() { SetHighlight(true); }
    void HideHighlight() { SetHighlight(false); }
    bool IsHighlighted() const { return highlightImage->isVisible(); }
    bool IsEmpty() const { return pieceSquare == PieceSquare::Empty; }
    // Compares the place only: two squares with different pieces are equal when file and rank
    // match.
    bool IsEqual(const EditorUISquare& other) const { return file == other.file && rank == other.rank; }
    QColor SColor() const { return squareImage->Color(); }

    Q_INVOKABLE void Select() { PlayerDidSelectSquare.Raise(this); }

    int file = 0;
    int rank = 0;
    PieceSquare pieceSquare = PieceSquare::Empty;

Q_SIGNALS:
    void highlightChanged();

private:
    void SetHighlight(bool shown);

    SCENE_REF(Picture, squareImage);
    SCENE_REF(Picture, highlightImage);
    SCENE_REF(QQuickItem, piece);
    SCENE_REF(Picture, pieceBkg);
    SCENE_REF(Picture, pieceImage);
    // Kept from Setup, since a piece that is added later is tinted with them.
    QColor whiteColor;
    QColor blackColor;
    QColor outlineColor;
};
