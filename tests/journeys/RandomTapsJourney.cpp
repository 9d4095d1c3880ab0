#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Taps on a game screen at random, a finger's pace apart or within one frame: pieces and squares, the submit bar,
/// the history and the analysis, the menu and its retry, and leaving and coming back. Whenever the board comes to
/// rest it shows exactly the engine's position.
class RandomTaps : public testing::TestWithParam<unsigned> {
protected:
    void Open()
    {
        device.LoadScene(scene);
        device.WaitFor("board");
    }

    void Act(std::mt19937& random)
    {
        const auto below = [&random](int bound) { return static_cast<int>(random() % bound); };
        static const QStringList kButtons{"cancelButton",       "historyButton",      "analyzeButton",
                                          "history/undoButton", "history/redoButton", "history/stopButton",
                                          "analyze/undoButton", "analyze/redoButton", "analyze/stopButton",
                                          "menuButton",         "menu/closeButton",   "menu/resignButton",
                                          "resultButton",       "messageButton",      "chooser/5"};
        const int kind = below(40);
        if (kind < 12 && device.IsVisible("submitButton")) {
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
        trace << name;
        device.TapAtOnce(name);
    }

    void Wait(int milliseconds)
    {
        trace << QString::number(milliseconds) + " ms";
        device.Advance(std::chrono::milliseconds(milliseconds));
    }

    QString scene = "ComputerGameplayScene";
    TestDevice device{{.seed = static_cast<int>(GetParam())}};
    /// The legal moves at the last rest.
    QStringList moves;
    /// What was done since then.
    QStringList trace;
};

TEST_P(RandomTaps, TheBoardAtRestAlwaysShowsTheEnginesPosition)
{
    std::mt19937 random(GetParam());
    Open();
    for (int action = 0; action < 200; ++action) {
        Act(random);
        if (action % 10 == 9) {
            device.WaitUntilBoardAtRest();
            ASSERT_FALSE(testing::Test::HasFailure())
                << "seed " << GetParam() << ", after " << trace.join(", ").toStdString();
            moves = device.Board().moves;
            trace.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTaps, testing::Values(1U, 2U, 3U));

} // namespace
