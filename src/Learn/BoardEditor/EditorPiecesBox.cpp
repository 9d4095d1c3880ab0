/*
 * Builds the palette tiles and turns their taps into events of the box that holds them. A box
 * first gathers its tiles, then subscribes to them and colours them, so both later steps do
 * nothing for tiles that aren't in the list yet. The tiles only display a highlight; whoever
 * listens to the events decides when it shows.
 */
#include "Learn/BoardEditor/EditorPiecesBox.h"

#include "Shell/Art/PieceArt.h"

#include <algorithm>

void EditorUIPiece::SetPieceValue(int value)
{
    // The number is cast without a range check, so the scene must use valid `PieceSquare` values.
    pieceSquare = static_cast<PieceSquare>(value);
    Q_EMIT pieceSquareChanged();
}

void EditorUIPiece::OnFirstStart()
{
    if (pieceSquare == PieceSquare::Empty)
        return;
    // The art depends on the kind alone and white and black differ by the colours from `Setup`. It
    // is chosen once, so a value set later doesn't change the picture.
    pieceImage->SetSource(PieceArt::Body(PieceSquares::Kind(pieceSquare)));
    outlineImage->SetSource(PieceArt::Outline(PieceSquares::Kind(pieceSquare)));
}

void EditorUIPiece::Setup(const QColor& pictureColor, const QColor& outline, const QColor& highlight, const QColor& bkg)
{
    bkgImage->SetColor(bkg);
    pieceImage->SetColor(pictureColor);
    outlineImage->SetColor(outline);
    highlightImage->SetColor(highlight);
}

void EditorTrashButton::Setup(const QColor& mainColor, const QColor& bkgColor, const QColor& highlightColor)
{
    mainColor_ = mainColor;
    bkgColor_ = bkgColor;
    bkgImage->SetColor(bkgColor);
    highlightImage->SetColor(highlightColor);
    // Applies the new colours to the icon in its present state; the two stored colours must be set
    // by now.
    SetHighlight(IsHighlighted());
}

void EditorTrashButton::SetHighlight(bool shown)
{
    highlightImage->setVisible(shown);
    // The icon takes the tile's colour on the highlight, which may be its own colour.
    trashImage->SetColor(shown ? bkgColor_ : mainColor_);
}

void EditorPiecesBox::OnFirstStart()
{
    // Looks at direct children only: a tile nested deeper in the panel would be neither coloured
    // nor heard.
    for (QQuickItem* item : piecesPanel->childItems())
        if (auto* piece = qobject_cast<EditorUIPiece*>(item))
            pieces << piece;
}

void EditorPiecesBox::OnEnable()
{
    for (EditorUIPiece* piece : pieces)
        Listen(piece->PlayerDidSelectPiece,
               [this](EditorUIPiece* tapped) { PlayerDidSelectPiece.Raise(this, tapped); });
}

void EditorPiecesBox::Setup(const QColor& pieceColor, const QColor& outlineColor, const QColor& bkgColor,
                            const QColor& highlightColor, const QColor& trashColor, const QColor& lineColor)
{
    numPiecesLabel->SetColor(outlineColor);
    // One shade serves the box, the tiles and the trash. At 0.1 an opaque channel of 200 becomes
    // 180.
    const QColor darker = DarkerColor(bkgColor, 0.1);
    bkgImage->SetColor(darker);
    for (EditorUIPiece* piece : pieces)
        piece->Setup(pieceColor, outlineColor, highlightColor, darker);
    trashButton->Setup(trashColor, darker, highlightColor);
    topLine->SetColor(lineColor);
    bottomLine->SetColor(lineColor);
}

void EditorPiecesBox::UpdateNumPieces(int n)
{
    numPieces = n;
    numPiecesLabel->SetText(QString::number(n));
}

void EditorPiecesBox::HighlightTrash(bool shown)
{
    if (shown)
        trashButton->ShowHighlight();
    else
        trashButton->HideHighlight();
}

QColor EditorPiecesBox::DarkerColor(const QColor& color, qreal value)
{
    // With 0.1, a red of 1.0 becomes 0.9 and an alpha of 0.5 becomes 0.55. Values outside 0 to 1
    // are clamped, so 2 gives opaque black.
    const qreal v = std::clamp(value, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(color.redF() * (1 - v)), static_cast<float>(color.greenF() * (1 - v)),
                            static_cast<float>(color.blueF() * (1 - v)),
                            static_cast<float>(color.alphaF() + (1 - color.alphaF()) * v));
}
