/*
 * Checks the menu's home page and its neighbours: tile texts and dates under a set clock, turning
 * pages by tab and by swipe, the repaint after a change of theme, the strength chooser and the
 * scenes behind the tiles. Every test builds a device, usually with a profile that has an account,
 * and calls OpenMenu before it reads anything, so that positions and colours come from a menu at
 * rest. Colours are read from screenshots by turning a control's rectangle into pixels, then
 * compared with the Theme's own values or by contrast.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Theme.h"
#include "Shell/Utils/Contrast.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

ProfileAction WithAccount(int strength = 2)
{
    // The strength is captured by value because the action runs after this function has returned.
    // The auth id is what gives the profile its account here, and with it the editor tile.
    return [strength](PlayerInfoController& profile) {
        profile.SetUserAuthId("home-player");
        profile.SetIALevel(strength);
    };
}

void OpenMenu(TestDevice& device)
{
    device.Start();
    device.WaitFor("mainPage");
    // The online pages go 0.25 s in, and the board tiles fill 0.2 s in.
    device.Advance(500ms);
}

/// The page in sight: the one whose left edge is at the view's.
bool InSight(TestDevice& device, const QString& page)
{
    // The pages lie side by side in the pager, so one that is turned away has its left edge far
    // from the pager's. The tolerance of one unit allows for fractions in the position.
    return std::abs(device.Rect(page).left() - device.Rect("pager").left()) < 1;
}

class HomeThemes : public testing::TestWithParam<int> {};

TEST_P(HomeThemes, WithoutAnAccountTwoPlayersTakeTheEditorsPlaceAndEveryTileSaysWhatItIs)
{
    TestDevice device({.theme = GetParam()});
    OpenMenu(device);
    EXPECT_TRUE(device.IsVisible("versusCell"));
    EXPECT_FALSE(device.IsVisible("editLevelCell"));
    EXPECT_EQ(device.Text("versusCell/title"), "1 vs 1");
    EXPECT_EQ(device.Text("difficultyCell/title"), "Computer strength");
    EXPECT_EQ(device.Text("dailyCell/title"), "Daily challenge");
    EXPECT_EQ(device.Text("weeklyCell/title"), "Weekly challenge");
    EXPECT_EQ(device.Text("dailyCell/date"), "12 Mar 2025") << "written as the weekly card writes its days";
    // 12 March 2025 is a Wednesday, so its week runs from Monday the 10th to Sunday the 16th.
    EXPECT_EQ(device.Text("weeklyCell/date"), "10 Mar 2025 - 16 Mar 2025");
    EXPECT_EQ(device.Text("levelsCell/title"), "Level 1");
    EXPECT_TRUE(device.Text("levelsCell/subtitle").startsWith("By "))
        << device.Text("levelsCell/subtitle").toStdString();
    EXPECT_TRUE(InSight(device, "mainPage"));
    for (const QSize size : {QSize(432, 768), QSize(432, 936), QSize(614, 819)}) {
        device.Resize(size);
        device.Advance(100ms);
        device.Screenshot(QString("home-%1x%2-%3").arg(size.width()).arg(size.height()).arg(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(DarkAndLight, HomeThemes, testing::Values(0, 1));

// Ten seconds before midnight on a Sunday plus twelve gives two seconds into Monday, so a single
// step changes both the day and the week while the menu stays open.
TEST(Home, TheChallengeTilesFollowTheClockPastMidnight)
{
    TestDevice device({.now = QDateTime(QDate(2025, 3, 16), QTime(23, 59, 50), Qt::UTC)});
    OpenMenu(device);
    EXPECT_EQ(device.Text("dailyCell/date"), "16 Mar 2025");
    const QString sundaysWeek = device.Text("weeklyCell/date");
    device.Advance(12s);
    EXPECT_EQ(device.Text("dailyCell/date"), "17 Mar 2025");
    EXPECT_NE(device.Text("weeklyCell/date"), sundaysWeek) << "a new week begins on Monday";
    device.WithProfile([](PlayerInfoController& profile) {
        EXPECT_EQ(profile.Daily().GetKey(), "17032025");
        // The weekly key is the date of the week's Monday, which equals the daily key here only
        // because the new day is itself a Monday.
        EXPECT_EQ(profile.Weekly().GetKey(), "17032025");
    });
}

// Two players show with or without an account, as the first test also finds; the editor tile is
// the one that depends on it.
TEST(Home, WithAnAccountBothTheEditorAndTwoPlayersShow)
{
    TestDevice device({.profile = WithAccount()});
    OpenMenu(device);
    EXPECT_TRUE(device.IsVisible("versusCell"));
    EXPECT_TRUE(device.IsVisible("editLevelCell"));
    EXPECT_EQ(device.Text("editLevelCell/title"), "Build a level");
}

TEST(Home, ATabTapClicksAndTurnsThePageAndASwipeTurnsItSilently)
{
    TestDevice device({.profile = WithAccount()});
    OpenMenu(device);
    // Taking the effects also empties the record, so this drops what opening the menu left, and
    // each later check sees only what happened since the one before.
    device.TakeEffects();
    device.Tap("settingsTab");
    device.Advance(600ms);
    EXPECT_TRUE(InSight(device, "settingsPage"));
    EXPECT_EQ(device.TakeEffects().filter("sound"), QStringList{"sound tab"});

    device.Tap("settingsTab");
    device.Advance(600ms);
    EXPECT_EQ(device.TakeEffects().filter("sound"), QStringList()) << "the selected tab";

    device.Drag("pager", {-600, 0});
    device.Advance(600ms);
    EXPECT_TRUE(InSight(device, "multiPage")) << "the next page in the bar's order";
    EXPECT_EQ(device.TakeEffects().filter("sound"), QStringList()) << "a swipe";
    // The earlier tap on the selected tab turned nothing, so this tap can lead back to settings
    // only if the swipe had moved the bar's selection too.
    device.Tap("settingsTab");
    device.Advance(600ms);
    EXPECT_TRUE(InSight(device, "settingsPage")) << "the bar followed the swipe";
}

/// The colour at a share of the control's place in a screenshot.
QColor ColourAt(TestDevice& device, const QImage& shot, const QString& name, QPointF at)
{
    // The rectangle is read now and not when the shot was taken, so nothing may move or resize
    // between the two.
    const QRectF rect = device.Rect(name);
    const double scale = shot.width() / device.Rect("MenuScene").width();
    return shot.pixelColor(
        ((rect.topLeft() + QPointF(rect.width() * at.x(), rect.height() * at.y())) * scale).toPoint());
}

/// The most that any pixel of the control stands out from `ground`: for a thin drawing, what the eye finds.
double StrongestContrast(TestDevice& device, const QImage& shot, const QString& name, const QColor& ground)
{
    const QRectF rect = device.Rect(name);
    const double scale = shot.width() / device.Rect("MenuScene").width();
    // Clipping to the image keeps the loops from asking for pixels outside it when a control
    // reaches over the edge.
    const QRect pixels = QRectF(rect.topLeft() * scale, rect.size() * scale).toRect() & shot.rect();
    // A colour has ratio 1 to itself, so this is the lowest result. A control wholly outside the
    // shot gives an empty area, skips the loops and returns 1, which fails a check for 3.
    double strongest = 1;
    // A QRect's bottom and right are its last pixels, hence the inclusive comparisons: top 10 with
    // height 5 ends at 14.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            strongest = std::max(strongest, ContrastRatio(shot.pixelColor(x, y), ground));
    }
    return strongest;
}

TEST(Home, TheTabBarIsOfThePagesFamilyAndEveryTabsIconStandsOutOnItInBothThemes)
{
    for (const int index : {0, 1}) {
        TestDevice device({.theme = index, .profile = WithAccount()});
        OpenMenu(device);
        const QImage shot = device.Screenshot(QString("home-tabs-%1").arg(index));
        const Theme theme(index);
        // Taken near the bottom edge, below the icons, as the ground against which they are
        // measured.
        const QColor bar = ColourAt(device, shot, "tabBar", {0.5, 0.95});
        // The bar may differ only slightly from the page's light colour, while the tile below
        // needs at least a small difference from it to count as a surface of its own.
        EXPECT_LT(ContrastRatio(bar, theme.squareLightColor), 1.5) << "not inverted, theme " << index;
        EXPECT_GE(ContrastRatio(bar, theme.textColor), 4.5) << "theme " << index;
        for (const char* tab : {"settingsTab", "multiTab", "mainTab", "friendsTab"})
            EXPECT_GE(StrongestContrast(device, shot, tab, bar), 3) << tab << ", theme " << index;
        // Near the right edge, to keep clear of the tile's texts.
        const QColor tile = ColourAt(device, shot, "levelsCell", {0.97, 0.5});
        EXPECT_GT(ContrastRatio(tile, theme.squareLightColor), 1.04) << "a tile is a filled surface";
        EXPECT_GE(ContrastRatio(tile, theme.textColor), 4.5) << "and its text reads on it";
    }
}

TEST(Home, ATurnOfThemeOnTheSettingsPageRepaintsTheMenuAtOnceAndHomeWithIt)
{
    TestDevice device({.profile = WithAccount()});
    OpenMenu(device);
    device.Tap("settingsTab");
    device.Advance(600ms);
    device.Screenshot("home-settings-0");
    device.Tap("themeButton");
    // Kept this short on purpose for the check: a repaint that waited for a page turn or a new
    // start would not show yet.
    device.Advance(50ms);
    const QImage shot = device.Screenshot("home-settings-theme1");
    const Theme next(1);
    // The expected shade is worked out from the new theme's colours, so the check follows if the
    // theme's values change.
    EXPECT_EQ(ColourAt(device, shot, "tabBar", {0.5, 0.9}), SurfaceOn(next.squareLightColor, next.textColor))
        << "the bar";
    EXPECT_EQ(ColourAt(device, shot, "settingsPage", {0.02, 0.5}), next.squareLightColor) << "the page's background";
    device.Tap("mainTab");
    device.Advance(600ms);
    const QImage home = device.Screenshot("home-after-theme1");
    EXPECT_EQ(ColourAt(device, home, "mainPage", {0.01, 0.99}), next.squareLightColor);
    device.WithProfile(
        [](PlayerInfoController& profile) { EXPECT_EQ(profile.GetTheme().textColor, Theme(1).textColor); });
}

TEST(Home, TheStrengthChooserMarksTheStoredOneAndStoresAChoiceAndClosingChangesNothing)
{
    TestDevice device({.profile = WithAccount(2)});
    OpenMenu(device);
    device.Tap("difficultyCell");
    device.WaitFor("strengthBox/level2");
    EXPECT_EQ(device.Text("strengthBox/level2"), "Medium");
    EXPECT_EQ(device.Text("strengthBox/level1"), "Easy");
    device.Advance(400ms);
    const QImage shot = device.Screenshot("home-strength");
    // Marked by its fill, not by capitals.
    const Theme theme;
    // Sampled at the left end of the option, where the fill shows and the centred word does not
    // reach.
    EXPECT_EQ(ColourAt(device, shot, "strengthBox/level2", {0.03, 0.5}), theme.playerColor);
    EXPECT_GT(ContrastRatio(ColourAt(device, shot, "strengthBox/level1", {0.03, 0.5}), theme.playerColor), 1.5);
    device.Tap("strengthBox/closeButton");
    device.Advance(600ms);
    // The chooser has to be out of reach before it is opened again, or the next taps could land on
    // the one that is closing.
    EXPECT_FALSE(device.CanTap("strengthBox/level4"));

    device.Tap("difficultyCell");
    device.Tap("strengthBox/level4");
    device.Advance(600ms);
    device.Tap("difficultyCell");
    device.WaitFor("strengthBox/level4");
    EXPECT_EQ(device.Text("strengthBox/level4"), "Master");
    // Medium is no longer the chosen strength, and its label must read the same as when it was.
    // The number in the control's name is the value stored, so level4 gives 4.
    EXPECT_EQ(device.Text("strengthBox/level2"), "Medium");
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetIALevel(), 4); });
}

// The levels screen is left by its back button and the challenges by a restart, so both ways back
// to the main page are taken.
TEST(Home, EachTileOpensItsSceneAndTheMenuComesBackOnTheMainPage)
{
    TestDevice device({.profile = WithAccount()});
    OpenMenu(device);
    device.Tap("levelsCell");
    device.WaitFor("LevelsScene");
    // Waiting for the menu to go makes sure that the mainPage found after the back button belongs
    // to the returned menu and not to the old one.
    device.WaitUntilGone("MenuScene");
    device.Tap("levelsHeader/backButton");
    device.WaitFor("mainPage");
    device.Advance(500ms);
    EXPECT_TRUE(InSight(device, "mainPage"));

    device.Tap("dailyCell");
    device.WaitFor("ChallengeScene");
    device.WaitUntilGone("MenuScene");
    device.WaitForText("DAILY CHALLENGE");
    device.Restart();
    device.WaitFor("mainPage");
    device.Advance(500ms);
    device.Tap("weeklyCell");
    device.WaitFor("ChallengeScene");
    device.WaitForText("WEEKLY CHALLENGE");
    device.Restart();
    device.WaitFor("mainPage");
    device.Advance(500ms);
    device.Tap("versusCell");
    device.WaitFor("LocalGameplayScene");
}

} // namespace
