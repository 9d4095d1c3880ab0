#include "ChessCore/Game.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// A stored game against the computer with a queen and a rook each, the kings behind their pawns.
ProfileAction NearTheEnd()
{
    return [](PlayerInfoController& profile) {
        Game::New("1r4k1/q4ppp/8/8/8/8/Q4PPP/1R4K1 w - - 0 1");
        GameMatchPtr match = GameMatch::Offline("KUVO");
        match->SaveGame();
        profile.SetComputerMatch(match);
    };
}

/// Taps on a game screen at random, a finger's pace apart or within one frame: pieces and squares, the submit bar,
/// the history and the analysis, the menu and its retry, and leaving and coming back; the buttons also twice within
/// a frame, as a quick double tap comes. Whenever the board comes to rest it shows exactly the engine's position, the
/// game has kept its moves, and a game that has ended there has been ended on the screen.
class RandomTaps : public testing::TestWithParam<unsigned> {
protected:
    static constexpr std::chrono::milliseconds kFrame{16};
    /// Far more than the result's fade-in takes to show.
    static constexpr std::chrono::milliseconds kResultFadeIn{250};

    void Open()
    {
        device.LoadScene(scene);
        device.WaitFor("board");
        resultShown = false;
    }

    void Act(std::mt19937& random)
    {
        const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
        static const QStringList kButtons{"cancelButton",       "historyButton",      "analyzeButton",
                                          "history/undoButton", "history/redoButton", "history/stopButton",
                                          "analyze/undoButton", "analyze/redoButton", "analyze/stopButton",
                                          "menuButton",         "menu/closeButton",   "menu/resignButton",
                                          "resultButton",       "messageButton",      "chooser/5"};
        static const QStringList kBursts{
            "historyButton",      "history/stopButton", "history/undoButton", "history/redoButton", "analyzeButton",
            "analyze/stopButton", "analyze/undoButton", "analyze/redoButton", "menuButton",         "menu/resignButton",
            "submitButton",       "cancelButton",       "resultButton"};
        const int kind = below(50);
        if (kind >= 40) {
            // Two taps a frame apart, on one of the buttons in sight.
            QStringList inSight;
            for (const QString& button : kBursts)
                if (device.IsVisible(button))
                    inSight << button;
            if (!inSight.isEmpty()) {
                const QString& button = inSight.at(below(static_cast<int>(inSight.size())));
                TapAtOnce(button);
                TapAtOnce(button);
            }
        } else if (kind < 12 && device.IsVisible("submitButton")) {
            // Most moves are confirmed, so that games go on.
            TapAtOnce("submitButton");
        } else if (kind == 0 && device.CanTap("backButton")) {
            trace << "back";
            device.Tap("backButton");
            device.WaitUntil("the screen has gone", [&] { return !device.Board().isShown; });
            Open();
        } else if (kind < 12) {
            if (const QString& button = kButtons.at(below(static_cast<int>(kButtons.size()))); device.IsVisible(button))
                TapAtOnce(button);
        } else if (kind < 30 && !moves.isEmpty()) {
            // Mostly a legal move of the position last at rest, which may have changed since.
            const QStringList move = moves.at(below(static_cast<int>(moves.size()))).split(' ');
            TapAtOnce(move.at(0));
            if (below(5) > 0)
                Wait(below(300));
            TapAtOnce(move.at(1));
        } else {
            TapAtOnce(QString("%1%2").arg(QChar('a' + below(8))).arg(1 + below(8)));
        }
        Wait(below(4) == 0 ? 0 : below(700));
    }

    void TapAtOnce(const QString& name)
    {
        // A tap anywhere may land on what covers the board: the menu's second button starts a new game, and the
        // result card goes at a tap.
        hasRestarted = hasRestarted || device.IsVisible("menu/resignButton");
        resultShown = resultShown || device.IsVisible("resultButton");
        trace << name;
        device.TapAtOnce(name);
    }

    void Wait(int milliseconds)
    {
        trace << QString::number(milliseconds) + " ms";
        device.Advance(std::chrono::milliseconds(milliseconds));
    }

    /// Until the board is at rest on a screen that plays, with a reopened game's last move played again: a screen
    /// being replaced by a new game still shows the old one, and a reopened one rightly shows the position a move
    /// back until then. Returns the engine's position.
    QString AwaitRest()
    {
        device.WaitUntil("a screen in play with its last move shown", [&] {
            const TestDevice::BoardState board = device.Board();
            return board.isAtRest && !board.hasStopped && !board.awaitsLastMove;
        });
        return device.WaitUntilBoardAtRest();
    }

    /// At rest, out of the history and the analysis, with the last move committed: a position without a move has
    /// ended the game, and its result has shown since the screen opened. The end is judged as the last move arrives,
    /// and its result fades in from there.
    void ExpectNoLostEnd()
    {
        if (!moves.isEmpty() || device.IsVisible("submitButton") || device.IsVisible("history/stopButton") ||
            device.IsVisible("analyze/stopButton"))
            return;
        for (int frame = 0; frame < FramesIn(kResultFadeIn) && !resultShown; ++frame) {
            resultShown = device.IsVisible("resultButton");
            if (!resultShown)
                device.Advance(kFrame);
        }
        EXPECT_TRUE(resultShown || device.IsVisible("resultButton"))
            << "the game's end was lost at " << device.Board().position.toStdString();
    }

    /// Out of the history and the analysis the game keeps its moves: only a take-back of the uncommitted one, or a
    /// new game, has fewer.
    void ExpectNoLostMoves(const QString& position)
    {
        if (device.IsVisible("history/stopButton") || device.IsVisible("analyze/stopButton"))
            return;
        // Every game here starts at move 1 with White to move.
        const int played = 2 * (position.section(' ', 5, 5).toInt() - 1) + (position.section(' ', 1, 1) == "b");
        if (!std::exchange(hasRestarted, false)) {
            EXPECT_GE(played, lastPlayed - 1)
                << "the game lost its moves, at " << position.toStdString() << " from " << lastPlayed << " half-moves";
        }
        lastPlayed = played;
    }

    QString scene = "ComputerGameplayScene";
    /// Odd seeds begin near the end of a game, where either side can mate or stalemate soon.
    TestDevice device{{.seed = static_cast<int>(GetParam()), .profile = GetParam() % 2 == 1 ? NearTheEnd() : nullptr}};
    /// The legal moves at the last rest.
    QStringList moves;
    /// What was done since then.
    QStringList trace;
    bool resultShown = false;
    bool hasRestarted = false;
    /// Half-moves of the game at the last rest out of the history and the analysis.
    int lastPlayed = 0;
};

TEST_P(RandomTaps, TheBoardAtRestAlwaysShowsTheEnginesPosition)
{
    std::mt19937 random(GetParam());
    Open();
    for (int action = 0; action < 300; ++action) {
        Act(random);
        if (action % 5 == 4) {
            ExpectNoLostMoves(AwaitRest());
            moves = device.Board().moves;
            ExpectNoLostEnd();
            ASSERT_FALSE(testing::Test::HasFailure())
                << "seed " << GetParam() << ", after " << trace.join(", ").toStdString();
            trace.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Values(1U, 2U, 3U, 4U, 5U, 7U, 9U, 11U));

} // namespace
