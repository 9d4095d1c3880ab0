/*
 * Turns the editor's rows into FEN text and back. Both directions share one letter table indexed
 * by the number of a PieceSquare, so the enum's order and the tables here must change together.
 */
#include "Learn/BoardEditor/FENGenerator.h"

#include <array>
#include <utility>

namespace {

constexpr auto kStartFEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -";
// Indexed by the value of a PieceSquare.
constexpr std::array<char, 13> kLetters{'\0', 'K', 'Q', 'R', 'B', 'N', 'P', 'k', 'q', 'r', 'b', 'n', 'p'};
// The order of the white pieces in PieceSquare, which the black ones repeat; Kind counts on it.
constexpr std::array<PieceNames, 6> kKinds{PieceNames::King,   PieceNames::Queen,  PieceNames::Rook,
                                           PieceNames::Bishop, PieceNames::Knight, PieceNames::Pawn};

} // namespace

bool PieceSquares::IsWhite(PieceSquare piece)
{
    return piece >= PieceSquare::WhiteKing && piece <= PieceSquare::WhitePawn;
}

bool PieceSquares::IsBlack(PieceSquare piece)
{
    return piece >= PieceSquare::BlackKing && piece <= PieceSquare::BlackPawn;
}

PieceNames PieceSquares::Kind(PieceSquare piece)
{
    // Maps 1 to 6 and 7 to 12 both onto 0 to 5: WhiteKing gives (1 + 5) % 6 = 0, BlackPawn gives
    // (12 + 5) % 6 = 5. Empty would give 5 as well.
    return kKinds[static_cast<std::size_t>((static_cast<int>(piece) + 5) % 6)];
}

QString FENGenerator::FENFromArray(const EditorRows& rows)
{
    QString fen;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0)
            fen += '/';
        int run = 0;
        for (const PieceSquare cell : rows[row]) {
            if (cell == PieceSquare::Empty) {
                ++run;
                continue;
            }
            // A piece closes the run of empty squares before it. Three empty squares, a black pawn
            // and four more give "3p4", where the 4 is written after the loop.
            if (run > 0)
                fen += QString::number(std::exchange(run, 0));
            fen += StringFromPieceSquare(cell);
        }
        if (run > 0)
            fen += QString::number(run);
    }
    return fen + kFENTail;
}

QString FENGenerator::StringFromPieceSquare(PieceSquare piece)
{
    const auto index = static_cast<std::size_t>(piece);
    // Empty and numbers outside the table give an empty string.
    return index >= 1 && index < kLetters.size() ? QString(QChar(kLetters[index])) : QString();
}

EditorRows FENGenerator::BoardFromFEN(const QString& fen)
{
    // One row stands ready, so back() is valid before the first slash.
    EditorRows rows(1);
    for (const QChar c : fen.isEmpty() ? QString(kStartFEN) : fen) {
        if (c == ' ')
            break;
        if (c == '/')
            rows.emplace_back();
        else if (c >= '0' && c <= '9')
            rows.back().insert(rows.back().end(), c.digitValue(), PieceSquare::Empty);
        else
            rows.back().push_back(PieceSquareFromString(c));
    }
    return rows;
}

// Case decides the side: "N" is found at 5, WhiteKnight, and "n" at 11, BlackKnight. An unknown
// letter gives Empty, so in BoardFromFEN it still takes up one square.
PieceSquare FENGenerator::PieceSquareFromString(const QString& letter)
{
    if (letter.size() != 1)
        return PieceSquare::Empty;
    for (std::size_t index = 1; index < kLetters.size(); ++index)
        if (letter[0] == QChar(kLetters[index]))
            return static_cast<PieceSquare>(index);
    return PieceSquare::Empty;
}
