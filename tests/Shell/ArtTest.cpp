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
    QList<QImage> looks;
    for (const QString& name : names) {
        EXPECT_TRUE(Art::SizeOf(name)) << name.toStdString();
        if (const QImage look = Art::Render(name, {pixels, pixels}, std::nullopt); !looks.contains(look))
            looks << look;
    }
    return looks.size();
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
    EXPECT_EQ(ranks.RankImageForLevel(105), badges[104]);
    EXPECT_EQ(ranks.RankImageForXP(75), badges[1]);
    EXPECT_FALSE(Art::SizeOf(badges[0] + "+ranks/missing"));
}

TEST(Art, TheTwelveEmojiAndTheSixPiecesAreShipped)
{
    EXPECT_EQ(DistinctLooks(EmojiManager().emojis, 32), 12);

    QStringList pieces;
    for (std::size_t row = 0; row < kPieceNameCount; ++row)
        pieces << PieceArt::Body(static_cast<PieceNames>(row)) << PieceArt::Outline(static_cast<PieceNames>(row));
    EXPECT_EQ(DistinctLooks(pieces, 16), 12);
}

} // namespace
