/*
 * Turns a checked position into the state of the running game, and the running game back into
 * text. Setting up empties both armies before it brings back the chosen pieces, then sets castling
 * rights, turn and counters, and establishes the position keys last. Castling rights are kept as
 * the move counts of the corner rooks. Writing reads the board, the move history and the counters.
 */
#include "ChessCore/Fen.h"

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "ChessCore/PieceKing.h"

#include <algorithm>

namespace {

struct CastlingSide {
    char letter;
    PlayerColourNames colour;
    int rookFile;
    bool (*isPossible)(const Piece& king);
};

constexpr std::array<CastlingSide, 4> kCastlingSides{{
    {'K', PlayerColourNames::White, 7, PieceKing::CanCastleKingSide},
    {'Q', PlayerColourNames::White, 0, PieceKing::CanCastleQueenSide},
    {'k', PlayerColourNames::Black, 7, PieceKing::CanCastleKingSide},
    {'q', PlayerColourNames::Black, 0, PieceKing::CanCastleQueenSide},
}};

// Overrides the move count of a rook that stands in its own corner: 0 if its letter is present, 1
// if not. A letter without such a rook changes nothing.
void SetCastling(std::string_view letters)
{
    for (const CastlingSide& side : kCastlingSides) {
        Piece* piece = Board::GetPiece(side.rookFile, Game::PlayerOf(side.colour).HomeRank());
        if (piece && piece->Name() == PieceNames::Rook && piece->Colour() == side.colour)
            piece->NoOfMoves = letters.find(side.letter) == std::string_view::npos ? 1 : 0;
    }
}

char Letter(const Piece& piece)
{
    const char upperCase = piece.Abbreviation().front();
    return piece.Colour() == PlayerColourNames::White ? upperCase : static_cast<char>(upperCase - 'A' + 'a');
}

std::string FenGet1Pieces()
{
    std::string text;
    for (int rank = Board::RankCount - 1; rank >= 0; --rank) {
        for (int file = 0; file < Board::FileCount; ++file) {
            // An empty square after another raises the digit just written, so three in a row go
            // from 1 to 3. The file check keeps a run from crossing into the next rank.
            if (const Piece* piece = Board::GetPiece(file, rank))
                text += Letter(*piece);
            else if (file > 0 && !Board::GetPiece(file - 1, rank))
                ++text.back();
            else
                text += '1';
        }
        if (rank > 0)
            text += '/';
    }
    return text;
}

std::string FenGet3CastlingIsPossible()
{
    std::string letters;
    for (const CastlingSide& side : kCastlingSides) {
        if (side.isPossible(Game::PlayerOf(side.colour).King()))
            letters += side.letter;
    }
    return letters.empty() ? "-" : letters;
}

std::string FenGet4EnPassant()
{
    const Move* move = Game::MoveHistory.Last();
    if (!move || move->Piece->Name() != PieceNames::Pawn || std::abs(move->To->Rank - move->From->Rank) != 2)
        return "-";
    // Ranks are 16 ordinals apart, so the mean of both ends is the square between: e2 is 20, e4 is
    // 52, and 36 is e3.
    return Board::GetSquare((move->From->Ordinal + move->To->Ordinal) / 2)->Name();
}

// The largest values that the validator lets through, so that a stored position can always be opened again. A clock
// of 100 has ended the game already.
constexpr int kLargestHalfMoveClock = 99;
constexpr int kLargestMoveNumber = 200;

} // namespace

void Fen::SetBoardPosition(const FenPosition& position)
{
    Game::FenStartPosition = position.text;
    Game::PlayerWhite().CaptureAllPieces();
    Game::PlayerBlack().CaptureAllPieces();
    for (const FenPosition::Placement& placement : position.pieces) {
        Piece& piece = Game::PlayerOf(placement.colour).ArmyPiece(placement.armyIndex);
        piece.Uncapture(*placement.square, placement.name);
        piece.NoOfMoves = placement.hasMoved ? 1 : 0;
    }
    // Must follow the loop, which sets the same move counts.
    SetCastling(position.castling);

    Game::SetPlayerToPlay(position.sideToMove);
    Game::FiftyMoveDrawBase = position.halfMoveClock;
    // Counts half moves from 0: move 1 with White to play gives 0, move 3 with Black to play gives
    // 5.
    Game::TurnNo = 2 * (position.fullMoveNumber - 1) + (position.sideToMove == PlayerColourNames::Black ? 1 : 0);

    // The pawn gets one move, dated to the current turn, so TurnNo has to be set before this.
    if (position.enPassantPawn) {
        position.enPassantPawn->Piece->NoOfMoves = 1;
        position.enPassantPawn->Piece->LastMoveTurnNo = Game::TurnNo;
    }
    Board::EstablishHashKey();
    assert(Board::IsConsistent());
}

std::string Fen::GetBoardPosition()
{
    // This can take back a move that a stopped thought has just made, so the position is read only
    // afterwards.
    Game::SuspendPondering();
    const bool whiteToMove = Game::PlayerToPlay().Colour == PlayerColourNames::White;
    std::string text = FenGet1Pieces() + (whiteToMove ? " w " : " b ") + FenGet3CastlingIsPossible() + ' ' +
                       FenGet4EnPassant() + ' ' +
                       std::to_string(std::min(Game::FiftyMoveDrawCounter(), kLargestHalfMoveClock)) + ' ' +
                       std::to_string(std::min(Game::MoveNo() + 1, kLargestMoveNumber));
    Game::ResumePondering();
    return text;
}
