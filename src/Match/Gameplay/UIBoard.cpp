/*
 * Mirrors the engine's position as square and piece views taken from an object pool. Create
 * empties the old view, lays out the squares and asks the engine for each piece; after that the
 * caller reports moves and captures, and the board moves, adds or drops views to match. allSquares
 * maps file and rank to a square, whose stack has the current piece view on top. An animated
 * capture keeps its view until the fade ends, and DestroyPiece then gives it back. Visible
 * children of the panels count as in use, which is how Reset and ActivePieces find them.
 */
#include "Match/Gameplay/UIBoard.h"

#include "ChessCore/Board.h"
#include "Match/Gameplay/GameManager.h"

void UIBoard::Create(const Theme& theme, bool isWhite)
{
    Reset();
    lightColor = theme.squareLightColor;
    darkColor = theme.squareDarkColor;
    // The player's colour follows the player's side: for a Black player it goes to the black
    // pieces and the enemy's to the white ones.
    whiteColor = isWhite ? theme.playerColor : theme.enemyColor;
    blackColor = isWhite ? theme.enemyColor : theme.playerColor;
    const PieceArt::Looks looks =
        PieceArt::LooksFor(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.squareDarkColor);
    tones_ = MarkTonesFor(theme, looks);
    whiteLook = isWhite ? looks.player : looks.enemy;
    blackLook = isWhite ? looks.enemy : looks.player;
    // The black player sees the eighth rank at the bottom, file a still on the left.
    isFlipped_ = !isWhite;
    // Both flags are set before any piece is made, since CreatePiece compares them. Equal flags
    // give SetInverted(false), so the pieces start unturned for either player.
    isInverted = !isWhite;
    for (int file = 0; file < numSquares; ++file)
        for (int rank = 0; rank < numSquares; ++rank) {
            CreateSquare(file, rank, theme);
            if (const Piece* piece = Board::GetPiece(file, rank))
                CreatePiece(*piece, allSquares[file][rank], true);
        }
}

void UIBoard::Reset()
{
    // Pending bursts and promotions go first, so that none is left to act on a view that is back
    // in the pool.
    explosions_.clear();
    promotions_.clear();
    for (Burst& burst : bursts_)
        ReturnBurst(burst);
    bursts_.clear();
    // Waiting listeners are dropped without being called.
    BoardDidMovePiece.Clear();
    for (QQuickItem* item : squaresPanel->childItems())
        if (auto* square = qobject_cast<UISquare*>(item); square && square->isVisible()) {
            square->Reset();
            pool_.Return(square);
        }
    for (UIPiece* piece : ActivePieces())
        pool_.Return(piece);
    allSquares = {};
}

// File and rank must lie in 0 to 7; they are not checked here. After a Reset the result is null
// until Create has filled the square in.
UISquare* UIBoard::GetSquare(int file, int rank) const
{
    return allSquares[file][rank];
}

UIPiece* UIBoard::GetPiece(int file, int rank) const
{
    const UISquare* square = GetSquare(file, rank);
    return square ? square->piece() : nullptr;
}

void UIBoard::MovePiece(UIPiece* piece, UISquare* orgSquare, UISquare* destSquare)
{
    // The listeners move to the piece before it starts, so they hear of this move alone, and the
    // board's list is free for the next.
    piece->PieceDidFinishMove.TakeFrom(BoardDidMovePiece);
    piece->AnimMove(orgSquare, destSquare);
    // The landing square is known now, and the pending bursts are ordered from it.
    OrderBursts(destSquare);
}

void UIBoard::CapturePiece(const Piece& piece)
{
    UISquare* square = GetSquare(piece.Square());
    UIPiece* view = square->piece();
    if (!view)
        return;
    // Off the stack now: what stands on the square from here on is the capturer.
    square->RemovePiece();
    // The view may go back only after its fade. The listener is added before AnimCapture, so it is
    // in place however soon the fade ends.
    view->PieceDidFinishCapture.Add([this](UIPiece* faded) { DestroyPiece(faded); });
    view->AnimCapture();
}

void UIBoard::BasicCapturePiece(const Piece& piece)
{
    UISquare* square = GetSquare(piece.Square());
    if (UIPiece* view = square->piece()) {
        view->BasicCapture();
        // Without an animation there is no end to wait for, so the view goes back at once.
        DestroyPiece(view);
    }
}

void UIBoard::UnCapturePiece(const Piece& piece)
{
    // The capture gave its view back to the pool, so undoing it needs a view built anew from the
    // piece.
    UIPiece* view = CreatePiece(piece, GetSquare(piece.Square()), true);
    view->AnimUnCapture();
}

void UIBoard::BasicUnCapturePiece(const Piece& piece)
{
    CreatePiece(piece, GetSquare(piece.Square()), true)->BasicUnCapture();
}

UIPiece* UIBoard::CreatePiece(const Piece& piece, UISquare* square, bool shouldAddToSquare)
{
    // A pooled view may have served another piece, so its look, kind and orientation are all set
    // again.
    auto* view = pool_.Take<UIPiece>(piecePrefab, piecesPanel);
    const PieceArt::Look& look = piece.Colour() == PlayerColourNames::White ? whiteLook : blackLook;
    view->SetInside(look.inside);
    view->SetCuts(look.cuts);
    view->Setup(piece.Name(), piece.Colour(), look.body, look.outline, square, gameManager);
    view->SetInverted(isInverted != isFlipped_);
    // A view kept off the stack still gets its square through Setup, but Mismatches reports it,
    // since it is on no square's top.
    if (shouldAddToSquare)
        square->AddPiece(view);
    return view;
}

void UIBoard::DestroyPiece(UIPiece* piece)
{
    // A hidden view counts as returned already, so a second call does nothing.
    if (!piece || !piece->isVisible())
        return;
    // Whoever waits for its arrival hears of it, as if its time had passed.
    piece->Finish();
    if (UISquare* square = piece->Square())
        square->ForgetPiece(piece);
    // A routine that still means to hide this view must not hide it once the pool has handed it out again.
    std::erase_if(explosions_, [piece](const PendingExplosion& each) { return each.piece == piece; });
    // A burst already on screen plays on, only without its view.
    for (Burst& burst : bursts_)
        if (burst.piece == piece)
            burst.piece = nullptr;
    pool_.Return(piece);
}

void UIBoard::ShowDefaultPieces()
{
    SetPieceOrientation(false);
}

void UIBoard::ShowInvertedPieces()
{
    SetPieceOrientation(true);
}

void UIBoard::SetPieceOrientation(bool inverted)
{
    isInverted = inverted;
    // The view is turned only when the flags differ. For a Black player isFlipped_ is true, so
    // ShowInvertedPieces gives false and ShowDefaultPieces gives true; for a White player it is
    // the other way round.
    for (UIPiece* piece : ActivePieces())
        piece->SetInverted(isInverted != isFlipped_);
}

void UIBoard::CreateSquare(int file, int rank, const Theme& theme)
{
    auto* square = pool_.Take<UISquare>(squarePrefab, squaresPanel);
    square->setPosition(SquarePosition(file, rank));
    allSquares[file][rank] = square;
    // Square a1 has the sum 0 and is dark; h1 has 7 + 0 = 7 and is light.
    const QColor color = (file + rank) % 2 == 0 ? darkColor : lightColor;
    square->Setup(file, rank, squareSide, color, theme.squarePlayerMoveColor, theme.squareEnemyMoveColor, this);
    square->SetTones(tones_);
    square->HideHighlight();
}

QPointF UIBoard::SquarePosition(int file, int rank) const
{
    // With a side of 135, file 4 and rank 3 lie at x 540 and y (7 - 3) * 135 = 540, or at y 405
    // when flipped.
    return {file * squareSide, (isFlipped_ ? rank : numSquares - 1 - rank) * squareSide};
}

QColor UIBoard::FillOf(PlayerColourNames color) const
{
    return color == PlayerColourNames::White ? whiteColor : blackColor;
}

std::vector<UIPiece*> UIBoard::ActivePieces() const
{
    // A list of its own lets Reset return pieces while looping over it. Captured views that are
    // still fading are included.
    std::vector<UIPiece*> pieces;
    for (QQuickItem* item : piecesPanel->childItems())
        if (auto* piece = qobject_cast<UIPiece*>(item); piece && piece->isVisible())
            pieces.push_back(piece);
    return pieces;
}

QStringList UIBoard::Mismatches() const
{
    QStringList faults;
    std::vector<const UIPiece*> onTop;
    for (int file = 0; file < numSquares; ++file)
        for (int rank = 0; rank < numSquares; ++rank) {
            const UISquare* square = GetSquare(file, rank);
            if (!square) {
                faults << QString("no square at %1,%2").arg(file).arg(rank);
                continue;
            }
            const UIPiece* view = square->piece();
            const Piece* piece = Board::GetPiece(file, rank);
            const QString name = square->objectName();
            // An occupied square may hold one view and an empty one none, so a view left on an
            // empty square is reported here and again below.
            if (square->StackSize() > (piece ? 1 : 0))
                faults << QString("%1 stacks %2 views").arg(name).arg(square->StackSize());
            if (!piece && view)
                faults << name + " shows a piece on an empty square";
            if (piece && !view)
                faults << name + " shows nothing";
            if (piece && view) {
                onTop.push_back(view);
                if (view->Kind() != piece->Name() || view->Color() != piece->Colour())
                    faults << name + " shows the wrong piece";
                // A piece that is still sliding or fading counts as a fault too, so the comparison
                // is meant for a board at rest.
                if (!view->isVisible() || view->position() != square->position() || !view->IsOpaque())
                    faults << name + "'s piece is not in full sight on it";
            }
        }
    for (const UIPiece* view : ActivePieces())
        if (std::ranges::find(onTop, view) == onTop.end())
            faults << "a piece view stands on no square";
    return faults;
}
