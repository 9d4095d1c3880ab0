/*
 * Renders the shipped drawings and checks them by their pixels: DistinctLooks counts how many
 * different pictures a list of names gives, while RowsCovered and Encloses measure where a drawing
 * lies in its square. The other tests check the lookups that turn a name, number, level or amount
 * of XP into initials, a colour or a drawing, above all at the ends of their ranges.
 */
#include "Platform/Controls/Art.h"
#include "Shell/Art/AvatarManager.h"
#include "Shell/Art/AvatarUI.h"
#include "Shell/Art/EmojiManager.h"
#include "Shell/Art/PieceArt.h"
#include "Shell/Art/RankImageManager.h"
#include "Support/QtPrinting.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

/// How many different pictures the drawings make at that size.
qsizetype DistinctLooks(const QStringList& names, int pixels)
{
    // Compares the rendered images and not the names, so two names that draw alike count once and
    // the expected total is missed.
    QList<QImage> looks;
    for (const QString& name : names) {
        EXPECT_TRUE(Art::SizeOf(name)) << name.toStdString();
        if (const QImage look = Art::Render(name, {pixels, pixels}, std::nullopt); !looks.contains(look))
            looks << look;
    }
    return looks.size();
}

/// The rows from the highest to the lowest that the drawing covers at least half of a pixel of.
std::pair<int, int> RowsCovered(const QImage& image)
{
    // Starts as an empty range, which is what comes back when no pixel reaches an alpha of 128:
    // {200, -1} for a blank image 200 high.
    std::pair<int, int> rows{image.height(), -1};
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) >= 128)
                rows = {std::min(rows.first, y), y};
        }
    }
    return rows;
}

/// Whether `outer` covers every pixel of `inner`, and reaches further out on every side.
bool Encloses(const QImage& outer, const QImage& inner)
{
    for (int y = 0; y < inner.height(); ++y) {
        for (int x = 0; x < inner.width(); ++x) {
            // Compares the amount of cover, so a half-covered edge pixel needs at least as much in
            // `outer`. Both images are read at the same coordinates and must have the same size.
            if (qAlpha(inner.pixel(x, y)) > qAlpha(outer.pixel(x, y)))
                return false;
        }
    }
    const auto [outerTop, outerBottom] = RowsCovered(outer);
    const auto [innerTop, innerBottom] = RowsCovered(inner);
    return outerTop < innerTop && outerBottom > innerBottom;
}

TEST(Avatar, ShowsTheFirstAndLastCharacterWhole)
{
    const std::pair<QString, QString> cases[] = {
        {"alice", "AE"},
        {"Bo", "BO"},
        {"ann lee 2", "A2"},
        {"x", "??"},
        {"", "??"},
        {"\U0001F98A", "??"},
        {"e\u0301", "??"},
        {"\U0001F98Azoe\u0308", "\U0001F98AE\u0308"},
        {"\U0001F1E7\U0001F1F7 \U0001F469\u200D\U0001F680", "\U0001F1E7\U0001F1F7\U0001F469\u200D\U0001F680"},
    };
    for (const auto& [name, letters] : cases)
        EXPECT_EQ(AvatarUI::AbbreviatedName(name), letters) << name.toStdString();
}

TEST(Art, ANumberFromAnotherDeviceThatIsOutOfRangeGivesTheFirstEntry)
{
    const AvatarManager avatars;
    const EmojiManager emojis;
    const RankImageManager ranks;
    EXPECT_EQ(avatars.GetAvatarColor(7), QColor(141, 141, 143));
    EXPECT_EQ(emojis.GetEmojiSprite(11), emojis.emojis.last());
    // 11 still gives the last emoji, so 12 is the first number past the end.
    for (const int number : {INT_MIN, -1, 12, INT_MAX}) {
        EXPECT_EQ(avatars.GetAvatarColor(number), QColor(144, 221, 148));
        EXPECT_EQ(emojis.GetEmojiSprite(number), emojis.emojis.first());
    }
    EXPECT_EQ(ranks.RankImageForLevel(-1), ranks.RankImageForLevel(0));
    EXPECT_EQ(ranks.RankImageForXP(INT_MIN), ranks.RankImageForLevel(0));
}

TEST(Art, EveryLevelHasItsOwnBadgeUpToTheLast)
{
    const RankImageManager ranks;
    QStringList badges;
    for (int level = 0; level <= 104; ++level)
        badges << ranks.RankImageForLevel(level);
    EXPECT_EQ(DistinctLooks(badges, 32), 105);
    EXPECT_TRUE(badges[14].contains("bronze") && badges[15].contains("plate") && badges[90].contains("hyper"));
    // Past the last level the last badge stays, while a negative level falls back to the first.
    EXPECT_EQ(ranks.RankImageForLevel(105), badges[104]);
    EXPECT_EQ(ranks.RankImageForXP(75), badges[1]);
    EXPECT_FALSE(Art::SizeOf(badges[0] + "+ranks/missing"));
}

TEST(Art, TheTwelveEmojiAndTheSixPiecesAreShipped)
{
    EXPECT_EQ(DistinctLooks(EmojiManager().emojis, 32), 12);

    QStringList pieces;
    // Bodies and outlines are counted together, so a total of 12 also demands that no body looks
    // like an outline.
    for (std::size_t row = 0; row < kPieceNameCount; ++row)
        pieces << PieceArt::Body(static_cast<PieceNames>(row)) << PieceArt::Outline(static_cast<PieceNames>(row));
    EXPECT_EQ(DistinctLooks(pieces, 16), 12);
}

TEST(Art, ThePiecesRiseFromPawnToKingOnOneBaseEachInsideItsOutline)
{
    const auto render = [](const QString& name) { return Art::Render(name, {200, 200}, Qt::white); };
    const int base = RowsCovered(render(PieceArt::Body(PieceNames::Pawn))).second;
    // Rows are numbered downwards, so each piece must have a smaller top than the one before; the
    // pawn only has to rise above its own base.
    int lastTop = base;
    for (const PieceNames piece : {PieceNames::Pawn, PieceNames::Rook, PieceNames::Knight, PieceNames::Bishop,
                                   PieceNames::Queen, PieceNames::King}) {
        const QString name = PieceArt::Body(piece);
        const QImage body = render(name);
        const auto [top, bottom] = RowsCovered(body);
        EXPECT_LT(top, lastTop) << name.toStdString();
        EXPECT_EQ(bottom, base) << name.toStdString();
        EXPECT_TRUE(Encloses(render(PieceArt::Outline(piece)), body)) << name.toStdString();
        lastTop = top;
    }
    // The king, the last, fills about four fifths of its square.
    EXPECT_NEAR(base - lastTop, 160, 8);
}

} // namespace
