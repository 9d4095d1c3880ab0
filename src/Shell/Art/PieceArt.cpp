#include "Shell/Art/PieceArt.h"

#include <array>

namespace PieceArt {

QString Body(PieceNames name)
{
    constexpr std::array<const char*, kPieceNameCount> kNames{"pawn", "bishop", "knight", "rook", "queen", "king"};
    return QString("pieces/") + kNames[Row(name)];
}

QString Outline(PieceNames name)
{
    return Body(name) + "-outline";
}

} // namespace PieceArt
