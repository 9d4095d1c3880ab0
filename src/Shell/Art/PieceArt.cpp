#include "Shell/Art/PieceArt.h"

#include "Platform/Controls/Picture.h"
#include "Shell/Art/Tones.h"
#include "Shell/Utils/Contrast.h"

#include <array>

namespace PieceArt {
namespace {

/// On both squares: comfortably, so that the last move's tint still leaves 3:1, and at the very least.
constexpr std::array kOnSquares{6.0, 4.5, 3.0};
/// Against the body, so that the cut lines read inside it.
constexpr std::array kFromBody{2.0, 1.5, 1.0};
/// Below this, the outline would vanish in the body's cuts, which then take a tone of their own that parts from it.
constexpr double kCutsFromBody = 1.6;
constexpr double kOwnCutsFromBody = 2.5;
/// How much white an open piece's inside takes, and how far it must then part from the band around it.
constexpr double kPale = 0.7;
constexpr double kInsideFromBand = 1.4;
/// A side too light to be made paler is hollowed instead, in the board's depth.
constexpr double kHollow = 0.75;

double LeastOn(const QColor& tone, const QColor& light, const QColor& dark)
{
    return std::min(ContrastRatio(tone, light), ContrastRatio(tone, dark));
}

} // namespace

QString Body(PieceNames name)
{
    constexpr std::array<const char*, kPieceNameCount> kNames{"pawn", "bishop", "knight", "rook", "queen", "king"};
    return QString("pieces/") + kNames[Row(name)];
}

QString Outline(PieceNames name)
{
    // The drawing's stroke gives 3%, and this the rest.
    return Body(name) + "-outline>1";
}

QString Inside(PieceNames name)
{
    return Body(name) + "<6";
}

QString Cuts(PieceNames name)
{
    // The drawing's stroke taken off again, and a little more, so that none of it shows past the body where the
    // shape's hollows are filled.
    return Body(name) + "-outline<6";
}

void PaintLayer(Picture* layer, const QColor& color, bool isPieceShown)
{
    if (!layer)
        return;
    layer->SetColor(color);
    layer->setVisible(isPieceShown && color.alpha() > 0);
}

QColor OutlineFor(const QColor& body, const QColor& light, const QColor& dark)
{
    // Along the body's own hue: from its darkest to its lightest tone, the one nearest to it that does the job.
    const QColor hsl = body.toHsl();
    for (const double onSquares : kOnSquares)
        for (const double fromBody : kFromBody) {
            std::optional<QColor> best;
            int bestDistance = 256;
            for (int lightness = 0; lightness <= 255; ++lightness) {
                const QColor tone = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness).toRgb();
                const int distance = std::abs(lightness - hsl.lightness());
                if (distance < bestDistance && LeastOn(tone, light, dark) >= onSquares &&
                    ContrastRatio(tone, body) >= fromBody) {
                    best = tone;
                    bestDistance = distance;
                }
            }
            if (best)
                return *best;
        }
    return LeastOn(Qt::black, light, dark) > LeastOn(Qt::white, light, dark) ? QColor(Qt::black) : QColor(Qt::white);
}

QColor CutsFor(const QColor& body, const QColor& outline)
{
    if (ContrastRatio(body, outline) >= kCutsFromBody)
        return Qt::transparent;
    const QColor hsl = body.toHsl();
    const bool isDeep = ContrastRatio(body, Qt::white) > ContrastRatio(body, Qt::black);
    for (int step = 0; step <= 255; ++step) {
        const int lightness = isDeep ? hsl.lightness() + step : hsl.lightness() - step;
        const QColor tone = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), std::clamp(lightness, 0, 255)).toRgb();
        if (ContrastRatio(tone, body) >= kOwnCutsFromBody)
            return tone;
    }
    return isDeep ? QColor(Qt::white) : QColor(Qt::black);
}

Looks LooksFor(const QColor& player, const QColor& enemy, const QColor& light, const QColor& dark)
{
    Looks looks{{player, OutlineFor(player, light, dark)}, {enemy, OutlineFor(enemy, light, dark)}};
    for (Look* look : {&looks.player, &looks.enemy})
        look->cuts = CutsFor(look->body, look->outline);
    if (Tones::LeastDeltaE(player, enemy) >= kLeastDeltaEByColourAlone)
        return looks;
    Look& lighter = Tones::ToLab(player).l >= Tones::ToLab(enemy).l ? looks.player : looks.enemy;
    // Paler still, so that it parts further from the darker side.
    lighter.inside = Tones::Mixed(lighter.body, Qt::white, kPale);
    if (ContrastRatio(lighter.inside, lighter.body) < kInsideFromBand)
        lighter.inside = Tones::Mixed(
            lighter.body, ContrastRatio(light, Qt::black) < ContrastRatio(dark, Qt::black) ? light : dark, kHollow);
    return looks;
}

} // namespace PieceArt
