/*
 * Plays the effects scene by its buttons and checks, at set moments of virtual time, both the
 * texts shown and the colours in screenshots. Shot cuts a control out of the window, and PixelsOf
 * and BarFill measure that cut against the theme's colours. The waits within a test add up from
 * the tap that starts an effect, so changing one shifts every later check of that effect.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

/// A player 25 points short of the second level, in a dark and in a light theme.
class Effects : public testing::TestWithParam<int> {
protected:
    Effects() { device.LoadScene("EffectsScene"); }

    static void Prepare(PlayerInfoController& profile)
    {
        profile.SetUsername("alice");
        profile.AddLevelXP(50);
    }

    /// The part of the window that the control covers.
    QImage Shot(const QString& control, const QString& name)
    {
        const QImage screen = device.Screenshot(QString("%1-%2").arg(name).arg(GetParam()));
        // Rect is in design units, 1080 to the window's width, while the screenshot is in pixels:
        // in an image 432 wide the scale is 0.4, and x 100 becomes 40.
        const qreal scale = screen.width() / 1080.0;
        return screen.copy(QTransform::fromScale(scale, scale).mapRect(device.Rect(control)).toRect());
    }

    // Only exact matches count, so blended edges are left out and the tests ask for a minimum or
    // allow a tolerance.
    static int PixelsOf(const QColor& color, const QImage& image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == color.rgb();
        return count;
    }

    /// How full the bar is, going by its middle row.
    double BarFill(const QString& bar, const QColor& color, const QString& name)
    {
        const QImage image = Shot(bar, name);
        return static_cast<double>(PixelsOf(color, image.copy(0, image.height() / 2, image.width(), 1))) /
               image.width();
    }

    // Takes the same number as the device's theme below, so the colours counted are those of the
    // theme being played.
    const Theme theme{GetParam()};
    TestDevice device{{.theme = GetParam(), .profile = Prepare}};
};

TEST_P(Effects, BurstsShowBothSidesAndAreOverInTimeAlsoWhenUsedAgain)
{
    device.WaitFor("capture");
    const QImage empty = Shot("board", "effects");
    // The second round starts from a used effect, and must again leave the board pixel for pixel
    // as it was before the first.
    for (int round = 0; round < 2; ++round) {
        device.Tap("capture");
        device.Advance(400ms);
        const QImage bursting = Shot("board", "bursts");
        EXPECT_GT(PixelsOf(theme.playerColor, bursting), 5000);
        EXPECT_GT(PixelsOf(theme.enemyColor, bursting), 1000);
        EXPECT_EQ(device.Text("board").count('!'), 7);

        device.Advance(950ms);
        EXPECT_EQ(Shot("board", "effects"), empty);
        device.Advance(300ms);
    }
}

TEST_P(Effects, TheLoadingOverlaysKeepTapsOffUntilTheyAreGone)
{
    device.Tap("wait");
    device.Advance(400ms);
    EXPECT_GT(PixelsOf(theme.playerColor, Shot("board", "loading")), 500);
    EXPECT_FALSE(device.CanTap("succeed"));

    // Tap waits until the button is within reach, so this also proves that the first overlay goes
    // away by itself.
    device.Tap("succeed");
    device.Advance(400ms);
    EXPECT_TRUE(device.Shows("Looking for <b>Bo"));
    EXPECT_GT(PixelsOf(theme.enemyColor, Shot("board", "loading-info")), 500);
    EXPECT_FALSE(device.CanTap("fail"));
    device.WaitFor("tick");
    device.Advance(300ms);
    Shot("board", "loading-done");
    device.WaitUntilGone("tick");

    device.Tap("fail");
    device.Advance(400ms);
    EXPECT_TRUE(device.Shows("Looking for"));
    device.WaitUntil("the overlay has gone", [&] {
        // Checked on every look, not just at the end, so a tick that shows only briefly still
        // fails the test.
        EXPECT_FALSE(device.IsVisible("tick"));
        return !device.Shows("Looking for");
    });

    device.LoadScene("LoadingScene");
    device.WaitForText("BOOM!");
    device.Advance(300ms);
    Shot("LoadingScene", "loading-scene");
}

TEST_P(Effects, AGainWithinTheLevelCountsUpAndThePopUpLeaves)
{
    device.Tap("gain10");
    // The panel still has the old 50 points here while the pop-up announces the gain; the count to
    // 60 is checked later.
    device.Advance(700ms);
    EXPECT_EQ(device.Text("avatar"), "AE");
    EXPECT_EQ(device.Text("levelPanel"), "Level 1\n50 / 75 XP");
    EXPECT_NEAR(BarFill("levelPanel/bar", theme.playerColor, "xp-gain"), 50.0 / 75, 0.02);
    EXPECT_EQ(device.Text("popup"), "+ 10 XP");

    device.Advance(1600ms);
    EXPECT_EQ(device.Text("popup"), "Level 1\n60 / 75 XP");
    EXPECT_NEAR(BarFill("popup/bar", theme.squareDarkColor, "xp-counted"), 60.0 / 75, 0.02);
    device.Advance(600ms);
    EXPECT_EQ(device.Text("popup"), "");
}

TEST_P(Effects, ALevelUpIsSeenToItsEndUnlessItIsTappedAway)
{
    device.Tap("gain30");
    device.Advance(1900ms);
    // Caught in mid-count: any value from 60 to 74 passes, as the exact one depends on the frame.
    EXPECT_TRUE(device.Text("popup/points").contains(QRegularExpression("^(6.|7[0-4]) / 75 XP$")));
    device.Advance(520ms);
    EXPECT_EQ(device.Text("popup"), "Level up!");
    Shot("popup", "xp-level-up");

    device.Advance(1200ms);
    EXPECT_EQ(device.Text("popup"), "Level 2\n80 / 165 XP");
    // The bar covers the current level alone: 80 - 75 = 5 points into a span of 165 - 75 = 90.
    EXPECT_NEAR(BarFill("popup/bar", theme.squareDarkColor, "xp-new-level"), 5.0 / 90, 0.02);
    device.TapAtOnce("xpCard");
    device.Advance(320ms);
    EXPECT_FALSE(device.CanTap("xpCard"));
}

INSTANTIATE_TEST_SUITE_P(Theme, Effects, testing::Values(0, 1));

} // namespace
