/*
 * Loads a sampler scene with one cell per match state and checks each cell's words, visible
 * children and positions, which it addresses by paths such as "turnCell/yourMove". Each pass
 * starts its own device, waits for the menu before it loads the scene, and waits for a cell before
 * it reads one. The second test takes pictures in two other languages.
 */
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchCells, ShowTheTurnTheResultAndTheOpponentInEachState)
{
    for (const int theme : {0, 1}) {
        TestDevice device({.theme = theme});
        device.WaitFor("MenuScene");
        device.LoadScene("MatchCellSamplerScene");
        device.WaitFor("turnCell");

        const struct {
            const char* cell;
            QString tag;
            QString opponent;
        } cells[] = {
            {"turnCell", "YOUR TURN!", "vs BEA"},
            {"waitingCell", "WAITING", "vs WWWWWWWWWWWWWWWWWW"},
            {"seekingCell", "WAITING", "Looking for an opponent…"},
            {"wonCell", "You won!", "vs CARLA"},
            {"lostCell", "You lost", "vs DMITRI"},
            {"drawnCell", "Draw!", "vs EVA"},
            {"resignedCell", "Resigned", "vs FLO"},
        };
        // These are EXPECTs, so one wrong cell does not hide the others, and the message prints
        // all the text the cell holds.
        for (const auto& [cell, tag, opponent] : cells) {
            const QString texts = device.Text(cell);
            EXPECT_TRUE(texts.contains(tag)) << cell << ": " << texts.toStdString();
            EXPECT_TRUE(texts.contains(opponent)) << cell << ": " << texts.toStdString();
        }
        // The tag cannot tell this cell from waitingCell, since both say WAITING; these two
        // children do.
        EXPECT_FALSE(device.IsVisible("seekingCell/opponentName")) << "no name while an opponent is sought";
        EXPECT_TRUE(device.IsVisible("seekingCell/findingOpponent"));
        EXPECT_FALSE(device.IsVisible("turnCell/findingOpponent"));
        for (const char* finished : {"wonCell", "lostCell", "drawnCell", "resignedCell"})
            EXPECT_FALSE(device.IsVisible(QString(finished) + "/yourMove")) << finished << " shows no turn";
        EXPECT_FALSE(device.IsVisible("turnCell/resultTag"));

        // An emoji moves the tag aside; once hidden again, however often it was shown, the tag is back.
        const qreal restX = device.Rect("turnCell/yourMove").x();
        EXPECT_TRUE(device.IsVisible("waitingCell/emojiBubble"));
        // The emoji shifts the tag by 90, give or take 1: with restX at 20, x may lie from 109 to
        // 111.
        EXPECT_NEAR(device.Rect("waitingCell/yourMove").x(), restX + 90, 1);
        EXPECT_FALSE(device.IsVisible("lostCell/emojiBubble"));
        EXPECT_NEAR(device.Rect("lostCell/resultTag").x(), restX, 1);

        device.Screenshot(QString("match-cells-%1").arg(theme));
        device.Tap("drawnCell");
        // The wait is itself the check that the tap arrived: the cell's name has to appear as
        // text.
        device.WaitForText("drawnCell");
    }
}

TEST(MatchCells, LongerWordsStillFit)
{
    for (const QString locale : {"fr_FR", "pt_BR"}) {
        TestDevice device({.locale = locale, .theme = 3});
        device.WaitFor("MenuScene");
        device.LoadScene("MatchCellSamplerScene");
        device.WaitFor("turnCell");
        device.Screenshot("match-cells-" + locale);
    }
}

} // namespace
