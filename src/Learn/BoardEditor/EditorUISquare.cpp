/*
 * Dresses one square of the editor board. Setup fixes its place, size and colours, and from then
 * on AddPiece and RemovePiece change what it holds. AddPiece draws through SetupPieceUI, which
 * tints the piece with the colours that Setup stored, so Setup has to run before a piece is added.
 */
#include "Learn/BoardEditor/EditorUISquare.h"

#include "Shell/Art/PieceArt.h"

void EditorUISquare::Setup(int fileIndex, int rankIndex, qreal side, const QColor& squareColor, const QColor& white,
                           const QColor& black, const QColor& outline, const QColor& highlight)
{
    file = fileIndex;
    rank = rankIndex;
    // Named apart from the squares of a game board, which may show at the same time.
    setObjectName(QStringLiteral("square-%1%2").arg(QChar('a' + fileIndex)).arg(rankIndex + 1));
    setSize({side, side});
    squareImage->SetColor(squareColor);
    whiteColor = white;
    blackColor = black;
    outlineColor = outline;
    highlightImage->SetColor(highlight);
    // Comes last because it reads the three colours stored above; a piece already on the square is
    // repainted in them.
    SetupPieceUI(pieceSquare);
}

void EditorUISquare::SetupPieceUI(PieceSquare value)
{
    piece->setVisible(value != PieceSquare::Empty);
    // Kind must not see an empty square: its formula would answer with a pawn.
    if (value == PieceSquare::Empty)
        return;
    const PieceNames kind = PieceSquares::Kind(value);
    pieceBkg->SetSource(PieceArt::Outline(kind));
    pieceImage->SetSource(PieceArt::Body(kind));
    pieceBkg->SetColor(outlineColor);
    pieceImage->SetColor(PieceSquares::IsWhite(value) ? whiteColor : blackColor);
}

void EditorUISquare::AddPiece(PieceSquare value)
{
    pieceSquare = value;
    SetupPieceUI(value);
}

void EditorUISquare::RemovePiece()
{
    pieceSquare = PieceSquare::Empty;
    piece->setVisible(false);
}

void EditorUISquare::SetHighlight(bool shown)
{
    if (highlightImage->isVisible() == shown)
        return;
    highlightImage->setVisible(shown);
    Q_EMIT highlightChanged();
}
