#include "ChessCore/Fen.h"
#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1";

/// A stored game against the computer from a position, with moves such as "a2 a3" played and committed.
ProfileAction StoredGame(const std::string& fen, const QStringList& moves)
{
    return [=](PlayerInfoController& profile) {
        Game::New(fen);
        GameMatchPtr match = GameMatch::Offline("KUVO");
        for (const QString& text : moves) {
            const std::optional<Move> move = GameMatch::MoveFromString(text);
            ASSERT_TRUE(move) << text.toStdString();
            Game::MakeAMove(move->Name, *move->Piece, *move->To);
            match->SetCurrentMove(*Game::MoveHistory.Last(), false, GameMatch::Result::None);
        }
        match->SaveGame();
        profile.SetComputerMatch(match);
    };
}

/// Opens the game, plays e2-e4 and submits it; the computer is thinking.
void PlayAndAwaitThought(TestDevice& device)
{
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    device.Advance(1s);
    device.Tap("e2");
    device.Tap("e4");
    device.Tap("submitButton");
    device.WaitFor("thinking");
}

GameMatchPtr StoredMatch(TestDevice& device)
{
    GameMatchPtr match;
    device.WithProfile([&](PlayerInfoController& profile) {
        if (const GameMatchPtr stored = profile.GetComputerMatch())
            match = std::make_shared<GameMatch>(*stored);
    });
    return match;
}

class ComputerGame : public testing::TestWithParam<int> {
protected:
    void Open()
    {
        device.LoadScene("ComputerGameplayScene");
        device.WaitFor("board");
        device.Advance(1s);
    }

    /// Back to the menu, and in again.
    void Reopen()
    {
        device.Tap("backButton");
        device.WaitUntil("the screen has gone", [&] { return !device.Board().isShown; });
        Open();
    }

    void Move(const QString& from, const QString& to)
    {
        device.Tap(from);
        device.Tap(to);
        device.WaitFor("submitButton");
    }

    /// Until the computer has replied and the board is at rest; the engine's position then.
    QString AwaitReply()
    {
        device.WaitUntil("the computer's reply", [&] {
            const TestDevice::BoardState board = device.Board();
            return board.isAtRest && board.position.section(' ', 1, 1) == "w";
        });
        return device.WaitUntilBoardAtRest();
    }

    QString Shot(const QString& name) const { return QString("computer-%1-%2").arg(name).arg(GetParam()); }

    /// How well a step button's title, under its icon, stands out from the bar behind it.
    double TitleContrast(const QImage& shot, const QString& button)
    {
        const double scale = shot.width() / 1080.0;
        const QRectF rect = device.Rect(button);
        const QColor ground = shot.pixelColor((rect.topLeft() * scale).toPoint() + QPoint(2, 2));
        const QRect title = QRectF(QPointF(rect.left(), rect.top() + 0.65 * rect.height()) * scale,
                                   QSizeF(rect.width(), 0.35 * rect.height()) * scale)
                                .toRect() &
                            shot.rect();
        double strongest = 1;
        for (int y = title.top(); y <= title.bottom(); ++y) {
            for (int x = title.left(); x <= title.right(); ++x)
                strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), ground));
        }
        return strongest;
    }

    TestDevice device{{.theme = GetParam()}};
};

TEST_P(ComputerGame, CancelSubmitWithAnEmojiBrowseAnalyseAndRetry)
{
    Open();
    EXPECT_EQ(device.Text("opponentName"), "KUVO");
    EXPECT_FALSE(device.IsVisible("thinking"));

    device.TakeEffects();
    device.Tap("e2");
    device.Screenshot(Shot("selection"));
    EXPECT_EQ(device.StalePixels(), QString());
    device.Tap("e4");
    device.WaitFor("submitButton");
    device.WaitUntilBoardAtRest();
    EXPECT_EQ(device.TakeEffects().filter("sound"), (QStringList{"sound select", "sound move"}));
    device.Tap("cancelButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kStart);
    Reopen();

    Move("d2", "d4");
    device.Tap("messageButton");
    device.Tap("chooser/3");
    device.Tap("submitButton");
    device.WaitFor("thinking");
    device.WaitFor("sentMessage");
    device.Advance(300ms);
    device.Screenshot(Shot("thinking"));
    const QString afterReply = AwaitReply();
    EXPECT_FALSE(device.IsVisible("thinking"));
    EXPECT_EQ(device.Board().position, afterReply);

    // The history steps back through the moves played, and comes back to the game.
    device.Tap("historyButton");
    device.Tap("history/undoButton");
    device.WaitUntilBoardAtRest();
    device.Tap("history/undoButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kStart);
    const QImage history = device.Screenshot(Shot("history"));
    EXPECT_GE(TitleContrast(history, "history/redoButton"), 4.5) << "the step's title reads on the bar";
    device.Tap("history/stopButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest(), afterReply);

    // Analysis moves either side, and none of its moves stays.
    device.Tap("analyzeButton");
    device.Tap("g1");
    device.Tap("f3");
    device.WaitUntilBoardAtRest();
    device.Screenshot(Shot("analysis"));
    device.Tap("analyze/stopButton");
    EXPECT_EQ(device.WaitUntilBoardAtRest(), afterReply);
    EXPECT_FALSE(device.Board().isThinking);

    const GameMatchPtr played = StoredMatch(device);
    EXPECT_EQ(played->currentColor, PlayerColourNames::White);
    EXPECT_EQ(played->message, -1) << "the reply carries no message";
    device.Start();
    Open();
    EXPECT_EQ(device.WaitUntilBoardAtRest(), afterReply) << "the game goes on where it was, after a restart";

    device.Tap("menuButton");
    device.WaitFor("menu/resignButton");
    device.Advance(400ms);
    device.Screenshot(Shot("menu"));
    device.Tap("menu/resignButton");
    device.WaitUntilGone("menu/resignButton");
    device.Advance(1s);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kStart);
    const GameMatchPtr fresh = StoredMatch(device);
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->currentMove.isEmpty());
    EXPECT_EQ(fresh->blackInfo->name, "KUVO");
}

struct Ending {
    const char* name;
    std::string fen;
    QStringList moves;
    /// The player's move by taps, if any.
    QString from, to;
    bool submitsDuringTheMove;
    const char* shown;
};

class ComputerEnding : public testing::TestWithParam<std::tuple<Ending, int>> {};

/// Each result shows on the result panel, whether the submit came during the move's animation or after.
TEST_P(ComputerEnding, ShowsTheResult)
{
    const auto& [ending, theme] = GetParam();
    TestDevice device({.theme = theme, .profile = StoredGame(ending.fen, ending.moves)});
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    if (!ending.from.isEmpty()) {
        device.Advance(1s);
        device.Tap(ending.from);
        device.Tap(ending.to);
        if (!ending.submitsDuringTheMove)
            device.WaitUntilBoardAtRest();
        device.Tap("submitButton");
    }
    device.WaitForText(ending.shown);
    EXPECT_FALSE(device.Board().isThinking);
    device.Advance(2s);
    device.Screenshot(QString("computer-%1-%2").arg(ending.name).arg(theme));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, ComputerEnding,
    testing::Combine(
        testing::Values(Ending{"win", "7k/8/6K1/8/8/8/8/1Q6 w - -", {}, "b1", "b8", false, "You won!"},
                        Ending{"winDuringTheMove", "7k/8/6K1/8/8/8/8/1Q6 w - -", {}, "b1", "b8", true, "You won!"},
                        Ending{"draw", "k7/8/8/2Q5/8/8/8/6K1 w - -", {}, "c5", "c7", false, "Draw!"},
                        // Stored after the player's move and before the reply, which then comes and mates.
                        Ending{"lose", "kr6/8/8/8/8/8/P4PPP/6K1 w - -", {"a2 a3"}, {}, {}, false, "You lost"}),
        testing::Values(0, 1)),
    [](const auto& info) { return std::get<0>(info.param).name + std::to_string(std::get<1>(info.param)); });

INSTANTIATE_TEST_SUITE_P(Themes, ComputerGame, testing::Values(0, 1));

/// The computer's mating reply still travels as the player opens the history or the analysis, and its end comes
/// while the board shows no game: going back to the game ends it.
TEST(ComputerGameEnd, ComesAfterABrowseThatOpenedDuringTheMatingMove)
{
    for (const QString mode : {"history", "analyze"}) {
        TestDevice device({.profile = StoredGame("kr6/8/8/8/8/8/P4PPP/6K1 w - -", {"a2 a3"})});
        device.LoadScene("ComputerGameplayScene");
        device.WaitFor("board");
        device.WaitUntil("the mating reply on its way", [&] {
            const TestDevice::BoardState board = device.Board();
            return !board.isThinking && !board.isAtRest && board.position.startsWith("k7/8/8/8/8/P7/5PPP/1r4K1 w");
        });
        device.Advance(50ms);
        device.TapAtOnce(mode + "Button");
        device.Advance(700ms);
        device.Tap(mode + "/stopButton");
        device.WaitForText("You lost");
    }
}

/// The player confirms a move and goes on tapping the board as the computer's mating capture lands: the result
/// appears under a finger, and a tap that came before it could be seen leaves it in sight.
TEST(ComputerGameEnd, StaysInSightThroughTapsMeantForTheBoard)
{
    // In check, g2-g3 blocks it; the queen takes the pawn and mates.
    constexpr auto kBlockThenMate = "rnb1kb1r/ppp2p1p/8/1N1pp3/4n2q/8/1PPPP1P1/R1BQKB1R w - - 0 6";
    // A tap sooner than this after the result shows can't have been meant for it.
    constexpr auto kReaction = 200ms;
    TestDevice device({.profile = StoredGame(kBlockThenMate, {})});
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    device.Advance(1s);
    device.Tap("g2");
    device.Tap("g3");
    device.Advance(300ms);
    device.TapAtOnce("submitButton");
    int framesShown = 0;
    int tapsOnTheResult = 0;
    for (int frame = 0; frame < 300 && framesShown < FramesIn(kReaction); ++frame) {
        const bool isShown = device.IsVisible("resultButton") || framesShown > 0;
        framesShown += isShown;
        // A frame each, with the tap or without.
        if (device.IsVisible("g3")) {
            tapsOnTheResult += isShown;
            device.TapAtOnce("g3");
        } else {
            device.Advance(16ms);
        }
    }
    device.Advance(100ms);
    EXPECT_TRUE(device.IsVisible("resultButton"))
        << "gone after " << framesShown << " frames and " << tapsOnTheResult << " taps";
    EXPECT_TRUE(device.Text().contains("You lost"));
}

/// The stored record of a finished game is read again at each opening, the same run or another.
TEST(FinishedGames, ShowTheirResultAgainWhenReopenedInTheSameRun)
{
    constexpr auto kMate = "7k/8/6K1/8/8/8/8/1Q6 w - -";
    const struct {
        const char* scene;
        ProfileAction store;
        bool submits;
    } screens[] = {
        {"ComputerGameplayScene", StoredGame(kMate, {}), true},
        {"LocalGameplayScene",
         [](PlayerInfoController& profile) {
             Game::New(kMate);
             profile.SetLocalMatch(GameMatch::Offline("Guest"));
         },
         false},
    };
    for (const auto& screen : screens) {
        TestDevice device({.profile = screen.store});
        device.LoadScene(screen.scene);
        device.WaitFor("board");
        device.Advance(1s);
        device.Tap("b1");
        device.Tap("b8");
        if (screen.submits)
            device.Tap("submitButton");
        device.WaitForText("You won!");
        device.Tap("resultButton");
        device.Advance(500ms);
        device.Tap("backButton");
        device.WaitUntil("the screen has gone", [&] { return !device.Board().isShown; });
        device.LoadScene(screen.scene);
        device.WaitFor("board");
        device.WaitForText("You won!");
    }
}

/// Leaving while the computer thinks stops it at once: the player's move is kept, the reply comes on reopening.
/// At the greatest strength a thought lasts seconds, so that what the test does comes while it thinks.
DeviceSetup ThinkingLong()
{
    return {.profile = [](PlayerInfoController& profile) { profile.SetIALevel(4); }};
}

TEST(ComputerGameStops, LeavingWhileTheComputerThinksKeepsTheMoveAndTheReplyComesOnReopening)
{
    TestDevice device(ThinkingLong());
    PlayAndAwaitThought(device);
    device.Tap("backButton");
    device.WaitUntil("the screen has gone", [&] { return !device.Board().isShown; });
    device.Advance(5s);

    const GameMatchPtr stored = StoredMatch(device);
    EXPECT_EQ(stored->currentColor, PlayerColourNames::Black);
    EXPECT_EQ(stored->currentMove.left(5), "e2 e4");

    // Replayed at half a second, the computer starts at three quarters.
    device.Start();
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("thinking"));
    device.WaitFor("thinking");
    device.WaitUntil("the reply", [&] { return device.Board().position.section(' ', 1, 1) == "w"; });
    device.WaitUntilBoardAtRest();
    EXPECT_EQ(StoredMatch(device)->currentColor, PlayerColourNames::White);
}

TEST(ComputerGameSounds, FollowTheSoundSwitch)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) { profile.SaveSoundFXActive(false); }});
    device.LoadScene("ComputerGameplayScene");
    device.WaitFor("board");
    device.Advance(1s);
    device.TakeEffects();
    device.Tap("e2");
    device.Tap("e4");
    device.WaitUntilBoardAtRest();
    EXPECT_EQ(device.TakeEffects().filter("sound"), QStringList());
}

TEST(ComputerGameStops, QuittingWhileTheComputerThinksKeepsTheMove)
{
    TestDevice device(ThinkingLong());
    PlayAndAwaitThought(device);
    device.Quit();
    const GameMatchPtr stored = StoredMatch(device);
    EXPECT_EQ(stored->currentColor, PlayerColourNames::Black);
}

TEST(ComputerGameStops, RetryWhileTheComputerThinksStartsANewGameThatNothingOfTheOldReaches)
{
    TestDevice device(ThinkingLong());
    PlayAndAwaitThought(device);
    device.Tap("menuButton");
    device.Tap("menu/resignButton");
    device.Advance(3s);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kStart);
    EXPECT_FALSE(device.IsVisible("thinking"));
    EXPECT_TRUE(StoredMatch(device)->currentMove.isEmpty());
}

TEST(ComputerGameStops, AStoredGameThatCantBeRestoredIsKeptAsideAndANewGameStarts)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        Game::New();
        GameMatchPtr match = GameMatch::Offline("KUVO");
        match->xmlGame = "<game><move>e2 e9</move>";
        match->currentColor = PlayerColourNames::Black;
        profile.SetComputerMatch(match);
    }});
    device.LoadScene("ComputerGameplayScene");
    device.WaitForText("Something went wrong. Please try again later.");
    EXPECT_TRUE(device.Log().join('\n').contains(R"(It is kept as "computerMatch.damaged")"));
    device.Tap("alert/okSingleButton");
    device.Advance(1s);
    EXPECT_EQ(device.WaitUntilBoardAtRest(), kStart);
    EXPECT_FALSE(device.IsVisible("thinking"));
    device.Tap("e2");
    device.Tap("e4");
    device.Tap("submitButton");
    device.WaitFor("thinking");
}

/// Opened over the menu, as the command line opens it, the way back leads home as from anywhere else.
TEST(ComputerGameOverTheMenu, BackLeadsToTheHomePage)
{
    // With an account, so that the menu keeps its online pages and the home page is not the first.
    TestDevice device({.arguments = {"--scene", "ComputerGameplay"},
                       .profile = [](PlayerInfoController& profile) { profile.SetUserAuthId("someone"); }});
    device.WaitFor("board");
    device.Advance(1s);
    device.Tap("backButton");
    device.WaitUntil("the screen has gone", [&] { return !device.Board().isShown; });
    device.Advance(600ms);
    EXPECT_TRUE(device.IsVisible("levelsCell")) << device.Text("MenuScene").toStdString();
}

} // namespace
