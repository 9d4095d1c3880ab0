/*
 * Walks once through a FEN's first field with a file and a rank as cursor, and lists each piece
 * that lands on the board. Letters add a piece and move on, digits and dots only move on, and a
 * slash starts the next rank down.
 */
#include "Puzzles/List/FenPlacement.h"

#include <array>
#include <optional>

namespace FenPlacement {
namespace {

constexpr int kSquaresPerSide = 8;

std::optional<PieceNames> Kind(QChar letter)
{
    static constexpr std::array<std::pair<char16_t, PieceNames>, kPieceNameCount> kLetters{{
        {u'p', PieceNames::Pawn},
        {u'r', PieceNames::Rook},
        {u'n', PieceNames::Knight},
        {u'b', PieceNames::Bishop},
        {u'q', PieceNames::Queen},
        {u'k', PieceNames::King},
    }};
    // Only the plain letters: the Kelvin sign, for one, lowers to a "k".
    if (letter.unicode() > 0x7f)
        return std::nullopt;
    const char16_t lower = letter.toLower().unicode();
    for (const auto& [known, kind] : kLetters)
        if (lower == known)
            return kind;
    return std::nullopt;
}

bool IsOnBoard(int file, int rank)
{
    return file >= 0 && file < kSquaresPerSide && rank >= 0 && rank < kSquaresPerSide;
}

} // namespace

std::vector<Placed> Read(const QString& fen)
{
    const QString placement = fen.section(' ', 0, 0);
    std::vector<Placed> pieces;
    int file = 0;
    // A FEN begins with the eighth rank, at index 7.
    int rank = kSquaresPerSide - 1;
    for (const QChar character : placement) {
        if (character == '/') {
            file = 0;
            --rank;
        } else if (const std::optional<PieceNames> kind = Kind(character)) {
            // The file advances even when the piece is left out, so the rest of the row keeps its
            // place.
            if (IsOnBoard(file, rank))
                pieces.push_back({file, rank, *kind, character.isUpper()});
            ++file;
        } else if (character == '.') {
            ++file;
        } else if (character.unicode() >= u'0' && character.unicode() <= u'9') {
            // In "4k3" the 4 moves the file to 4, and the black king lands on e8.
            file += character.unicode() - u'0';
        }
    }
    return pieces;
}

} // namespace FenPlacement
