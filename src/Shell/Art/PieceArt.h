#pragma once

#include "ChessCore/Names.h"

#include <QColor>
#include <QString>

class Picture;

/// The sources of a piece's pictures, and the tones they are drawn in. All are masks that stand for one whole square;
/// the outline goes behind the body, and an open piece's pale inside over it.
namespace PieceArt {

QString Body(PieceNames name);
/// Reaches about 4% of a square past the body, and never less than a pixel.
QString Outline(PieceNames name);
/// The body less a band along every edge of it, inner cuts included.
QString Inside(PieceNames name);
/// The whole shape without its inner cuts, which show through the body where it is cut.
QString Cuts(PieceNames name);

/// How one side's pieces are drawn on the squares of a board.
struct Look {
    QColor body;
    /// Also the inner cut lines: the side's own colour, lightened or deepened until it stands out on both squares.
    QColor outline;
    /// The pale inside of an open piece; see-through for a solid one.
    QColor inside = Qt::transparent;
    /// For a body so deep that no outline both stands out on the squares and parts from it, such as a black one on
    /// a light board, the inner cut lines take a lighter tone of their own; see-through otherwise.
    QColor cuts = Qt::transparent;

    bool IsOpen() const { return inside.alpha() > 0; }
    bool HasOwnCuts() const { return cuts.alpha() > 0; }
    bool operator==(const Look&) const = default;
};

struct Looks {
    Look player;
    Look enemy;
};

/// A piece's optional layer, its inside or its own cuts: in `color`, and seen only while the piece shows and the
/// colour is not see-through. Nothing when the view has no such layer.
void PaintLayer(Picture* layer, const QColor& color, bool isPieceShown);

/// Below this difference, in any of the common visions, the two sides differ in form too.
constexpr double kLeastDeltaEByColourAlone = 30;

/// The outline's tone for pieces of `body` on the two squares.
QColor OutlineFor(const QColor& body, const QColor& light, const QColor& dark);
/// The two sides' looks: where their colours are too close, the lighter side is drawn open and the darker solid.
Looks LooksFor(const QColor& player, const QColor& enemy, const QColor& light, const QColor& dark);

} // namespace PieceArt
