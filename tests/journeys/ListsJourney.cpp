/*
 * Checks how a scrolling list and the pages around it answer drags, flicks, taps and the wheel.
 * The tests work out the scroll distance and the page from where things are drawn, and read the
 * scene's report text to learn which row was clicked or which page was announced.
 */
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// A list of forty rows on the first of three pages; once with the mouse and once with a finger.
class Lists : public testing::TestWithParam<bool> {
protected:
    // Forty rows of 160 make 6400, of which 1920 show at a time, so the list scrolls at most 4480.
    static constexpr qreal kEnd = 40 * 160 - 1920;

    Lists() { device.LoadScene("ListsScene"); }

    qreal Scrolled() { return device.Rect("list").y() - device.Rect("rows").y(); }
    // The second page rests at x 1080, 0 and -1080 on pages 0, 1 and 2; values between are a swipe
    // in progress.
    qreal Page() { return 1 - device.Rect("second").x() / 1080; }

    TestDevice device{{.usesTouch = GetParam()}};
};

INSTANTIATE_TEST_SUITE_P(By, Lists, testing::Bool(), [](const auto& run) { return run.param ? "Touch" : "Mouse"; });

TEST_P(Lists, AListFollowsADragWithoutClickingTheRowAndSpringsBackFromItsEnds)
{
    device.Drag("row8", {0, -1000});
    device.Advance(500ms);
    EXPECT_NEAR(Scrolled(), 1000, 30);
    EXPECT_EQ(device.Text("report"), "");
    EXPECT_FALSE(device.IsVisible("row0"));
    device.Tap("row15");
    EXPECT_EQ(device.Text("report"), "row15");

    device.Drag("row7", {0, 1500});
    EXPECT_LT(Scrolled(), -50);
    device.Advance(1s);
    EXPECT_EQ(Scrolled(), 0);

    device.TurnWheel("list", 100);
    device.Advance(1s);
    EXPECT_NEAR(Scrolled(), kEnd, 0.01);
}

TEST_P(Lists, AFlickedListGlidesOnUntilATapStopsIt)
{
    device.Press("row8");
    device.MoveBy({0, -500}, 100ms);
    device.Release();
    device.Advance(200ms);
    EXPECT_GT(Scrolled(), 900);

    device.TapAtOnce("list");
    const qreal stopped = Scrolled();
    device.Advance(300ms);
    EXPECT_EQ(Scrolled(), stopped);
    EXPECT_EQ(device.Text("report"), "");
}

TEST_P(Lists, TheWayADragBeginsDecidesBetweenListAndPagesForGood)
{
    device.Press("row5");
    device.MoveBy({-20, -100}, 50ms);
    device.MoveBy({-400, 0}, 50ms);
    EXPECT_EQ(Page(), 0);
    // Holding still before the release keeps the list from gliding on, so the distance read next
    // stays valid for the comparison below.
    device.Advance(200ms);
    device.Release();
    const qreal scrolled = Scrolled();
    EXPECT_GT(scrolled, 50);

    device.Press("row5");
    device.MoveBy({-100, -20}, 50ms);
    device.MoveBy({-300, -400}, 50ms);
    EXPECT_NEAR(Page(), 400.0 / 1080, 0.03);
    EXPECT_EQ(Scrolled(), scrolled);
    device.Screenshot("platform-paging");
    device.Release();
    EXPECT_EQ(device.Text("report"), "page 1");
}

TEST_P(Lists, PagesSnapToTheNearestOrFollowAFlick)
{
    // Each swipe starts from the page the one before it left. Held before release, 300 of 1080
    // falls back and 700 goes on; a flick of 200 turns the page, except past the last.
    const struct {
        qreal distance;
        bool isFlick;
        int page;
    } swipes[] = {{-300, false, 0}, {-700, false, 1}, {-200, true, 2}, {-200, true, 2}, {200, true, 1}};

    for (const auto& [distance, isFlick, page] : swipes) {
        device.Press("pager", {distance < 0 ? 0.9 : 0.1, 0.5});
        device.MoveBy({distance, 0}, 100ms);
        device.Advance(isFlick ? 0ms : 200ms);
        device.Release();
        device.Advance(400ms);
        EXPECT_EQ(Page(), page) << distance;
        EXPECT_EQ(device.Text("report"), QString("page %1").arg(page));
    }

    device.Tap("last");
    device.Tap("remove");
    EXPECT_EQ(device.Text("pager"), "Third page");
    EXPECT_EQ(device.Text("report"), "page 1") << "only a swipe is announced";
}

} // namespace
