#include "Match/Gameplay/BoardMarks.h"
#include "Platform/Controls/Art.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Art/PieceArt.h"
#include "Shell/Art/Tones.h"
#include "Shell/Utils/Contrast.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

/// A square in the window that the game opens with, and on the smallest preview.
constexpr int kBoardSquare = 54;
constexpr int kPreviewSquare = 16;
constexpr std::array kKinds{PieceNames::Pawn,   PieceNames::Rook,  PieceNames::Knight,
                            PieceNames::Bishop, PieceNames::Queen, PieceNames::King};

QImage Mask(const QString& name, int side)
{
    return Art::Render(name, {side, side}, Qt::white);
}

/// One piece drawn as the board draws it, on a square of that colour.
struct Rendered {
    QImage picture;
    QImage body;
    QImage outline;
    QImage inside;
    /// The shape with its cuts filled: what lies within it is no rim, even where a cut reaches the edge.
    QImage cuts;

    Rendered(PieceNames kind, const PieceArt::Look& look, const QColor& square, int side)
        : picture(side, side, QImage::Format_ARGB32_Premultiplied), body(Mask(PieceArt::Body(kind), side)),
          outline(Mask(PieceArt::Outline(kind), side)), inside(Mask(PieceArt::Inside(kind), side)),
          cuts(Mask(PieceArt::Cuts(kind), side))
    {
        picture.fill(square);
        QPainter painter(&picture);
        painter.drawImage(0, 0, Art::Render(PieceArt::Outline(kind), {side, side}, look.outline.rgb()));
        if (look.HasOwnCuts())
            painter.drawImage(0, 0, Art::Render(PieceArt::Cuts(kind), {side, side}, look.cuts.rgb()));
        painter.drawImage(0, 0, Art::Render(PieceArt::Body(kind), {side, side}, look.body.rgb()));
        if (look.IsOpen())
            painter.drawImage(0, 0, Art::Render(PieceArt::Inside(kind), {side, side}, look.inside.rgb()));
    }

    bool IsBody(int x, int y) const { return qAlpha(body.pixel(x, y)) >= 128; }

    bool Stands(int x, int y, const QColor& square) const
    {
        return ContrastRatio(picture.pixelColor(x, y), square) >= 3;
    }

    /// Of the pixels just outside the body, the share where a pixel at 3:1 on the square parts the body from it,
    /// right there or next to it: the rim all round, whatever the antialiasing of the body's edge.
    double RimShare(const QColor& square) const
    {
        const QImage outside = Outside();
        int rim = 0;
        int standing = 0;
        for (int y = 1; y + 1 < picture.height(); ++y)
            for (int x = 1; x + 1 < picture.width(); ++x) {
                if (!outside.pixelIndex(x, y) || qAlpha(cuts.pixel(x, y)) >= 128 ||
                    !(IsBody(x - 1, y) || IsBody(x + 1, y) || IsBody(x, y - 1) || IsBody(x, y + 1)))
                    continue;
                ++rim;
                const auto parts = [&](int nx, int ny) { return !IsBody(nx, ny) && Stands(nx, ny, square); };
                standing +=
                    Stands(x, y, square) || parts(x - 1, y) || parts(x + 1, y) || parts(x, y - 1) || parts(x, y + 1);
            }
        return rim == 0 ? 0 : static_cast<double>(standing) / rim;
    }

    /// The pixels around the body, reached from the picture's edge without crossing it: not its inner cuts.
    QImage Outside() const
    {
        QImage outside(picture.size(), QImage::Format_Mono);
        outside.fill(0);
        QList<QPoint> open{{0, 0}};
        while (!open.isEmpty()) {
            const QPoint at = open.takeLast();
            if (!outside.rect().contains(at) || outside.pixelIndex(at) || IsBody(at.x(), at.y()))
                continue;
            outside.setPixel(at, 1);
            open << at + QPoint(1, 0) << at - QPoint(1, 0) << at + QPoint(0, 1) << at - QPoint(0, 1);
        }
        return outside;
    }

    /// What the piece looks like from afar: the mean of its pixels.
    QColor Mean() const
    {
        double r = 0;
        double g = 0;
        double b = 0;
        double weight = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const double cover = qAlpha(outline.pixel(x, y)) / 255.0;
                const QColor pixel = picture.pixelColor(x, y);
                r += pixel.redF() * cover;
                g += pixel.greenF() * cover;
                b += pixel.blueF() * cover;
                weight += cover;
            }
        return QColor::fromRgbF(static_cast<float>(r / weight), static_cast<float>(g / weight),
                                static_cast<float>(b / weight));
    }

    /// Pixels at least half inside an open piece's pale inside.
    int InsidePixels() const
    {
        int count = 0;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                count += qAlpha(inside.pixel(x, y)) >= 128;
        return count;
    }
};

double LeastOnSquares(const QColor& tone, const Theme& theme)
{
    return std::min(ContrastRatio(tone, theme.squareLightColor), ContrastRatio(tone, theme.squareDarkColor));
}

PieceArt::Looks LooksOf(const Theme& theme)
{
    return PieceArt::LooksFor(theme.playerColor, theme.enemyColor, theme.squareLightColor, theme.squareDarkColor);
}

TEST(Tones, DeltaEMatchesThePublishedPairs)
{
    const struct {
        Tones::Lab first;
        Tones::Lab second;
        double deltaE;
    } pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {{50, 2.5, 0}, {56, -27, -3}, 31.9030},
    };
    for (const auto& [first, second, deltaE] : pairs) {
        EXPECT_NEAR(Tones::DeltaE(first, second), deltaE, 1e-4);
        EXPECT_NEAR(Tones::DeltaE(second, first), deltaE, 1e-4);
    }
    // Greys look the same to everyone; a red and a green that differ in hue alone are close for the red-blind.
    EXPECT_LT(Tones::DeltaE(Tones::Simulated(QColor(128, 128, 128), Tones::Vision::Protanopia), QColor(128, 128, 128)),
              1);
    EXPECT_LT(Tones::LeastDeltaE(QColor(200, 60, 60), QColor(110, 130, 40)), 15);
    EXPECT_GT(Tones::DeltaE(QColor(200, 60, 60), QColor(110, 130, 40)), 40);
}

TEST(BoardLook, EveryPieceHasAnOutlineOfAPixelAtLeastThatStandsOutOnBothSquares)
{
    std::printf("theme | side   | outline on light, dark | rim share at 54, 16 px | cuts on body\n");
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        const PieceArt::Looks looks = LooksOf(theme);
        for (const auto& [side, look] : {std::pair{"player", looks.player}, std::pair{"enemy", looks.enemy}}) {
            double onBoard = 1;
            double onPreview = 1;
            for (const PieceNames kind : kKinds)
                for (const QColor& square : {theme.squareLightColor, theme.squareDarkColor}) {
                    onBoard = std::min(onBoard, Rendered(kind, look, square, kBoardSquare).RimShare(square));
                    onPreview = std::min(onPreview, Rendered(kind, look, square, kPreviewSquare).RimShare(square));
                }
            // The knight's eye, the bishop's slit: the cuts show the outline, or a tone of their own, in the body.
            const double cuts = ContrastRatio(look.HasOwnCuts() ? look.cuts : look.outline, look.body);
            std::printf("%5d | %-6s | %5.2f, %5.2f           | %4.2f, %4.2f               | %4.2f\n", index, side,
                        ContrastRatio(look.outline, theme.squareLightColor),
                        ContrastRatio(look.outline, theme.squareDarkColor), onBoard, onPreview, cuts);
            EXPECT_GE(cuts, 1.6) << "theme " << index << ", " << side;
            EXPECT_GE(LeastOnSquares(look.outline, theme), 3) << "theme " << index << ", " << side;
            // The rim stands out all round, on the board and on a preview; a pale body's antialiased edge may blend
            // into it at the tip of a crown.
            EXPECT_GE(onBoard, 0.97) << "theme " << index << ", " << side;
            EXPECT_GE(onPreview, 0.95) << "theme " << index << ", " << side;
        }
    }
}

TEST(BoardLook, SidesOfSimilarColourDifferInFormAndKnowEachOtherAtSixteenPixels)
{
    std::printf("theme | sides' dE00 least of 4 visions | at 16 px | open side\n");
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        const PieceArt::Looks looks = LooksOf(theme);
        const double bodies = Tones::LeastDeltaE(theme.playerColor, theme.enemyColor);
        double small = 100;
        for (const PieceNames kind : kKinds)
            for (const QColor& square : {theme.squareLightColor, theme.squareDarkColor})
                small = std::min(small, Tones::LeastDeltaE(Rendered(kind, looks.player, square, kPreviewSquare).Mean(),
                                                           Rendered(kind, looks.enemy, square, kPreviewSquare).Mean()));
        const char* open = looks.player.IsOpen() ? "player" : looks.enemy.IsOpen() ? "enemy" : "-";
        std::printf("%5d | %5.1f (typical %5.1f)            | %5.1f    | %s\n", index, bodies,
                    Tones::DeltaE(theme.playerColor, theme.enemyColor), small, open);
        const bool isFormNeeded = bodies < PieceArt::kLeastDeltaEByColourAlone;
        EXPECT_EQ(looks.player.IsOpen() + looks.enemy.IsOpen(), isFormNeeded ? 1 : 0) << "theme " << index;
        if (!isFormNeeded)
            continue;
        const PieceArt::Look& opened = looks.player.IsOpen() ? looks.player : looks.enemy;
        for (const PieceNames kind : kKinds) {
            // The pale inside is there on a preview too, and sets itself off from its band.
            EXPECT_GE(Rendered(kind, opened, theme.squareLightColor, kPreviewSquare).InsidePixels(), 2)
                << "theme " << index << ", kind " << static_cast<int>(kind);
        }
        // The band and the pale inside part at a glance.
        EXPECT_GE(ContrastRatio(opened.inside, opened.body), 1.4) << "theme " << index;
    }
}

TEST(BoardLook, KingAndQueenDifferOnTheSmallestPreview)
{
    const QImage king = Mask(PieceArt::Body(PieceNames::King), kPreviewSquare);
    const QImage queen = Mask(PieceArt::Body(PieceNames::Queen), kPreviewSquare);
    int differing = 0;
    for (int y = 0; y < kPreviewSquare; ++y)
        for (int x = 0; x < kPreviewSquare; ++x)
            differing += (qAlpha(king.pixel(x, y)) >= 128) != (qAlpha(queen.pixel(x, y)) >= 128);
    EXPECT_GE(differing, 12);
}

TEST(BoardLook, MarksStandOutOnEverySquareAndTheLastMoveLeavesThePiecesStanding)
{
    std::printf("theme | marks on squares (player, enemy) | last move dE00 (player, enemy) | outlines on it\n");
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        const PieceArt::Looks looks = LooksOf(theme);
        const MarkTones tones = MarkTonesFor(theme, looks);
        double leastPath = 100;
        double leastOutline = 21;
        for (const QColor& square : {theme.squareLightColor, theme.squareDarkColor})
            for (const QColor& path : {tones.playerPath, tones.enemyPath}) {
                const QColor tinted = Tones::Over(square, path);
                leastPath = std::min(leastPath, Tones::DeltaE(square, tinted));
                for (const QColor& outline : {looks.player.outline, looks.enemy.outline})
                    leastOutline = std::min(leastOutline, ContrastRatio(outline, tinted));
            }
        std::printf("%5d | %4.2f, %4.2f                       | %4.1f, %4.1f                     | %4.2f\n", index,
                    LeastOnSquares(tones.playerMark, theme), LeastOnSquares(tones.enemyMark, theme),
                    Tones::DeltaE(theme.squareLightColor, Tones::Over(theme.squareLightColor, tones.playerPath)),
                    Tones::DeltaE(theme.squareLightColor, Tones::Over(theme.squareLightColor, tones.enemyPath)),
                    leastOutline);
        // Selection, targets, check and cleared squares are drawn in these, at full strength.
        EXPECT_GE(LeastOnSquares(tones.playerMark, theme), 3) << "theme " << index;
        EXPECT_GE(LeastOnSquares(tones.enemyMark, theme), 3) << "theme " << index;
        EXPECT_GE(leastPath, 10) << "theme " << index;
        EXPECT_GE(leastOutline, 3) << "theme " << index;
    }
}

} // namespace
