/*
 * Holds the pieces on an 8 by 8 grid indexed by file, then rank, and interprets each tap by what
 * is selected at that moment. `Create` must place the squares before `LoadFEN` can fill them.
 * Counts and king checks scan the squares each time, so there is no tally to keep in step. The tap
 * handlers raise an event after a change is complete, because a listener may read the whole
 * position at once; `LoadFEN` and `Reset` raise none.
 */
#include "Learn/BoardEditor/EditorUIBoard.h"

#include "Foundation/Log.h"

namespace {

// The centre of the first square measured from the board's centre: minus 3.5 squares of 135.
constexpr qreal kOrigin = -472.5;
constexpr qreal kSide = 135;

} // namespace

void EditorUIBoard::Create(const Theme& theme)
{
    Reset();
    QList<EditorUISquare*> squares;
    for (QQuickItem* item : squaresPanel->childItems())
        if (auto* square = qobject_cast<EditorUISquare*>(item))
            squares << square;
    // Too few squares leaves `isCreated_` false, so `LoadFEN` does nothing and the null entries
    // count as empty. Extra squares are ignored.
    if (squares.size() < qsizetype{numSquares} * numSquares) {
        Log::Error("The editor board has too few squares.");
        return;
    }
    int next = 0;
    // Children are used file by file: the first eight become a1 to a8, and the ninth is b1.
    for (int x = 0; x < numSquares; ++x)
        for (int y = 0; y < numSquares; ++y)
            CreateSquare(squares[next++], kOrigin, kSide, x, y, theme);
    // Set only after the loop, since `CreateSquare` subscribes while it is false. A second
    // `Create` then recolours without subscribing twice; two subscriptions would make one tap pick
    // a piece and put it straight back.
    isCreated_ = true;
}

void EditorUIBoard::CreateSquare(EditorUISquare* square, qreal origin, qreal side, int x, int y, const Theme& theme)
{
    // Centred on the panel, as the board's width of 1080 is laid out; the scene scales the panel.
    square->setPosition({x * side + origin + boardWidth / 2 - side / 2,
                         (numSquares - 1 - y) * side + origin + boardWidth / 2 - side / 2});
    allSquares[x][y] = square;
    // An even sum is dark: a1 is 0 + 0, while h1 is 7 + 0 and light.
    const QColor squareColor = (x + y) % 2 == 0 ? theme.squareDarkColor : theme.squareLightColor;
    square->Setup(x, y, side, squareColor, theme.playerColor, theme.enemyColor, theme.squareLightColor,
                  theme.squarePlayerMoveColor);
    // For the board's whole life, not only while it is enabled: the squares are its own.
    if (!isCreated_)
        squareListeners_.push_back(square->PlayerDidSelectSquare.Subscribe(
            [this](EditorUISquare* tapped) { Handle_PlayerDidSelectSquare(tapped); }));
}

void EditorUIBoard::LoadFEN(const QString& fen)
{
    const EditorRows rows = FENGenerator::BoardFromFEN(fen);
    if (!isCreated_ || rows.size() < numSquares)
        return;
    // Rows run from the eighth rank down, so row r is rank 7 - r: in the standard position, row 7,
    // column 4 is the white king, placed on file 4, rank 0, which is e1. Cells beyond eight are
    // ignored, and a short row leaves its remaining squares as they are.
    for (int r = numSquares - 1; r >= 0; --r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        for (int c = std::min<int>(numSquares, static_cast<int>(row.size())) - 1; c >= 0; --c)
            if (row[static_cast<std::size_t>(c)] != PieceSquare::Empty)
                allSquares[c][numSquares - 1 - r]->AddPiece(row[static_cast<std::size_t>(c)]);
    }
}

QString EditorUIBoard::FEN() const
{
    EditorRows rows;
    // Top rank first, the same row order that `LoadFEN` reads. Only piece values are handed on, as
    // the board knows nothing of whose turn it is.
    for (int rank = numSquares - 1; rank >= 0; --rank) {
        auto& row = rows.emplace_back();
        for (int file = 0; file < numSquares; ++file)
            row.push_back(allSquares[file][rank] ? allSquares[file][rank]->pieceSquare : PieceSquare::Empty);
    }
    return FENGenerator::FENFromArray(rows);
}

int EditorUIBoard::TotalWhitePieces() const
{
    int total = 0;
    for (const auto& file : allSquares)
        for (const EditorUISquare* square : file)
            total += square && PieceSquares::IsWhite(square->pieceSquare) ? 1 : 0;
    return total;
}

int EditorUIBoard::TotalBlackPieces() const
{
    int total = 0;
    for (const auto& file : allSquares)
        for (const EditorUISquare* square : file)
            total += square && PieceSquares::IsBlack(square->pieceSquare) ? 1 : 0;
    return total;
}

bool EditorUIBoard::Holds(PieceSquare piece) const
{
    for (const auto& file : allSquares)
        for (const EditorUISquare* square : file)
            if (square && square->pieceSquare == piece)
                return true;
    return false;
}

void EditorUIBoard::Reset()
{
    for (const auto& file : allSquares)
        for (EditorUISquare* square : file)
            if (square)
                square->RemovePiece();
}

void EditorUIBoard::EndSelection()
{
    if (selectedSquare)
        selectedSquare->HideHighlight();
    selectedSquare = nullptr;
    // Clears `selectedPiece` as well, whether it came from a palette or from the picked square.
    Disarm();
    isTrashSelected = false;
}

void EditorUIBoard::Arm(EditorUIPiece* piece)
{
    // Call `Disarm` first if another tile is armed, or that tile keeps its highlight.
    selectedPieceBox = piece;
    piece->ShowHighlight();
    selectedPiece = piece->pieceSquare;
}

void EditorUIBoard::Disarm()
{
    if (selectedPieceBox)
        selectedPieceBox->HideHighlight();
    selectedPieceBox = nullptr;
    selectedPiece = PieceSquare::Empty;
}

void EditorUIBoard::Handle_PlayerDidSelectPiece(EditorPiecesBox* box, EditorUIPiece* piece)
{
    if (selectedSquare)
        selectedSquare->HideHighlight();
    selectedSquare = nullptr;
    // Read before `Disarm` clears it. Tapping the armed queen again therefore ends in idle, while
    // tapping a rook arms the rook instead.
    const bool wasArmed = selectedPieceBox && selectedPieceBox->pieceSquare == piece->pieceSquare;
    Disarm();
    if (!wasArmed)
        Arm(piece);
    isTrashSelected = false;
    box->HighlightTrash(false);
}

void EditorUIBoard::Handle_PlayerDidSelectTrash(EditorPiecesBox* box)
{
    // With a board piece picked, the trash removes that piece at once and doesn't become armed.
    if (selectedSquare) {
        // Saved first, because the event reports the piece after the square has been emptied.
        const PieceSquare removed = selectedSquare->pieceSquare;
        selectedSquare->RemovePiece();
        selectedSquare->HideHighlight();
        selectedSquare = nullptr;
        selectedPiece = PieceSquare::Empty;
        DidRemovePiece.Raise(removed);
        return;
    }
    // Coming from an armed palette piece, the trash is switched on; from idle or from the trash
    // itself, the tap toggles it.
    if (selectedPieceBox) {
        Disarm();
        isTrashSelected = true;
    } else {
        isTrashSelected = !isTrashSelected;
    }
    box->HighlightTrash(isTrashSelected);
    selectedPiece = PieceSquare::Empty;
}

bool EditorUIBoard::IsRefusedByLimit(const EditorUISquare& square) const
{
    // Only a palette piece adds one: a moved piece leaves its square, so its colour's count can't grow.
    if (!selectedPieceBox)
        return false;
    const bool isWhite = PieceSquares::IsWhite(selectedPiece);
    const bool holdsSameColour =
        isWhite ? PieceSquares::IsWhite(square.pieceSquare) : PieceSquares::IsBlack(square.pieceSquare);
    const int total = isWhite ? TotalWhitePieces() : TotalBlackPieces();
    // With 16 white pieces, a white queen may replace a white pawn, as the total stays 16. On an
    // empty or black square it would be the 17th and is refused.
    return !holdsSameColour && total >= kMaxPiecesOfAColour;
}

void EditorUIBoard::Handle_PlayerDidSelectSquare(EditorUISquare* square)
{
    const PieceSquare s = selectedPiece;
    if (s == PieceSquare::Empty && square->IsEmpty())
        return;
    // Comes before the pick below: an armed trash also leaves `selectedPiece` empty, so the tap
    // would otherwise pick the piece up. The trash stays armed for further taps.
    if (isTrashSelected && !square->IsEmpty()) {
        const PieceSquare removed = square->pieceSquare;
        square->RemovePiece();
        DidRemovePiece.Raise(removed);
        return;
    }
    // Applies to palette kings only, so the king on the board can still be moved. Even a tap on
    // that king's own square is refused, and this check comes before the limit, so a full side
    // hears about the king.
    if (selectedPieceBox && s == PieceSquare::WhiteKing && HasWhiteKing()) {
        DidExceedWhiteKings.Raise();
        return;
    }
    if (selectedPieceBox && s == PieceSquare::BlackKing && HasBlackKing()) {
        DidExceedBlackKings.Raise();
        return;
    }
    // Nothing is in hand and the square is occupied, so this tap picks its piece up and the next
    // one drops it.
    if (s == PieceSquare::Empty) {
        selectedSquare = square;
        selectedPiece = square->pieceSquare;
        square->ShowHighlight();
        return;
    }
    if (IsRefusedByLimit(*square)) {
        if (PieceSquares::IsWhite(s))
            DidExceedWhitePieces.Raise();
        else
            DidExceedBlackPieces.Raise();
        return;
    }
    // A move may land on any piece, a king included, which is why both kings are checked again
    // before play.
    square->AddPiece(s);
    // Moving a pawn from e2 to e4 puts it on e4, then empties e2 and raises one event; an earlier
    // event would save the pawn on both squares.
    if (EditorUISquare* origin = std::exchange(selectedSquare, nullptr)) {
        // A piece dropped on its own square must stay, and removing it from the origin would erase
        // it.
        if (!origin->IsEqual(*square))
            origin->RemovePiece();
        origin->HideHighlight();
        selectedPiece = PieceSquare::Empty;
        DidReplacePiece.Raise(s);
        return;
    }
    // The palette piece stays armed, so the next tap places another copy.
    DidAddPiece.Raise(s);
}
