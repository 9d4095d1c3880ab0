#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

// White mates at once with Qb8; after Qc1 the king's one move is Kg8, and Qc8 mates.
constexpr auto kMateInOne = "7k/8/6K1/8/8/8/8/1Q6 w - - 0 1";
constexpr auto kAfterQc1Kg8 = "6k1/8/6K1/8/8/8/8/2Q5 w - - 2 2";

ProfileAction CurrentLevel(const QString& fen, int bestMoves, int levelId = 4)
{
    return [=](PlayerInfoController& profile) {
        profile.SaveLevelOnline({.FENString = fen,
                                 .userId = "krevelon",
                                 .username = "Krevelon",
                                 .bestMoves = bestMoves,
                                 .levelId = levelId});
        profile.SetLevelOnlineFENMatch(fen);
        profile.SetLevelId(levelId);
    };
}

/// Opens a play screen and waits until the last move of a stored game has been played again.
void OpenPlay(TestDevice& device, const QString& scene = "LevelGameplayScene")
{
    device.LoadScene(scene);
    device.WaitFor("board");
    device.Advance(1200ms);
}

/// Qc1, and the computer's one reply, Kg8.
void PlayQc1(TestDevice& device)
{
    device.Tap("b1");
    device.Tap("c1");
    device.WaitUntil("the reply", [&] { return device.Board().position == kAfterQc1Kg8; });
    device.Advance(600ms);
}

/// Qb8 mate, and the result put away.
void MateWithQb8(TestDevice& device)
{
    device.Tap("b1");
    device.Tap("b8");
    device.WaitForText("You won!");
    device.Tap("resultButton");
}

class LevelPlay : public testing::TestWithParam<int> {
protected:
    void Open() { OpenPlay(device); }

    void Move(const QString& from, const QString& to)
    {
        device.Tap(from);
        device.Tap(to);
    }

    /// Until the computer has replied and all is at rest.
    QString AwaitPlayersTurn()
    {
        device.WaitUntil("the player's turn", [&] {
            const TestDevice::BoardState board = device.Board();
            return board.isAtRest && board.position.section(' ', 1, 1) == "w";
        });
        device.Advance(600ms);
        return device.WaitUntilBoardAtRest();
    }

    QString Shot(const QString& name) const { return QString("level-%1-%2").arg(name).arg(GetParam()); }

    TestDevice device{{.theme = GetParam(), .profile = CurrentLevel(kMateInOne, 1)}};
};

TEST_P(LevelPlay, SolveWithATakeBackAndAHintOnTheWayAndResumeAfterARestart)
{
    Open();
    EXPECT_EQ(device.Text("opponentName"), "KREVELON");
    EXPECT_EQ(device.Text("moves"), "0");
    EXPECT_EQ(device.Text("bestMoves"), "Best: 1");
    EXPECT_FALSE(device.IsVisible("shareButton"));

    Move("b1", "c1");
    EXPECT_EQ(AwaitPlayersTurn(), kAfterQc1Kg8);
    EXPECT_EQ(device.Text("moves"), "1");

    // The game is stored after each move, and goes on after a restart.
    device.Restart();
    Open();
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kAfterQc1Kg8);
    EXPECT_EQ(device.Text("moves"), "1");

    device.Tap("undoButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kMateInOne);
    EXPECT_EQ(device.Text("moves"), "0");

    // The hint shows the strongest move and takes it back; nothing of it stays.
    device.Advance(600ms);
    device.Tap("hintButton");
    device.WaitUntil("the hint's move", [&] { return device.Board().position != kMateInOne; });
    device.Screenshot(Shot("hint"));
    device.Advance(1500ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kMateInOne);
    EXPECT_EQ(device.Text("moves"), "0");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelOnlineFENMatch(), kMateInOne) << "the hint stored nothing";
    });
    device.Start();
    Open();

    device.Tap("b1");
    device.Screenshot(Shot("selection"));
    // The marks' edges leave nothing of what lay beneath the board, such as the preview boards of home.
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("b8");
    device.WaitForText("You won!");
    EXPECT_EQ(device.Text("moves"), "1");
    device.Advance(2s);
    device.Screenshot(Shot("won"));
    device.Tap("resultButton");
    device.WaitFor("endGameButton");
    EXPECT_TRUE(device.IsVisible("shareButton"));
    device.Tap("favoriteButton");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelMoves(4), 1);
        EXPECT_EQ(profile.GetLevelId(), 5) << "the next level is reached";
        EXPECT_TRUE(profile.IsLevelFavorite(4));
    });
}

INSTANTIATE_TEST_SUITE_P(Themes, LevelPlay, testing::Values(0, 1));

/// The menu's retry starts the level afresh through the loading scene, and nothing of the old game stays.
TEST(LevelPlayRetry, TheMenusRetryStartsTheLevelAgainFromItsStart)
{
    TestDevice device({.profile = CurrentLevel(kMateInOne, 1)});
    OpenPlay(device);
    PlayQc1(device);
    device.Tap("menuButton");
    device.Tap("levelMenuPanel/resignButton");
    device.Advance(2s);
    device.WaitFor("board");
    device.Advance(1200ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kMateInOne);
    EXPECT_EQ(device.Text("moves"), "0");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_FALSE(profile.GetLevelOnlineMatch());
        EXPECT_EQ(profile.GetLevelOnlineFENMatch(), kMateInOne);
    });
}

/// While the hint thinks and shows its move, taps, take-back and retry do nothing, and a kill leaves the stored game
/// as it was before the hint.
TEST(LevelPlayHint, NothingReachesTheGameDuringAHintAndAKillStoresNothingOfIt)
{
    TestDevice device({.profile = CurrentLevel(kMateInOne, 1)});
    OpenPlay(device);
    device.Tap("b1");
    device.Tap("c1");
    device.WaitUntil("the reply", [&] { return device.Board().position == kAfterQc1Kg8; });
    device.Advance(1s);
    device.Tap("hintButton");
    device.TapAtOnce("undoButton");
    device.TapAtOnce("c1");
    device.TapAtOnce("c8");
    device.Advance(2s);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kAfterQc1Kg8);
    EXPECT_EQ(device.Text("moves"), "1");

    device.Tap("hintButton");
    device.WaitUntil("the hint's move", [&] { return device.Board().position != kAfterQc1Kg8; });
    device.Kill();
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelOnlineFENMatch(), kAfterQc1Kg8);
        EXPECT_EQ(profile.GetLevelMoves(4), 0) << "the hint's mate solves nothing";
    });
}

/// The finishing move counts at once, also if the screen is left before its animation has ended.
TEST(LevelPlayCounts, AWinCountsAsSoonAsTheMoveIsMade)
{
    TestDevice device({.profile = CurrentLevel(kMateInOne, 1)});
    OpenPlay(device);
    device.Tap("b1");
    device.TapAtOnce("b8");
    device.Kill();
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelMoves(4), 1);
        EXPECT_EQ(profile.GetLevelId(), 5);
    });
}

/// A basic level: a win keeps its best count, and retry starts the level again from the course's own position.
TEST(BasicLevelPlay, AWinKeepsItsCountAndRetryStartsFromTheCoursesPosition)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        profile.SetPlayerLevel(2);
        profile.SetLevelFEN(kMateInOne, 2);
    }});
    OpenPlay(device, "LevelBasicGameplayScene");
    EXPECT_EQ(device.Text("opponentName"), "KUVO");
    EXPECT_FALSE(device.IsVisible("hintButton"));
    MateWithQb8(device);
    EXPECT_TRUE(device.IsVisible("shareButton"));
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetLevelBestMoves(2), 1); });
    device.Start();
    OpenPlay(device, "LevelBasicGameplayScene");
    // A finished level opens finished, with retry or the end button.
    EXPECT_TRUE(device.IsVisible("endGameButton"));
    device.Tap("menuButton");
    device.Tap("levelMenuPanel/resignButton");
    device.Advance(2s);
    device.WaitFor("board");
    device.Advance(1200ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest().section(' ', 0, 0), "n2pk2n/pppppppp/8/8/8/8/8/R2QK2R");
    EXPECT_EQ(device.Text("moves"), "0");
}

} // namespace

namespace {

/// The play screen's next leads on to the course's next level, at its start, and the levels screen follows.
TEST(BasicLevelsScreen, NextOnThePlayScreenOpensTheNextLevel)
{
    TestDevice device({.arguments = {"--scene", "LevelsBasic"},
                       .profile = [](PlayerInfoController& profile) { profile.SetLevelFEN(kMateInOne, 0); }});
    device.WaitForText("Level 1");
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    MateWithQb8(device);
    device.Tap("endGameButton");
    device.WaitUntil("the next level's start", [&] {
        const TestDevice::BoardState board = device.Board();
        return board.isAtRest && board.position != kMateInOne && device.Text("moves") == "0";
    });
    EXPECT_TRUE(device.IsVisible("undoButton"));
    device.Tap("header/backButton");
    device.WaitForText("Level 2");
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetPlayerLevel(), 1); });
}

/// The course one level at a time: a won level shows its count and its laurels and offers the next one, which opens
/// at its start; a level not won offers skip, which needs the internet.
TEST(BasicLevelsScreen, AWonLevelLeadsOnAndSkippingNeedsTheInternet)
{
    // Opened as the game opens it, over the menu, so that it hears the play screen go.
    TestDevice device({.arguments = {"--scene", "LevelsBasic"},
                       .profile = [](PlayerInfoController& profile) { profile.SetLevelFEN(kMateInOne, 0); }});
    device.WaitForText("Level 1");
    EXPECT_EQ(device.Text("levelYours"), "-");
    EXPECT_TRUE(device.IsVisible("skipButton"));
    EXPECT_FALSE(device.IsVisible("nextButton"));
    EXPECT_TRUE(device.IsVisible("switcher")) << "the stored position differs from the course's";
    device.Advance(400ms);
    device.Screenshot("basic-levels-0");

    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    MateWithQb8(device);
    device.Tap("header/backButton");
    device.WaitUntil("the basic levels again", [&] { return !device.Board().isShown; });
    device.WaitUntil("the level's count", [&] { return device.Text("levelYours") == "1"; });
    EXPECT_TRUE(device.IsVisible("nextButton"));

    device.Tap("nextButton");
    device.WaitForText("Level 2");
    EXPECT_FALSE(device.IsVisible("switcher"));
    EXPECT_TRUE(device.IsVisible("skipButton"));
    device.Tap("skipButton");
    device.WaitFor("alert");
    device.Screenshot("basic-levels-offline");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetPlayerLevel(), 1);
        EXPECT_EQ(profile.GetLevelBestMoves(0), 1);
    });
}

} // namespace

namespace {

/// The daily challenge: the start screen tells the attempts; the menu's retry on an unfinished game uses one and
/// starts from the level's start; the game that ends uses the last, and keeps its score.
/// Today's daily challenge on the mate in one, with `used` of its attempts gone. A game of it is saved, not yet begun,
/// so that the menu keeps the level.
ProfileAction TodaysChallenge(int used)
{
    return [used](PlayerInfoController& profile) {
        ChallengeProgress daily = profile.Daily();
        daily.SetKey("12032025");
        daily.SaveLevel({.FENString = kMateInOne, .username = "Krevelon", .bestMoves = 1, .levelId = 70});
        Game::New(kMateInOne);
        GameMatchPtr match = GameMatch::Offline("Krevelon");
        match->SaveGame();
        daily.SaveMatch(match, kMateInOne);
        for (int attempt = 0; attempt < used; ++attempt)
            daily.RemoveAttempts();
    };
}

TEST(DailyChallenge, EachEndAndEachRetryOfAnUnfinishedGameUsesAnAttemptAndNoneIsLeftBelowNone)
{
    TestDevice device({.profile = TodaysChallenge(0)});
    device.LoadScene("ChallengeScene");
    device.WaitForText("DAILY CHALLENGE");
    EXPECT_TRUE(device.Shows("2 attempts left"));
    device.Advance(400ms);
    device.Screenshot("challenge-start-0");
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    PlayQc1(device);
    device.Tap("menuButton");
    device.WaitForText("2 attempts left");
    device.Tap("challengeMenuPanel/resignButton");
    device.Advance(2s);
    device.WaitFor("board");
    device.Advance(1200ms);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kMateInOne) << "a retry starts from the level's start";

    MateWithQb8(device);
    EXPECT_TRUE(device.Shows("0 attempts left"));
    EXPECT_FALSE(device.CanTap("retryButton"));
    device.Screenshot("challenge-end-0");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.Daily().GetAttempts(), 0);
        const std::optional<ChallengeScoreData> kept = profile.Daily().GetBestMoves("12032025");
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->score, 1);
    });

    // The next day brings its own level and fresh attempts.
    device.Start();
    device.SetDate(QDateTime(QDate(2025, 3, 13), QTime(8, 0), Qt::UTC));
    device.LoadScene("ChallengeScene");
    device.WaitForText("2 attempts left");
    device.Advance(700ms);
    EXPECT_TRUE(device.CanTap("playButton"));
    device.Screenshot("challenge-next-day-0");
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.Daily().GetKey(), "13032025");
        EXPECT_NE(profile.Daily().GetLevel()->FENString, kMateInOne);
    });
}

TEST(DailyChallenge, OnTheLastAttemptTheMenuOffersNoRetryThatCouldStartNoGame)
{
    TestDevice device({.profile = TodaysChallenge(1)});
    device.LoadScene("ChallengeScene");
    device.WaitForText("1 attempt left");
    device.Advance(700ms);
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    PlayQc1(device);
    device.Tap("menuButton");
    device.WaitForText("1 attempt left");
    device.Advance(500ms);
    EXPECT_FALSE(device.CanTap("challengeMenuPanel/resignButton"));
    device.TapAtOnce("challengeMenuPanel/resignButton");
    device.Advance(2s);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kAfterQc1Kg8) << "the game goes on";
    device.Tap("challengeMenuPanel/closeButton");
    device.Advance(500ms);

    // The game that holds the attempt can still be finished, and then uses it.
    device.Tap("c1");
    device.Tap("c8");
    device.WaitForText("You won!");
    device.Tap("resultButton");
    EXPECT_TRUE(device.Shows("0 attempts left"));
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.Daily().GetAttempts(), 0); });
}

} // namespace

namespace {

/// From the levels screen into the level, solved, and on through the loading scene to the next level of the list.
TEST(LevelsScreen, PlayTheCurrentLevelSolveItAndGoOnToTheNext)
{
    TestDevice device({.profile = CurrentLevel(kMateInOne, 1, 0)});
    device.LoadScene("LevelsScene");
    device.WaitForText("Level 1");
    EXPECT_TRUE(device.Shows("By Krevelon · mate in 1 move"));
    EXPECT_TRUE(device.IsVisible("skipButton"));
    device.Advance(400ms);
    device.Screenshot("levels-0");
    device.Tap("playButton");
    device.WaitFor("board");
    device.Advance(1200ms);
    MateWithQb8(device);
    device.Tap("endGameButton");
    device.WaitUntil("the next level", [&] {
        const TestDevice::BoardState board = device.Board();
        return board.isAtRest && board.position != "1Q5k/8/6K1/8/8/8/8/8 b - - 1 1";
    });
    device.Advance(1500ms);
    const QString next = device.WaitUntilBoardAtRest();
    device.WithProfile([&](PlayerInfoController& profile) {
        ASSERT_TRUE(profile.GetLevelOnline());
        EXPECT_EQ(profile.GetLevelOnline()->levelId, 1);
        EXPECT_EQ(profile.GetLevelId(), 1);
        EXPECT_EQ(profile.GetLevelMoves(0), 1);
        EXPECT_EQ(next.section(' ', 0, 0), profile.GetLevelOnline()->FENString.section(' ', 0, 0));
    });
}

} // namespace
