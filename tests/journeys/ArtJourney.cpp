#include "PlayerInfo/Theme.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSquare = 135;
/// Where the sheet lays the large pieces and the ranks that burst, in pixels of a window 1080 wide.
constexpr QPoint kPieces{0, 24};
constexpr QRect kBursts{0, 940, 1080, 2 * kSquare};

int PixelsOf(const QColor& color, const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == color.rgb();
    return count;
}

/// The large pieces, the first two rows of the player's and the last two of the opponent's.
void ExpectEveryPieceInItsSidesColour(const QImage& sheet, const Theme& theme, int index)
{
    for (int cell = 0; cell < 24; ++cell) {
        const QImage square =
            sheet.copy(QRect(kPieces + QPoint(cell % 6, cell / 6) * kSquare, QSize(kSquare, kSquare)));
        const QColor& body = cell < 12 ? theme.playerColor : theme.enemyColor;
        EXPECT_GT(PixelsOf(body, square), kSquare * kSquare / 10) << "theme " << index << ", piece " << cell;
    }
}

TEST(Art, EveryThemeShowsThePiecesAndTheBurstsOfBothSides)
{
    TestDevice device({.windowSize = {1080, 2160}});
    device.LoadScene("ArtScene");
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        device.WaitFor("burst");
        const QImage sheet = device.Screenshot(QString("art-%1").arg(index));
        ExpectEveryPieceInItsSidesColour(sheet, theme, index);

        device.Tap("burst");
        device.Advance(600ms);
        const QImage bursting = device.Screenshot(QString("art-burst-%1").arg(index)).copy(kBursts);
        // The flash of each side's capture covers much of the rank, the word and the shards are the other's.
        EXPECT_GT(PixelsOf(theme.playerColor, bursting), 5000) << "theme " << index;
        EXPECT_GT(PixelsOf(theme.enemyColor, bursting), 5000) << "theme " << index;
        device.Advance(1500ms);
        EXPECT_EQ(device.Screenshot("art-burst-over").copy(kBursts), sheet.copy(kBursts)) << "theme " << index;
        device.Tap("theme");
    }
}

} // namespace
