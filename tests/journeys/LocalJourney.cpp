#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// A stored game of two players on one device that starts from the position and has no move yet.
ProfileAction StoreLocalGame(const std::string& fen)
{
    return [fen](PlayerInfoController& profile) {
        Game::New(fen);
        profile.SetLocalMatch(GameMatch::Offline("Guest"));
    };
}

GameMatchPtr StoredMatch(TestDevice& device)
{
    GameMatchPtr stored;
    device.WithProfile([&](PlayerInfoController& profile) { stored = profile.GetLocalMatch(); });
    return stored;
}

/// The game on one device, played by taps, in a dark and in a light theme.
class LocalPlay : public testing::TestWithParam<int> {
protected:
    void Open(TestDevice& device)
    {
        device.LoadScene("LocalGameplayScene");
        device.WaitFor("board");
        // The last move of a stored game is played again first.
        device.Advance(600ms);
        Settle(device);
    }

    void Move(TestDevice& device, const QString& from, const QString& to)
    {
        device.Tap(from);
        device.Tap(to);
        Settle(device);
    }

    static void Settle(TestDevice& device) { EXPECT_EQ(device.BoardMismatches(), QStringList()); }

    QString Shot(const QString& name) const { return QString("local-%1-%2").arg(name).arg(GetParam()); }
};

// From here White castles, takes en passant, promotes with check and clears the b-file and the fourth rank; then
// Black mates on g2, which that clearing opened.
constexpr auto kEveryRule = "b1q4k/1P1p4/8/4P3/1p2n2P/8/1P3PPP/4K2R w K - 0 1";

TEST_P(LocalPlay, AGameToMateWithEveryRuleGoesOnAfterARestartAndRetryStartsAfresh)
{
    TestDevice device({.theme = GetParam(), .profile = StoreLocalGame(kEveryRule)});
    Open(device);
    EXPECT_EQ(device.Text("header/opponentName"), "GUEST");
    EXPECT_EQ(device.PiecesFacing(), "White");

    device.Tap("e1");
    device.Screenshot(Shot("selection"));
    EXPECT_EQ(device.StalePixels(), QString());
    // A piece of the side not to move can't be picked up.
    device.Tap("c8");
    EXPECT_EQ(device.SelectedTargets(), QStringList());
    device.Tap("e1");
    device.TakeEffects();
    device.Tap("g1");
    Settle(device);
    EXPECT_EQ(device.PiecesFacing(), "Black");
    EXPECT_TRUE(device.IsVisible("topTurnLine"));
    EXPECT_FALSE(device.IsVisible("bottomTurnLine"));
    device.Screenshot(Shot("turned"));
    // King and rook each land, and the move ends once.
    const QStringList castled = device.TakeEffects();
    EXPECT_EQ(castled.count("sound move"), 1) << castled.join(", ").toStdString();
    EXPECT_EQ(castled.count("haptic impact"), 2) << castled.join(", ").toStdString();

    Move(device, "d7", "d5");
    EXPECT_EQ(device.PiecesFacing(), "White");
    Move(device, "e5", "d6");
    Move(device, "c8", "c6");
    device.Tap("b7");
    device.Tap("b8");
    device.Advance(700ms);
    device.WaitForText("Check!");
    Settle(device);
    // On the side of the king in check.
    EXPECT_EQ(device.Text("infoEnemy"), "Check!");
    device.Screenshot(Shot("check"));

    device.Restart();
    device.LoadScene("LocalGameplayScene");
    device.WaitFor("board");
    // The promotion is taken back at once and played again half a second later.
    EXPECT_TRUE(device.PiecesToMove().contains("b7"));
    device.Advance(600ms);
    EXPECT_TRUE(device.PiecesToMove().contains("h8"));
    Settle(device);
    EXPECT_EQ(device.PiecesFacing(), "Black");
    EXPECT_EQ(device.Text("infoEnemy"), "Check!") << "the bubble stays where it was";

    Move(device, "h8", "h7");
    device.Tap("b8");
    device.Tap("b4");
    device.Advance(640ms);
    device.Screenshot(Shot("burst"));
    EXPECT_GE(device.Text("board").count('!'), 2);
    Settle(device);
    // Nothing of the bursts, the cross or the pieces taken stays behind.
    EXPECT_EQ(device.StalePixels(), QString());
    device.Advance(1500ms);
    device.Tap("menuButton");
    device.WaitFor("levelMenuPanel/resignButton");
    device.Advance(500ms);
    device.Screenshot(Shot("menu"));
    device.Tap("levelMenuPanel/closeButton");

    Move(device, "c6", "g2");
    device.WaitForText("You lost");
    device.Advance(1500ms);
    device.Screenshot(Shot("black-wins"));
    const GameMatchPtr finished = StoredMatch(device);
    EXPECT_EQ(finished->currentMove, "c6 g2");
    EXPECT_EQ(finished->result, GameMatch::Result::BlackWin);

    device.Start();
    Open(device);
    device.WaitForText("You lost");
    device.Tap("resultButton");
    device.Tap("menuButton");
    device.Tap("levelMenuPanel/resignButton");
    device.WaitUntilGone("levelMenuPanel/resignButton");
    device.Advance(1s);
    Settle(device);
    const GameMatchPtr fresh = StoredMatch(device);
    EXPECT_EQ(fresh->currentMove, "");
    EXPECT_NE(fresh->xmlGame, finished->xmlGame);
    device.Start();
    Open(device);
    Move(device, "e2", "e4");
    EXPECT_EQ(StoredMatch(device)->currentMove, "e2 e4");
}

struct EndCase {
    const char* name;
    const char* fen;
    const char* from;
    const char* to;
    const char* text;
};

TEST_P(LocalPlay, EachResultShowsFromWhitesSide)
{
    const EndCase cases[] = {
        {"white-wins", "7k/8/6K1/8/8/8/8/1Q6 w - -", "b1", "b8", "You won!"},
        {"draw", "7k/5K2/8/8/8/8/8/6Q1 w - -", "g1", "g6", "Draw!"},
    };
    for (const EndCase& end : cases) {
        TestDevice device({.theme = GetParam(), .profile = StoreLocalGame(end.fen)});
        Open(device);
        Move(device, end.from, end.to);
        device.WaitForText(end.text);
        device.Advance(1500ms);
        device.Screenshot(Shot(end.name));
        // The game is over: no piece can be picked up any more.
        device.Tap("resultButton");
        device.Tap("h8");
        EXPECT_EQ(device.SelectedTargets(), QStringList()) << end.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Theme, LocalPlay, testing::Values(0, 1));

TEST(LocalPlayShapes, TheBoardAndItsTurnLinesFitBelowTheHeaderInEveryShape)
{
    for (const QSize size : {QSize(432, 768), QSize(432, 936), QSize(768, 1024)}) {
        TestDevice device({.windowSize = size, .profile = StoreLocalGame("4k3/8/8/8/8/8/4P3/4K3 w - -")});
        device.LoadScene("LocalGameplayScene");
        device.Tap("e2");
        device.Tap("e4");
        device.Advance(1s);
        device.Screenshot(QString("local-shape-%1x%2").arg(size.width()).arg(size.height()));
        const QRectF board = device.Rect("board");
        EXPECT_NEAR(board.width(), 1080, 1) << size.width() << "x" << size.height();
        EXPECT_LE(device.Rect("header").bottom(), device.Rect("topTurnLine").top());
        EXPECT_LE(device.Rect("topTurnLine").bottom(), board.top());
        EXPECT_LE(board.bottom(), device.Rect("bottomTurnLine").top());
    }
}

TEST(LocalPlayStored, AGameThatCantBeRestoredIsKeptAsideAndANewOneIsPlayable)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        auto broken = std::make_shared<GameMatch>();
        broken->xmlGame = "<Game><Moves>garbage";
        profile.SetLocalMatch(broken);
    }});
    device.LoadScene("LocalGameplayScene");
    device.WaitForText("Something went wrong. Please try again later.");
    EXPECT_TRUE(device.Log().join('\n').contains("localMatch.damaged")) << device.Log().join('\n').toStdString();
    device.Tap("alert/okSingleButton");
    device.Tap("e2");
    device.Tap("e4");
    EXPECT_EQ(device.BoardMismatches(), QStringList());
    EXPECT_EQ(StoredMatch(device)->currentMove, "e2 e4");
}

TEST(LocalPlayStored, ATapBeforeTheLastMoveIsPlayedAgainTakesNothingBack)
{
    TestDevice device({.profile = StoreLocalGame("4k3/8/8/8/8/8/4P3/4K3 w - -")});
    device.LoadScene("LocalGameplayScene");
    device.Tap("e2");
    device.Tap("e4");
    device.Advance(1s);
    device.Restart();
    // Until the game takes taps again after its start.
    device.Advance(1s);
    device.LoadScene("LocalGameplayScene");
    // The pawn stands back on e2 for now, and would go another way.
    device.Advance(350ms);
    device.TapAtOnce("e2");
    device.Advance(50ms);
    device.TapAtOnce("e3");
    device.Advance(1s);
    EXPECT_EQ(device.BoardMismatches(), QStringList());
    EXPECT_EQ(device.PiecesToMove(), QStringList{"e8"});
    EXPECT_EQ(StoredMatch(device)->currentMove, "e2 e4");
}

/// Taps at random, as fast as a frame apart, with back, the menu and retry among them: whenever the board comes to
/// rest it shows exactly the engine's position.
TEST(LocalPlayRandomly, TheBoardAtRestAlwaysShowsTheEnginesPosition)
{
    TestDevice device;
    device.LoadScene("LocalGameplayScene");
    device.WaitFor("board");
    std::mt19937 random(7);
    const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
    const auto pick = [&below](const QStringList& names) { return names.at(below(static_cast<int>(names.size()))); };
    const auto square = [&below] { return QString("%1%2").arg(QChar('a' + below(8))).arg(1 + below(8)); };
    int rests = 0;
    for (int action = 0; action < 300; ++action) {
        const int kind = below(40);
        if (device.IsVisible("resultButton")) {
            device.Tap("resultButton");
        } else if (kind == 0) {
            device.Tap("backButton");
            device.Advance(1s);
            device.LoadScene("LocalGameplayScene");
            device.WaitFor("board");
        } else if (kind == 1) {
            device.Tap("menuButton");
            device.Tap("levelMenuPanel/resignButton");
            device.Advance(1s);
            device.WaitFor("board");
        } else if (kind == 2) {
            device.Tap("menuButton");
            device.Tap("levelMenuPanel/closeButton");
        } else if (const QStringList targets = device.SelectedTargets(); !targets.isEmpty() && below(4) > 0) {
            device.TapAtOnce(pick(targets));

        } else if (const QStringList pieces = device.PiecesToMove(); !pieces.isEmpty() && below(3) > 0) {
            device.TapAtOnce(pick(pieces));
        } else {
            device.TapAtOnce(square());
        }
        // Most often a finger's pace; now and then the next tap in the very same frame.
        if (below(4) > 0)
            device.Advance(std::chrono::milliseconds(16 * below(45)));
        if (action % 15 == 14) {
            ASSERT_EQ(device.BoardMismatches(), QStringList()) << "action " << action;
            ++rests;
        }
    }
    EXPECT_EQ(rests, 20);
}

} // namespace

TEST(LocalPlayShapes, SquaresThatEndBetweenPixelsLeaveNothingBehindTheirMarks)
{
    // 500 pixels hold eight squares of 62.5.
    TestDevice device({.windowSize = QSize(500, 1000), .profile = StoreLocalGame("4k3/8/8/8/8/8/4P3/4K3 w - -")});
    device.LoadScene("LocalGameplayScene");
    device.Tap("e1");
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("e2");
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("e4");
    device.Advance(1s);
    EXPECT_EQ(device.StalePixels(), QString());
    device.Screenshot("local-shape-500x1000");
}
