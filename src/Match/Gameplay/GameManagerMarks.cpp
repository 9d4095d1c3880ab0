/*
 * Marks squares on the board view for the last move, its captures, a check and the choices of a
 * selected piece. Each method that marks a square also records it in highlightedSquares, the one
 * list from which HideCells later clears the marks. A mark that is not recorded there would stay
 * on the board. The colour flag passed along tells the player's marks from the enemy's.
 */
#include "ChessCore/Board.h"
#include "Match/Gameplay/GameManager.h"
#include "Match/Gameplay/UIBoard.h"

void GameManager::HighlightLastMove()
{
    // Old marks go first, since the steps below only add. The selection is dropped with them, as
    // its target marks are gone.
    HideCells();
    selectedPiece = nullptr;
    selectedPieceMoves.reset();
    if (const Move* move = Game::MoveHistory.Last()) {
        ShowMovementCells(*move);
        ManageGameStatus(move);
    }
}

void GameManager::ShowMovementCells(const Move& move)
{
    const bool isPlayerColor = IsPlayerColor(move.Piece->Colour());
    const auto mark = [&](int file, int rank) {
        UISquare* square = board->GetSquare(file, rank);
        square->ShowMoveHighlight(isPlayerColor);
        highlightedSquares.append(square);
    };
    const int fromFile = move.From->File;
    const int fromRank = move.From->Rank;
    const int toFile = move.To->File;
    const int toRank = move.To->Rank;
    // A knight jumps, so only its two ends are marked; other moves mark each square of their way,
    // both ends included.
    if (move.Piece->Name() == PieceNames::Knight) {
        mark(fromFile, fromRank);
        mark(toFile, toRank);
    } else if (fromFile == toFile) {
        for (int rank = std::min(fromRank, toRank); rank <= std::max(fromRank, toRank); ++rank)
            mark(fromFile, rank);
    } else if (fromRank == toRank) {
        for (int file = std::min(fromFile, toFile); file <= std::max(fromFile, toFile); ++file)
            mark(file, fromRank);
    } else {
        // The diagonal is walked from its left end, whichever way the piece went. From file 5,
        // rank 2 to file 2, rank 5 the walk starts at rank 5 with step -1: (2,5), (3,4), (4,3),
        // (5,2).
        const bool fromIsLeft = fromFile < toFile;
        const int startRank = fromIsLeft ? fromRank : toRank;
        const int endRank = fromIsLeft ? toRank : fromRank;
        const int step = endRank > startRank ? 1 : -1;
        for (int file = std::min(fromFile, toFile), rank = startRank; file <= std::max(fromFile, toFile);
             ++file, rank += step)
            mark(file, rank);
    }
    if (move.PiecesCaptured && !move.PiecesCaptured->IsEmpty())
        ShowCaptureCells(move, isPlayerColor);
}

void GameManager::ShowCaptureCells(const Move& move, bool isPlayerColor)
{
    const Piece& captured = *move.PiecesCaptured->MainPiece();
    const Square& lines = captured.Square();
    // A null square means that there is no king to compare, and counts as off the lines.
    const auto isOnLines = [&](const Square* king) {
        return king && (king->File == lines.File || king->Rank == lines.Rank);
    };
    // With a king involved the rule took the captured piece alone.
    if (move.Piece->Name() == PieceNames::King || isOnLines(Board::WhiteKingSquare()) ||
        isOnLines(Board::BlackKingSquare())) {
        // The mark sits where the mover stands but takes the colour of the captured piece's side.
        UISquare* square = board->GetSquare(move.Piece->Square());
        square->ShowCaptureHighlight(IsPlayerColor(captured.Colour()));
        highlightedSquares.append(square);
        return;
    }
    for (const Piece* piece : *move.PiecesCaptured) {
        UISquare* square = board->GetSquare(piece->Square());
        square->ShowCaptureHighlight(IsPlayerColor(piece->Colour()));
        highlightedSquares.append(square);
    }
    // One pass covers the whole file and rank through the main captured piece. Their crossing
    // comes up twice, and squares marked above may come up again, so Highlight records each just
    // once.
    for (int i = 0; i < UIBoard::numSquares; ++i)
        for (UISquare* square : {board->GetSquare(lines.File, i), board->GetSquare(i, lines.Rank)}) {
            square->ShowCaptureLineHighlight(isPlayerColor);
            Highlight(square);
        }
}

void GameManager::ManageGameStatus(const Move* move)
{
    if (!move || !move->IsEnemyInCheck)
        return;
    // The king in check belongs to the mover's opponent, while the mark takes the mover's colour.
    const Square* king = Board::KingSquare(move->Piece->Player().OpposingPlayer());
    if (!king)
        return;
    UISquare* square = board->GetSquare(*king);
    square->ShowCheckHighlight(IsPlayerColor(move->Piece->Colour()));
    Highlight(square);
}

void GameManager::ShowCells(const Moves& moves, int file, int rank, PlayerColourNames color)
{
    const bool isPlayerColor = IsPlayerColor(color);
    UISquare* origin = board->GetSquare(file, rank);
    origin->ShowOriginHighlight(isPlayerColor);
    highlightedSquares.append(origin);
    // With no moves to show, the origin alone stays marked.
    for (const Move& move : moves) {
        UISquare* target = board->GetSquare(*move.To);
        target->ShowTargetHighlight(isPlayerColor);
        highlightedSquares.append(target);
    }
}

void GameManager::Highlight(UISquare* square)
{
    if (!highlightedSquares.contains(square))
        highlightedSquares.append(square);
}

void GameManager::HighlighSquare(int file, int rank, bool shouldUsePlayerColor)
{
    UISquare* square = board->GetSquare(file, rank);
    square->ShowOriginHighlight(shouldUsePlayerColor);
    highlightedSquares.append(square);
}

void GameManager::HideCells()
{
    // The list is emptied before the marks are cleared. Its entries are QPointers, which turn null
    // when a square is destroyed, hence the test.
    for (UISquare* square : std::exchange(highlightedSquares, {}))
        if (square)
            square->HideHighlight();
}
