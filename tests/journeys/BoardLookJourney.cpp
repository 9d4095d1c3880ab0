/*
 * Plays the same short sequence on a board scene once for each theme, and takes a screenshot after
 * each stage. The crops of those screenshots are collected in one picture, a row for each theme,
 * which is saved when the loop ends. The one measured check is the contrast of a move target's
 * mark against its square; the other marks are there to be looked at. The scene is loaded once, so
 * each pass starts from what the pass before left.
 */
#include "PlayerInfo/Theme.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

/// In pixels of the window that the game opens with, where a square is 54 pixels.
constexpr QRect kBoard{0, 216, 432, 432};
constexpr QRect kPreview{20, 10, 128, 128};
constexpr int kSquare = 54;
constexpr int kTile = 432;

QRect SquareAt(int file, int rank)
{
    // Files and ranks count from 0, and rank 0 is at the bottom of the screen: a2 is (0, 1), so
    // its top left corner is at x 0, y 216 + 6 * 54 = 540.
    return {kBoard.left() + file * kSquare, kBoard.top() + (7 - rank) * kSquare, kSquare, kSquare};
}

/// The board in each of the marks, then the preview as it is and magnified, for one theme.
class Sheet {
public:
    explicit Sheet(int themes) : sheet_(kTile * 5 + 4 * kGap, themes * (kTile + kGap), QImage::Format_RGB32)
    {
        sheet_.fill(QColor(128, 128, 128));
    }

    void Add(int theme, int column, const QImage& shot)
    {
        QPainter painter(&sheet_);
        painter.drawImage(Place(theme, column).topLeft(), shot.copy(kBoard));
    }

    void AddPreview(int theme, const QImage& shot)
    {
        QPainter painter(&sheet_);
        const QRect tile = Place(theme, 4);
        const QImage preview = shot.copy(kPreview);
        painter.drawImage(tile.topLeft(), preview);
        // The magnified corner still fits the tile: 128 + 12 + 288 = 428 of its 432 pixels.
        painter.drawImage(QRect(tile.left(), tile.top() + kPreview.height() + kGap, 3 * 96, 3 * 96),
                          preview.copy(0, 0, 96, 96));
    }

    void Save(const QString& name) const { TestDevice::SavePicture(sheet_, name); }

private:
    static constexpr int kGap = 12;

    static QRect Place(int theme, int column)
    {
        return {column * (kTile + kGap), theme * (kTile + kGap), kTile, kTile};
    }

    QImage sheet_;
};

/// The colour that most of the pixels of the area have, such as a mark's solid part.
QColor Commonest(const QImage& image, const QRect& area, const QColor& except)
{
    // Colours count as the same only when they match exactly. If the area holds nothing but the
    // excepted colour, that colour is returned, which gives a contrast of 1 and fails the caller's
    // check.
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (const QRgb pixel = image.pixel(x, y); pixel != except.rgb())
                ++counts[pixel];
    QRgb best = except.rgb();
    int most = 0;
    for (auto [pixel, count] : counts.asKeyValueRange())
        if (count > most)
            std::tie(best, most) = std::tie(pixel, count);
    return QColor(best);
}

TEST(BoardLook, EveryThemeMarksTheSelectionTheTargetsTheLastMoveAndCheckPlainly)
{
    TestDevice device;
    device.LoadScene("BoardScene");
    Sheet sheet(Theme::kCount);
    for (int index = 0; index < Theme::kCount; ++index) {
        const Theme theme(index);
        device.WaitForText("White to move");
        const QImage before = device.Screenshot(QString("board-look-%1").arg(index));

        device.Tap("a1");
        const QImage selection = device.Screenshot(QString("board-look-selection-%1").arg(index));
        sheet.Add(index, 0, selection);
        // The empty target a2 carries a mark that stands out on its square.
        const QRect a2 = SquareAt(0, 1);
        const QColor a2Square = before.pixelColor(a2.topLeft() + QPoint(2, 2));
        // Only the middle 14 by 14 pixels of the square are counted.
        const QColor dot = Commonest(selection, a2.adjusted(20, 20, -20, -20), a2Square);
        EXPECT_GE(ContrastRatio(dot, a2Square), 3) << "theme " << index;

        device.Tap("a5");
        device.Advance(620ms);
        sheet.Add(index, 1, device.Screenshot(QString("board-look-burst-%1").arg(index)));
        device.WaitForText("Black to move");
        device.Advance(1500ms);
        sheet.Add(index, 2, device.Screenshot(QString("board-look-cleared-%1").arg(index)));

        device.Tap("mate");
        device.WaitForText("White to move");
        device.Tap("b1");
        device.Tap("b8");
        device.WaitForText("White wins");
        device.Advance(600ms);
        const QImage check = device.Screenshot(QString("board-look-check-%1").arg(index));
        sheet.Add(index, 3, check);
        sheet.AddPreview(index, check);

        // The next pass waits for "White to move" without loading the scene again, so this tap has
        // to come last.
        device.Tap("theme");
    }
    // A failed contrast check doesn't end the loop, so the sheet still gets the rows of the
    // remaining themes.
    sheet.Save("board-look-sheet");
}

} // namespace
