#pragma once

#include "ChessCore/Names.h"

#include <QString>

/// The sources of a piece's two pictures. Both are masks that stand for one whole square; the outline goes behind.
namespace PieceArt {

QString Body(PieceNames name);
QString Outline(PieceNames name);

} // namespace PieceArt
