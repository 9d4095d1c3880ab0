/*
 * Checks the starting positions that MultiplayerFEN makes for each match type: the fixed text of
 * the classic one, and the rules that drawn positions must keep. Drawn positions are split into
 * ranks and expanded to eight letters each, so that squares can be compared by index. Each one is
 * then loaded into the engine to show that it can be played.
 */
#include "Online/Multiplayer/MultiplayerFEN.h"
#include "ChessCore/Board.h"
#include "ChessCore/Game.h"
#include "Platform/Device/Random.h"
#include "PlayerInfo/Gameplay/GameMatchData.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

/// A row of the placement as eight letters, file a first.
QString Expanded(const QString& rank)
{
    // A digit stands for that many empty squares: "4P3" becomes "....P...".
    QString letters;
    for (const QChar c : rank)
        letters += c.isDigit() ? QString(c.digitValue(), '.') : QString(c);
    return letters;
}

TEST(MultiplayerFEN, ClassicIsTheStandardPositionWithoutMoveCounters)
{
    EXPECT_EQ(MultiplayerFEN::FEN(MatchType::Classic), GameMatchData::BasicBoardFEN);
    EXPECT_TRUE(MultiplayerFEN::FEN(MatchType::Classic).endsWith(" w KQkq -"));
    // A number that is none of the types used here falls back to the classic position.
    EXPECT_EQ(MultiplayerFEN::FEN(static_cast<MatchType>(7)), GameMatchData::BasicBoardFEN);
}

TEST(MultiplayerFEN, RandomPositionsAreMirroredUnfairOnesDrawnPerSideAndTheEngineTakesBoth)
{
    // A fixed seed makes the draws repeatable, so the two flags below don't depend on luck.
    Random::Seed(7);
    bool unfairDiffered = false;
    bool sawBackRankPawnOrExtraQueen = false;
    for (const MatchType type : {MatchType::Random, MatchType::Unfair}) {
        for (int round = 0; round < 60; ++round) {
            const QString fen = MultiplayerFEN::FEN(type);
            SCOPED_TRACE(fen.toStdString());
            const QStringList ranks = fen.split('/');
            // An assertion that stops the test, because the ranks are indexed below.
            ASSERT_EQ(ranks.size(), 8);
            EXPECT_FALSE(fen.contains(' ')) << "a placement only";
            // The text starts with Black's back rank, so indices 2 to 5 are the four empty rows
            // between the two sides.
            for (int middle = 2; middle < 6; ++middle)
                EXPECT_EQ(ranks[middle], "8");
            const QString black8 = Expanded(ranks[0]);
            const QString black7 = Expanded(ranks[1]);
            const QString white2 = Expanded(ranks[6]);
            const QString white1 = Expanded(ranks[7]);
            for (const QString& row : {black8, black7, white2, white1})
                ASSERT_EQ(row.size(), 8);
            // Index 4 is the e file, where the king stands on both sides; the counts below rule
            // out a second one.
            EXPECT_EQ(black8[4], 'k');
            EXPECT_EQ(white1[4], 'K');
            EXPECT_EQ(black8.count('k') + black7.count('k'), 1);
            EXPECT_EQ(white1.count('K') + white2.count('K'), 1);
            for (const QChar c : black7 + white2)
                EXPECT_TRUE(QString("pnPN").contains(c)) << "the pawn rank holds pawns and knights only";
            for (const QChar c : black8 + white1)
                EXPECT_TRUE(QString("prnbqkPRNBQK").contains(c));
            if (type == MatchType::Random) {
                EXPECT_EQ(white1, black8.toUpper());
                EXPECT_EQ(white2, black7.toUpper());
            } else if (white1 != black8.toUpper() || white2 != black7.toUpper()) {
                // Two separate draws may match by chance, so it is enough that the sides differ
                // once in the 60 rounds.
                unfairDiffered = true;
            }
            sawBackRankPawnOrExtraQueen |= white1.contains('P') || white1.count('Q') > 1;

            ASSERT_NO_THROW(Game::New(fen.toStdString()));
            // Eight letters in each of two rows and no empty square among them make 16 pieces a
            // side.
            EXPECT_EQ(Game::PlayerWhite().Pieces.Count(), 16);
            EXPECT_EQ(Game::PlayerBlack().Pieces.Count(), 16);
            // The text names no side to move, so the engine has to begin with White by itself.
            EXPECT_EQ(Game::PlayerToPlay().Colour, PlayerColourNames::White);
        }
    }
    EXPECT_TRUE(unfairDiffered) << "the two sides of an unfair position are drawn apart";
    EXPECT_TRUE(sawBackRankPawnOrExtraQueen) << "a back rank is set up as drawn";
}

} // namespace
