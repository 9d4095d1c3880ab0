/*
 * Builds move records, tests them against the board without playing them, and turns them into
 * text. The constructor copies the piece's square and counters as they stand, so it must run
 * before the piece moves. Description reads the piece's present promotion state and EnemyStatus,
 * so it depends on when it is called. Search notes live in a separate block that is allocated at
 * the first note.
 */
#include "ChessCore/Move.h"

#include "ChessCore/Board.h"
#include "ChessCore/Game.h"

namespace {

// Indexed by MoveNames in both directions, so the order must match the enumeration.
constexpr std::array<std::string_view, 9> kMoveNames{
    "Standard",          "CastleQueenSide",     "CastleKingSide",      "PawnPromotionQueen",
    "PawnPromotionRook", "PawnPromotionKnight", "PawnPromotionBishop", "EnPassent",
    "NullMove",
};

std::string_view Letter(const Piece& piece)
{
    return piece.Name() == PieceNames::Pawn ? "" : piece.Abbreviation();
}

std::string PathText(const Move& move)
{
    if (IsCastling(move.Name))
        return move.Name == MoveNames::CastleQueenSide ? "O-O-O" : "O-O";

    // A promoted piece gets no letter here, because it set out as a pawn. Description adds the new
    // kind after a colon.
    std::string text(move.Piece->HasBeenPromoted() ? "" : Letter(*move.Piece));
    text += move.From->Name();
    if (move.PiecesCaptured)
        text.append("x").append(Letter(*move.PiecesCaptured->MainPiece()));
    else
        text += '-';
    return text + move.To->Name();
}

std::string_view StatusText(const Move& move)
{
    switch (move.EnemyStatus) {
    case PlayerStatusNames::InCheck:
        return "+";
    case PlayerStatusNames::InStalemate:
        return " 1/2-1/2";
    case PlayerStatusNames::InCheckMate:
        return move.Piece->Colour() == PlayerColourNames::Black ? "# 0-1" : "# 1-0";
    case PlayerStatusNames::Normal:
        break;
    }
    return "";
}

} // namespace

// Defined here because it holds a Moves by value, and Moves is still incomplete in Move.h.
struct Move::Analysis {
    std::string comment;
    std::optional<::Moves> replies;
};

Move::Move(MoveNames moveName, ::Piece& piece, const Square& to, ::Piece* victim)
    : Name(moveName), TurnNo(Game::TurnNo), LastMoveTurnNo(piece.LastMoveTurnNo), Piece(&piece), From(&piece.Square()),
      To(&to)
{
    // Captures and pawn moves leave the counter at its default of 0. Another move after a count of
    // 7 gets 8.
    if (victim)
        PiecesCaptured = Board::GetCapturedPieces(piece, victim);
    else if (piece.Name() != PieceNames::Pawn)
        FiftyMoveDrawCounter = Game::FiftyMoveDrawCounter() + 1;
}

Move Move::Null()
{
    Move move;
    move.TurnNo = Game::TurnNo;
    return move;
}

MoveNames Move::MoveNameFromString(std::string_view moveName)
{
    if (moveName == "PawnPromotion")
        return MoveNames::PawnPromotionQueen;
    // Text that is not found gives index 9 and "NullMove" gives 8. Neither is below NullMove, so
    // both become Standard.
    const auto name = static_cast<MoveNames>(std::ranges::find(kMoveNames, moveName) - kMoveNames.begin());
    return name < MoveNames::NullMove ? name : MoveNames::Standard;
}

std::string_view Move::MoveNameToString(MoveNames moveName)
{
    return kMoveNames[Row(moveName)];
}

// Works on sets of squares as they would be after the move, and leaves the board itself untouched.
bool Move::LeavesKingAttacked() const
{
    // Taken from the capture list rather than from To, because an en passant victim stands
    // elsewhere and its removal can open a line to the king.
    Squares removed;
    if (PiecesCaptured) {
        for (const ::Piece* captured : *PiecesCaptured)
            removed.Add(captured->Square().Ordinal);
    }
    // To is added last: in an ordinary capture it is also among the removed squares, and the mover
    // must end up occupying it.
    const Squares occupied = (Board::Occupied() - removed - Squares::Only(From->Ordinal)) | Squares::Only(To->Ordinal);
    const Square& king = Piece->Name() == PieceNames::King ? *To : Piece->Player().King().Square();
    // The captured pieces are still on the board and could be reported as attackers, so they are
    // subtracted from the result too.
    return (Board::Attackers(king.Ordinal, Opposite(Piece->Colour()), occupied) - removed).Any();
}

std::string Move::Description() const
{
    std::string text = PathText(*this);
    if (Piece->HasBeenPromoted())
        text.append(":").append(Piece->Abbreviation());
    text += StatusText(*this);
    if (IsThreeMoveRepetition || IsFiftyMoveDraw())
        text += " 1/2-1/2";
    return text;
}

std::string_view Move::DebugComment() const
{
    return analysis_ ? analysis_->comment : std::string_view();
}

Moves* Move::Moves() const
{
    return analysis_ && analysis_->replies ? &*analysis_->replies : nullptr;
}

void Move::AppendComment(std::string_view comment)
{
    EnsureAnalysis().comment += comment;
}

void Move::StartBranch()
{
    // Replaces any earlier replies with an empty list and keeps the comment.
    EnsureAnalysis().replies.emplace();
}

Move::Analysis& Move::EnsureAnalysis()
{
    // A copy taken before this allocation has no block to share and will get its own. Copies taken
    // afterwards share this one.
    if (!analysis_)
        analysis_ = std::make_shared<Analysis>();
    return *analysis_;
}
