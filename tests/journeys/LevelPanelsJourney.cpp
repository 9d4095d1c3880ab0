/*
 * Drives the panels of level play through a scene of named samples and reads back their texts,
 * buttons and positions. The fixture starts a fresh device for each of its tests; Sample sets a
 * state off and Buttons sums up the bar. The scene keeps its state from one sample to the next, so
 * their order within a test matters.
 */
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// The panels of level play, in a scene whose samples use them as the screens do.
class LevelPanels : public testing::Test {
protected:
    explicit LevelPanels(DeviceSetup setup = {}) : device(std::move(setup))
    {
        device.LoadScene("LevelPanelsScene");
        device.WaitFor("bottomPanel/moves");
        device.Advance(400ms);
    }

    // A sample that is out of sight is brought back with the back button before it is tapped.
    void Sample(const QString& name)
    {
        if (!device.IsVisible(name))
            device.Tap("backButton");
        device.Tap(name);
    }

    /// Which of the bar's four buttons show, and which of them take taps.
    QString Buttons()
    {
        QStringList shown;
        // The result follows the order of this array, not of the screen, and hidden buttons are
        // left out: a disabled undo beside a live hint gives "undoButton off, hintButton".
        for (const char* button : {"undoButton", "hintButton", "retryButton", "endGameButton"}) {
            if (device.IsVisible(button))
                shown << QString(button) + (device.CanTap(button) ? "" : " off");
        }
        return shown.join(", ");
    }

    TestDevice device;
};

TEST_F(LevelPanels, TheCountNamesOneMoveInTheSingularAndAnyOtherNumberInThePlural)
{
    EXPECT_EQ(device.Text("bottomPanel"), "0\nmoves\nBest: 7\nUndo");
    Sample("move1");
    EXPECT_EQ(device.Text("moves") + " " + device.Text("movesTitle"), "1 move");
    Sample("move1");
    EXPECT_EQ(device.Text("moves") + " " + device.Text("movesTitle"), "2 moves");
}

TEST_F(LevelPanels, ADisabledButtonStaysOffWhateverTheScreenAsksUntilItIsEnabled)
{
    struct Step {
        const char* sample;
        QString buttons;
    };
    // Each row starts from the state the row before it left, so the rows can't be reordered. A
    // denied undo comes back with the next askUndo, but a disabled one stays off through askUndo
    // until enableUndo.
    const Step steps[] = {
        {"askUndo", "undoButton, hintButton"},
        {"disableUndo", "undoButton off, hintButton"},
        {"askUndo", "undoButton off, hintButton"},
        {"enableUndo", "undoButton, hintButton"},
        {"denyUndo", "undoButton off, hintButton"},
        {"askUndo", "undoButton, hintButton"},
        {"disableHint", "undoButton, hintButton off"},
        {"askHint", "undoButton, hintButton off"},
        {"finish", "undoButton off, hintButton off"},
        {"share", "endGameButton"},
        {"next", "endGameButton"},
        {"retry", "retryButton"},
    };
    for (const auto& [sample, buttons] : steps) {
        Sample(sample);
        device.Advance(300ms);
        EXPECT_EQ(Buttons(), buttons) << sample;
    }
    device.Tap("retryButton");
    EXPECT_EQ(device.Text("bottomPanel/moves"), "1");
}

TEST_F(LevelPanels, TheLevelMenusRetryStartsAgainOnceTheScreenHasMadeItOne)
{
    Sample("levelMenuBare");
    device.WaitFor("levelMenuPanel/closeButton");
    device.Tap("levelMenuPanel/resignButton");
    EXPECT_EQ(device.Text("report"), "");
    device.Tap("levelMenuPanel/closeButton");
    // The second menu uses the same names, so the first must be gone or the next WaitFor would
    // find it instead.
    device.WaitUntilGone("levelMenuPanel/closeButton");

    Sample("levelMenu");
    device.WaitFor("levelMenuPanel/closeButton");
    EXPECT_EQ(device.Text("levelMenuPanel/resignButton"), "Retry");
    device.Tap("levelMenuPanel/resignButton");
    EXPECT_EQ(device.Text("report"), "reset");
    EXPECT_TRUE(device.IsVisible("levelMenuPanel/playerCaptured/piece0/queen"));
    EXPECT_TRUE(device.IsVisible("levelMenuPanel/enemyCaptured/piece3/queen"));
    device.Advance(400ms);
    device.Screenshot("level-menu-0");
}

TEST_F(LevelPanels, AStalemateIsWonInWordsOfItsOwn)
{
    // The first pair is spelled out to give the loop an element type; bare braces alone leave
    // nothing to deduce.
    for (const auto& [sample, text] :
         {std::pair("stalemate", "Stalemate! You win"), {"stalemateBasic", "Stalemate! Level solved"}}) {
        Sample(sample);
        device.WaitFor("resultButton");
        device.Advance(1500ms);
        EXPECT_EQ(device.Text("resultText"), text);
        // Won: the player's king stands above the beaten one, which reels rather than lies like a horn.
        EXPECT_LT(device.Rect("playerCrown").top() + 60, device.Rect("enemyCrown").top());
        device.Tap("resultButton");
        device.WaitUntilGone("resultButton");
    }
}

// Takes pictures in French and Brazilian Portuguese and compares nothing itself. The suite has a
// name of its own, since googletest doesn't let TEST and TEST_F share one.
TEST(LevelPanelsLook, TheBarFitsItsWordsInFrench)
{
    for (const char* locale : {"fr_FR", "pt_BR"}) {
        TestDevice device({.locale = locale, .theme = 1});
        device.LoadScene("LevelPanelsScene");
        device.Tap("backButton");
        device.Advance(400ms);
        device.Screenshot(QString("level-panels-%1-1").arg(QString(locale).left(2)));
    }
}

} // namespace
