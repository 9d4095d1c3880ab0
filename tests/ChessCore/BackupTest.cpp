/*
 * Checks that a game survives being written as backup text and read again, and how faulty text is
 * turned down. Most tests load through Restore and then look at the move lists, the clocks or the
 * message of the exception. Text that isn't a backup at all gives false, while a backup with a bad
 * move or position throws.
 */
#include "ChessCore/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using Backup = EngineTest;

// Resets the game first, so that nothing left by an earlier load can make the next one pass.
bool Restore(std::string_view text)
{
    Game::Reset();
    Lab::SetUp("");
    return Game::LoadGameBackup(text);
}

TEST_F(Backup, HoldsTheSettingsAndEveryMoveInPlayingOrder)
{
    // Move 10 with White to play is turn 18, so TurnNo 19 leaves one of the three moves played and
    // puts two on the redo list, the last move first.
    const std::string text =
        R"(<Game FEN="4k3/P7/8/8/8/8/8/4K2R w K - 0 10" TurnNo="19" WhitePlayer="Human" BlackPlayer="Computer")"
        R"( BoardOrientation="Black" Version="0.0.0.0" DifficultyLevel="3" ClockMoves="40" ClockSeconds="90")"
        R"( MaximumSearchDepth="7" Pondering="0">)"
        R"(<Move MoveNo="10" Name="CastleKingSide" From="e1" To="g1" SecondsElapsed="4"/>)"
        R"(<Move MoveNo="10" Name="Standard" From="e8" To="e7" SecondsElapsed="9"/>)"
        R"(<Move MoveNo="11" Name="PawnPromotionRook" From="a7" To="a8" SecondsElapsed="12"/></Game>)";
    int announced = 0;
    const Subscription listening = Game::BoardPositionChanged.Subscribe([&] { ++announced; });

    ASSERT_TRUE(Game::LoadGameBackup(text));

    EXPECT_EQ(announced, 0);
    EXPECT_EQ(Paths(Game::MoveHistory), "e1g1");
    EXPECT_EQ(Paths(Game::MoveRedoList), "a7a8 e8e7");
    EXPECT_EQ(Game::PlayerWhite().Clock.TimeElapsed, 4s);
    // The text must come back exactly, with the moves that were taken back still in playing order.
    EXPECT_EQ(Game::GameBackup(), text);
}

TEST_F(Backup, LeavesOutTheStandardStartAndRoundsHalfSecondsToEven)
{
    Play("e2e4 e7e5");
    // Two halves are needed to tell the rule: 2.5 gives 2 and 3.5 gives 4, where rounding halves
    // up would give 3 and 4.
    Game::MoveHistory.Item(0).TimeStamp = 2500ms;
    Game::MoveHistory.Item(1).TimeStamp = 3500ms;
    EXPECT_THAT(Game::GameBackup(),
                testing::MatchesRegex(R"(<Game FEN="" .*SecondsElapsed="2".*SecondsElapsed="4".*)"));
}

TEST_F(Backup, ReadsSquaresAsNumbersAndEstimatesMissingTimes)
{
    // Files and ranks count from 0, so 4 and 1 mean e2. The first move also names a2 and a3, which
    // shows that the numbers win over the names.
    ASSERT_TRUE(Restore(R"(<Game ClockMinutes="2" DifficultyLevel="">
        <Move FromFile="4" FromRank="1" ToFile="4" ToRank="3" From="a2" To="a3"/>
        <Move Name="Whatever" From="e7" To="e5"/> <Move From="g1" To="f3"/> </Game>)"));

    EXPECT_EQ(Paths(Game::MoveHistory), "e2e4 e7e5 g1f3");
    EXPECT_EQ(Game::MoveHistory.Item(1).TimeStamp, 0s);
    EXPECT_EQ(Game::MoveHistory.Item(2).TimeStamp, 30s);
    EXPECT_EQ(Game::ClockTime, 2min);
}

TEST_F(Backup, ATurnNumberBeforeTheStartTakesEverythingBack)
{
    // The only move is taken back and kept for redoing; the number itself is no error.
    ASSERT_TRUE(Restore(R"(<Game TurnNo="-5"><Move From="e2" To="e4"/></Game>)"));
    EXPECT_EQ(Paths(Game::MoveRedoList), "e2e4");
}

TEST_F(Backup, TextThatIsNoBackupGivesFalse)
{
    for (const char* text : {"", "e2 e4", "<Game", "<Game><Move></Game>", "<Match><Game/></Match>"})
        EXPECT_FALSE(Restore(text)) << text;
}

TEST_F(Backup, ABadMoveIsNamedAndLeavesTheGameAtTheMoveBefore)
{
    // Each case is the second move, Black's, with a part of the message it must cause. g8 to f6
    // and e7 to e5 are legal paths, refused because the name belongs to another kind of move; an
    // unknown name, as in the test above, does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {R"(From="e9" To="e5")", "move 2: From is not a square"},
        {R"(From="e7")", "move 2: To is not a square"},
        {R"(FromFile="4" FromRank="6" ToFile="20" ToRank="4")", "move 2: To is not a square"},
        {R"(From="e5" To="e4")", "move 2: e5 to e4 can't be played"},
        {R"(From="d2" To="d4")", "can't be played"},
        {R"(From="d8" To="e1")", "can't be played"},
        {R"(Name="CastleKingSide" From="g8" To="f6")", "can't be played"},
        {R"(Name="PawnPromotion" From="e7" To="e5")", "can't be played"},
        {R"(From="e7" To="e5" SecondsElapsed="1.5")", R"(move 2: SecondsElapsed "1.5" is not a whole number)"},
    };
    Play("e2e4");
    const std::string afterFirstMove = Snapshot();

    for (const auto& [attributes, message] : cases) {
        const std::string text = R"(<Game><Move From="e2" To="e4"/><Move )" + std::string(attributes) + "/></Game>";
        EXPECT_THAT([&] { Restore(text); }, testing::ThrowsMessage<Game::BackupException>(testing::HasSubstr(message)));
        // The good first move stays on the board, exactly as if it had been played by hand.
        EXPECT_EQ(Snapshot(), afterFirstMove) << attributes;
    }
    EXPECT_THROW(Restore(R"(<Game FEN="8/8"/>)"), Fen::ValidationException);
}

} // namespace
