#include "Puzzles/List/FenPlacement.h"

#include <optional>

namespace FenPlacement {
namespace {

constexpr int kSquaresPerSide = 8;

std::optional<PieceNames> Kind(QChar letter)
{
    switch (letter.toLower().unicode()) {
    case 'p':
        return PieceNames::Pawn;
    case 'r':
        return PieceNames::Rook;
    case 'n':
        return PieceNames::Knight;
    case 'b':
        return PieceNames::Bishop;
    case 'q':
        return PieceNames::Queen;
    case 'k':
        return PieceNames::King;
    default:
        return std::nullopt;
    }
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
    int rank = kSquaresPerSide - 1;
    for (const QChar character : placement) {
        if (character == '/') {
            file = 0;
            --rank;
        } else if (const std::optional<PieceNames> kind = Kind(character)) {
            if (IsOnBoard(file, rank))
                pieces.push_back({file, rank, *kind, character.isUpper()});
            ++file;
        } else if (character == '.') {
            ++file;
        } else if (character.unicode() >= u'0' && character.unicode() <= u'9') {
            file += character.unicode() - u'0';
        }
    }
    return pieces;
}

} // namespace FenPlacement
