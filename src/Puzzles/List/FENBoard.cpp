/*
 * Shows a FEN's pieces on an 8 by 8 board, using squares and pieces taken once from the scene's
 * two panels. Create sets the colours and lays out the squares; SetupPieces hides the old pieces,
 * reads the text and takes one pooled piece for each placement. Sizes and positions all derive
 * from boardWidth, and a change of it places everything again.
 */
#include "Puzzles/List/FENBoard.h"

#include "Foundation/Log.h"
#include "Puzzles/List/FenPlacement.h"

void FENBoard::OnFirstStart()
{
    TakePools();
    connect(this, &FENBoard::boardWidthChanged, this, &FENBoard::PlaceAll);
}

void FENBoard::TakePools()
{
    // Filled once. The public methods call this themselves, so they also work before OnFirstStart
    // has run.
    if (!allSquares.isEmpty())
        return;
    for (QQuickItem* item : squaresPanel->childItems())
        if (auto* square = qobject_cast<Picture*>(item))
            allSquares << square;
    for (QQuickItem* item : piecesPanel->childItems())
        if (auto* piece = qobject_cast<BasicPiece*>(item))
            allPieces << piece;
}

void FENBoard::Create(const Theme& theme)
{
    whiteColor = theme.playerColor;
    blackColor = theme.enemyColor;
    lightColor = theme.squareLightColor;
    darkColor = theme.squareDarkColor;
    const PieceArt::Looks looks = PieceArt::LooksFor(whiteColor, blackColor, lightColor, darkColor);
    whiteLook = looks.player;
    blackLook = looks.enemy;
    if (!isCreated) {
        LayOutSquares();
        return;
    }
    PaintSquares();
    PaintPieces();
}

void FENBoard::LayOutSquares()
{
    TakePools();
    if (allSquares.size() < qsizetype{numSquares} * numSquares) {
        Log::Error("A preview board has too few squares.");
        return;
    }
    // Squares are handed out file by file: the first eight children become file a, from the first
    // rank up.
    for (int x = 0; x < numSquares; ++x)
        for (int y = 0; y < numSquares; ++y)
            squares[x][y] = allSquares[countSquare++];
    isCreated = true;
    PlaceAll();
    PaintSquares();
}

QPointF FENBoard::SquarePosition(int x, int y) const
{
    // With a width of 1080 a side is 135, so a1 stands at (0, 945) and a8 at (0, 0).
    const qreal side = boardWidth / numSquares;
    // The first rank is at the bottom.
    return {x * side, (numSquares - 1 - y) * side};
}

void FENBoard::PlaceAll()
{
    // The width can change before Create, while the squares are still null.
    if (!isCreated)
        return;
    const qreal side = boardWidth / numSquares;
    for (int x = 0; x < numSquares; ++x)
        for (int y = 0; y < numSquares; ++y) {
            squares[x][y]->setPosition(SquarePosition(x, y));
            squares[x][y]->setSize({side, side});
        }
    for (int index = 0; index < countPiece; ++index) {
        allPieces[index]->setPosition(SquarePosition(placed_[index].x(), placed_[index].y()));
        allPieces[index]->setSize({side, side});
    }
}

void FENBoard::PaintSquares()
{
    for (int x = 0; x < numSquares; ++x)
        for (int y = 0; y < numSquares; ++y)
            squares[x][y]->SetColor(SquareColor(x, y));
}

void FENBoard::PaintPieces()
{
    for (BasicPiece* piece : allPieces) {
        // Pieces are taken from the front of the pool, so the first hidden one ends those in use.
        if (!piece->IsVisible())
            break;
        const PieceArt::Look& look = piece->isWhite ? whiteLook : blackLook;
        piece->SetInside(look.inside);
        piece->SetCuts(look.cuts);
        piece->SetupColors(look.body, look.outline);
    }
}

void FENBoard::SetupPieces(const QString& fenString)
{
    // SetBoardPosition alone adds to the pieces already shown; the reset makes the new position
    // replace them.
    ResetPieces();
    SetBoardPosition(fenString);
}

void FENBoard::ResetPieces()
{
    TakePools();
    countPiece = 0;
    placed_.clear();
    for (BasicPiece* piece : allPieces)
        piece->Reset();
}

void FENBoard::SetBoardPosition(const QString& fenString)
{
    TakePools();
    const std::vector<FenPlacement::Placed> pieces = FenPlacement::Read(fenString);
    // Compares with what is left of the pool. Pieces beyond it are dropped by CreatePiece, the
    // last in the text first to go.
    if (std::ssize(pieces) > allPieces.size() - countPiece)
        Log::Warning("A preview board has " + std::to_string(allPieces.size()) + " pieces, and not all of " +
                     fenString.toStdString());
    for (const FenPlacement::Placed& piece : pieces)
        CreatePiece(piece.file, piece.rank, piece.kind, piece.isWhite);
}

void FENBoard::CreatePiece(int file, int rank, PieceNames pieceName, bool isWhite)
{
    TakePools();
    // Both checks come before a piece is taken, so that placed_[i] stays the square of
    // allPieces[i], which PlaceAll relies on.
    if (file < 0 || file >= numSquares || rank < 0 || rank >= numSquares)
        return;
    if (countPiece >= allPieces.size())
        return;
    BasicPiece* piece = allPieces[countPiece++];
    placed_.emplace_back(file, rank);
    const PieceArt::Look& look = isWhite ? whiteLook : blackLook;
    // The look's inside and cuts are stored first, since Setup paints them again once the piece is
    // visible.
    piece->SetInside(look.inside);
    piece->SetCuts(look.cuts);
    piece->Setup(pieceName, look.body, look.outline, isWhite);
    const qreal side = boardWidth / numSquares;
    piece->setPosition(SquarePosition(file, rank));
    piece->setSize({side, side});
}
