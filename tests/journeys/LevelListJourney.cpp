/*
 * Plays the level list screen by taps and drags on a test device and checks its pages, favorites
 * tab, stars, best counts and what leaving it does to the profile. The LevelList tests hand their
 * progress to OpenList, which seeds the profile, starts the device and opens the list; small
 * helpers then turn the screen into strings to compare. The profile counts levels from 0 while
 * rows and their labels count from 1, so level 7 in the profile is row level8.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

/// The sample catalogue's size, which the sampler puts in place of the shipped list.
constexpr int kLevels = 130;

// Level numbers here are zero-based, unlike the rows: reached 120 makes level121 the last row, and
// the pair {100, 4} shows a 4 on row level101.
struct Progress {
    int reached = 0;
    std::vector<std::pair<int, int>> bestCounts{};
    std::vector<int> favorites{};
};

/// The level list over the sample catalogue, opened with the player's progress.
class LevelList : public testing::Test {
protected:
    // The returned reference is good until the next call, which destroys the device it names. A
    // profile action in setup runs before the progress is written, so the progress wins where both
    // set the same thing.
    TestDevice& OpenList(const Progress& progress, DeviceSetup setup = {})
    {
        ProfileAction before = std::move(setup.profile);
        setup.profile = [progress, before](PlayerInfoController& profile) {
            if (before)
                before(profile);
            profile.SetLevelId(progress.reached);
            for (const auto& [level, moves] : progress.bestCounts)
                profile.SetLevelMoves(level, moves);
            for (const int level : progress.favorites)
                profile.SaveLevelFavorite(level);
        };
        device_.reset();
        TestDevice& device = device_.emplace(std::move(setup));
        device.WaitFor("MenuScene");
        device.LoadScene("LevelListSamplerScene");
        device.WaitFor("LevelsListScene/title");
        device.Advance(400ms);
        return device;
    }

private:
    std::optional<TestDevice> device_;
};

/// The player's numbers of the rows in a tab, as "first-last", whether or not they are scrolled into sight.
QString Listed(TestDevice& device, const QString& tab)
{
    // A number without a row gives an empty rect. The probe goes one past the catalogue, to 131,
    // so a row too many would show, and the count gives away gaps that first and last would hide.
    QList<int> numbers;
    for (int number = 1; number <= kLevels + 1; ++number)
        if (!device.Rect(QString("%1/level%2").arg(tab).arg(number)).isEmpty())
            numbers << number;
    if (numbers.isEmpty())
        return "none";
    return QString("%1-%2 (%3 rows)").arg(numbers.first()).arg(numbers.last()).arg(numbers.size());
}

QString PageButtons(TestDevice& device)
{
    return QString("previous %1, next %2")
        .arg(device.CanTap("previousButton") ? "on" : "off", device.CanTap("nextButton") ? "on" : "off");
}

QString SampleFen(int level)
{
    // The index is zero-based, so SampleFen(7) is the position of row level8. A file that doesn't
    // open fails the test but still returns, with an empty string.
    QFile file(LEVEL_LIST_SAMPLE);
    EXPECT_TRUE(file.open(QFile::ReadOnly));
    return QJsonDocument::fromJson(file.readAll())["items"][level]["FENString"].toString();
}

TEST_F(LevelList, OpensOnThePageOfTheReachedLevelAndPagesBackToTheFirst)
{
    // Pages hold 50 levels: zero-based level 120 falls on the third, which starts at row 101 and
    // ends at the reached row 121.
    TestDevice& device = OpenList({.reached = 120, .bestCounts = {{100, 4}, {57, 9}}, .favorites = {103}});
    EXPECT_EQ(Listed(device, "allLevels"), "101-121 (21 rows)");
    EXPECT_EQ(device.Text("allLevels/level101"), "Level 101\n4");
    EXPECT_EQ(device.Text("allLevels/level102"), "Level 102\n-");
    EXPECT_TRUE(device.IsVisible("allLevels/level104/star"));
    EXPECT_FALSE(device.IsVisible("allLevels/level103/star"));
    EXPECT_EQ(PageButtons(device), "previous on, next off");

    // Scrolls the first row out of sight, so that finding level51 visible after the page turn
    // proves the scroll position was reset and not kept.
    device.Drag("allLevels/level104", {0, -1200});
    device.Advance(1s);
    EXPECT_FALSE(device.IsVisible("allLevels/level101"));
    device.Tap("previousButton");
    EXPECT_EQ(Listed(device, "allLevels"), "51-100 (50 rows)");
    EXPECT_TRUE(device.IsVisible("allLevels/level51")) << "a new page starts at its top";
    EXPECT_EQ(device.Text("allLevels/level58"), "Level 58\n9");
    EXPECT_EQ(PageButtons(device), "previous on, next on");

    device.Tap("previousButton");
    EXPECT_EQ(Listed(device, "allLevels"), "1-50 (50 rows)");
    EXPECT_EQ(PageButtons(device), "previous off, next on");
    device.Tap("nextButton");
    EXPECT_EQ(Listed(device, "allLevels"), "51-100 (50 rows)");
}

TEST_F(LevelList, TheFavoritesTabListsTheStarredLevelsInOrderWithoutPages)
{
    // The favorites are given out of order and must come out ascending: 50, 2 and 16 are listed as
    // rows 3, 17 and 51. Row 17 takes its count of 3 from the pair {16, 3}.
    TestDevice& device = OpenList({.reached = 60, .bestCounts = {{16, 3}}, .favorites = {50, 2, 16}});
    EXPECT_EQ(PageButtons(device), "previous on, next off");

    device.Tap("tabs/rightButton");
    device.Advance(400ms);
    EXPECT_EQ(device.Text("favoriteLevels"), "Level 3\n-\nLevel 17\n3\nLevel 51\n-");
    EXPECT_FALSE(device.IsVisible("allLevels"));
    EXPECT_FALSE(device.IsVisible("noFavorites"));
    EXPECT_EQ(PageButtons(device), "previous off, next off");

    device.Tap("tabs/leftButton");
    device.Advance(400ms);
    EXPECT_FALSE(device.IsVisible("favoriteLevels"));
    EXPECT_EQ(PageButtons(device), "previous on, next off");
}

TEST_F(LevelList, ChoosingARowStartsThatLevelFreshAndOpensTheLevelsScreen)
{
    // Another level and a match are stored beforehand, so the checks on level, name, position and
    // match fail if the tap leaves the old values in place.
    DeviceSetup setup;
    setup.profile = [](PlayerInfoController& profile) {
        profile.SaveLevelOnline({.FENString = "4k3/8/8/8/8/8/8/4K2R w - -", .username = "Aiko", .levelId = 3});
        profile.SaveLevelOnlineMatch(GameMatch::Offline("Aiko"), "4k3/8/8/8/8/8/8/5RK1 b - -");
    };
    TestDevice& device = OpenList({.reached = 9}, setup);
    device.Tap("allLevels/level8");
    device.WaitFor("LevelsScene");
    device.WaitUntilGone("LevelsListScene");
    device.Quit();

    device.WithProfile([](PlayerInfoController& profile) {
        const std::optional<LevelOnline> level = profile.GetLevelOnline();
        // ASSERT_TRUE returns from this lambda only, which is enough to keep the lines below from
        // dereferencing an empty optional.
        ASSERT_TRUE(level.has_value());
        EXPECT_EQ(level->levelId, 7);
        EXPECT_EQ(level->username, "Giulia");
        EXPECT_EQ(level->FENString, SampleFen(7));
        EXPECT_EQ(profile.GetLevelOnlineMatch(), nullptr);
        EXPECT_EQ(profile.GetLevelOnlineFENMatch(), SampleFen(7));
        EXPECT_EQ(profile.GetLevelId(), 9) << "choosing an earlier level leaves the reached one";
    });
}

TEST_F(LevelList, BackLeavesTheCurrentLevelAsItWas)
{
    DeviceSetup setup;
    const LevelOnline current{.FENString = "4k3/8/8/8/8/8/8/4K2R w - -", .username = "Aiko", .levelId = 3};
    // The level is captured by reference, so the device must not run this action after the test
    // body has ended.
    setup.profile = [&](PlayerInfoController& profile) {
        profile.SaveLevelOnline(current);
        profile.SetLevelOnlineFENMatch("8/8/8/8/8/8/8/K6k w - -");
    };
    TestDevice& device = OpenList({.reached = 4}, setup);
    device.Tap("LevelsListScene/backButton");
    device.WaitFor("LevelsScene");
    device.WaitUntilGone("LevelsListScene");
    device.Quit();
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetLevelOnline(), current);
        EXPECT_EQ(profile.GetLevelOnlineFENMatch(), "8/8/8/8/8/8/8/K6k w - -");
    });
}

TEST_F(LevelList, AFirstLevelListsOneRowAndSaysHowFavoritesAreMade)
{
    TestDevice& device = OpenList({.reached = 0});
    EXPECT_EQ(Listed(device, "allLevels"), "1-1 (1 rows)");
    EXPECT_EQ(device.Text("allLevels/level1"), "Level 1\n-");
    EXPECT_EQ(PageButtons(device), "previous off, next off");
    device.Tap("tabs/rightButton");
    device.Advance(400ms);
    EXPECT_EQ(device.Text("favoriteLevels"), "No favorites yet. Tap the star on a level to keep it here.");
    device.Screenshot("levellist-no-favorites");
}

TEST_F(LevelList, PastTheCatalogueTheListEndsAtItsLastLevelAndAFavoriteBeyondItStartsNothing)
{
    // Reached level 500 lies past the 130 in the catalogue, so the last page is cut to rows 101 to
    // 130. The favorite 200 is still listed, as row level201, but has no level to open.
    TestDevice& device = OpenList({.reached = 500, .favorites = {200}});
    EXPECT_EQ(Listed(device, "allLevels"), "101-130 (30 rows)");
    EXPECT_EQ(PageButtons(device), "previous on, next off");

    device.Tap("tabs/rightButton");
    device.Tap("favoriteLevels/level201");
    device.WaitForText("More levels are coming soon!");
    device.Tap("alert/okSingleButton");
    device.Advance(1s);
    EXPECT_TRUE(device.IsVisible("favoriteLevels/level201"));
    device.Quit();
    device.WithProfile([](PlayerInfoController& profile) { EXPECT_EQ(profile.GetLevelOnline(), std::nullopt); });
}

/// The list as the player sees it: both tabs, in a dark and a light theme, and in the two longest languages.
TEST_F(LevelList, Screenshots)
{
    const struct {
        int theme;
        const char* locale;
    } looks[] = {{0, "en_GB"}, {1, "en_GB"}, {0, "fr_FR"}, {1, "pt_BR"}};
    for (const auto& [theme, locale] : looks) {
        TestDevice& device =
            OpenList({.reached = 57, .bestCounts = {{50, 6}, {52, 12}, {56, 3}}, .favorites = {52, 7, 3}},
                     {.locale = locale, .theme = theme});
        // Theme and the first two letters of the locale make the name, such as levellist-1-pt, so
        // two looks that differ only in region would share one.
        const QString name = QString("levellist-%1-%2").arg(theme).arg(QString(locale).left(2));
        device.Screenshot(name);
        device.Tap("tabs/rightButton");
        device.Advance(400ms);
        device.Screenshot(name + "-favorites");
    }
}

TEST(FENBoard, Screenshots)
{
    for (const int theme : {0, 1}) {
        TestDevice device({.theme = theme});
        device.WaitFor("MenuScene");
        device.LoadScene("FENBoardSamplerScene");
        device.WaitFor("largeBoard");
        device.Screenshot(QString("fenboard-%1").arg(theme));
    }
}

} // namespace
