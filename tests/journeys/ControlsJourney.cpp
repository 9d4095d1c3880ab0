/*
 * Drives one scene of controls in a running game and reads back what they did. The scene keeps a
 * growing log in "report", so the order of its entries shows what happened and what did not. The
 * Controls tests repeat with mouse and finger, on a fresh device for each run; the Canvas test
 * instead resizes one device and checks layout and pixel colours.
 */
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// Each runs once with the mouse and once with a finger.
class Controls : public testing::TestWithParam<bool> {
protected:
    Controls() { device.LoadScene("ControlsScene"); }

    TestDevice device{{.usesTouch = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(By, Controls, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_P(Controls, AButtonAnswersOnTouchDownAndClicksOnlyIfReleasedOnIt)
{
    device.Press("feel");
    EXPECT_EQ(device.Text("report"), "down");
    // Dragging off before the release adds "up" without "click"; only the tap after it ends in
    // "click".
    device.MoveBy({0, 400}, 50ms);
    device.Release();
    device.Tap("feel");
    EXPECT_EQ(device.Text("report"), "down, up, down, up, click");
}

TEST_P(Controls, ATapOnSomethingHiddenCoveredOrDisabledDoesNothing)
{
    // The tap is sent even though the control is out of reach; the report at the end, with a
    // single count in it, proves that none of these had an effect.
    const auto expectOutOfReach = [&](const char* name) {
        EXPECT_FALSE(device.CanTap(name)) << name;
        device.TapAtOnce(name);
    };
    expectOutOfReach("disabled");
    expectOutOfReach("ok");

    device.Tap("ask");
    expectOutOfReach("count");
    device.Tap("ok");
    // While the dialog fades, neither it nor what lies behind takes a tap.
    expectOutOfReach("ok");
    expectOutOfReach("count");

    device.Tap("lock");
    device.Advance(400ms);
    expectOutOfReach("count");
    device.PressKey(Qt::Key_Return);
    device.Tap("count");
    EXPECT_EQ(device.Text("report"), "ok, count 1");

    device.LoadScene("ListsScene");
    EXPECT_FALSE(device.IsVisible("count"));
}

TEST_P(Controls, AFieldIsTheKeyboardAndKeepsWhatIsTypedAsTyped)
{
    EXPECT_EQ(device.Text("name"), "Your name");
    device.Tap("name");
    device.Type("<b>Zoë{0}x");
    device.PressKey(Qt::Key_Backspace);
    device.Screenshot("platform-typing");
    device.PressKey(Qt::Key_Return);
    // The first Return closes the keyboard; this one finds it closed and is reported as "return".
    device.PressKey(Qt::Key_Return);
    EXPECT_EQ(device.Text("name"), "<b>Zoë{0}");
    EXPECT_EQ(device.Text("report"), "keyboard up, keyboard down, <b>Zoë{0}, return");
}

TEST_P(Controls, TheKeyboardGoesOnATapElsewhereOrTheBackKeyWhichOtherwiseReachesTheGame)
{
    device.Tap("name");
    // This tap does two things: it counts, and then the keyboard goes down.
    device.Tap("count");
    device.Tap("name");
    device.PressKey(Qt::Key_Escape);
    EXPECT_EQ(device.Text("report"), "keyboard up, count 1, keyboard down, keyboard up, keyboard down");

    device.PressKey(Qt::Key_Escape);
    device.WaitUntil("the game to quit", [&] { return !device.IsRunning(); });
}

TEST(Canvas, EveryWindowShowsTheSameColumnInTheRightColours)
{
    // Scale is window pixels per canvas unit: 432 / 1080 = 0.4 makes the canvas 864 / 0.4 = 2160
    // high. The widest window is 1536 / (2048 / 1920) = 1440 units wide, which leaves 180 on
    // either side of the 1080 column.
    const struct {
        QSize window;
        qreal scale;
        QRectF column;
    } cases[] = {
        {{432, 864}, 0.4, {0, 0, 1080, 2160}},
        {{1080, 2340}, 1, {0, 0, 1080, 2340}},
        {{1536, 2048}, 2048.0 / 1920, {180, 0, 1080, 1920}},
    };
    TestDevice device;
    device.Screenshot("root");
    device.LoadScene("ControlsScene");

    for (const auto& [window, scale, column] : cases) {
        SCOPED_TRACE(window.width());
        device.Resize(window);
        EXPECT_EQ(device.Rect("ControlsScene"), column);

        const QImage screen = device.Screenshot(QString("platform-controls-%1").arg(window.width()));
        // Share is the fraction of the control's width at which to sample, at half its height; the
        // canvas point times scale gives the pixel.
        const auto colorAt = [&, scale = scale](const char* name, qreal share) {
            const QRectF rect = device.Rect(name);
            return screen.pixelColor((QPointF(rect.x() + share * rect.width(), rect.center().y()) * scale).toPoint())
                .name();
        };
        EXPECT_EQ(colorAt("mask", 0.5), "#00ff80");
        EXPECT_EQ(colorAt("mask", 0.1), "#353769");
        EXPECT_EQ(colorAt("outlined", 0.015), "#f7e05c");
        EXPECT_EQ(colorAt("outlined", 0.5), "#31325f");
        EXPECT_EQ(colorAt("bar", 0.35), "#83cee8");
        EXPECT_EQ(colorAt("bar", 0.45), "#353769");
    }
}

} // namespace
