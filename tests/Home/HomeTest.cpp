/*
 * Checks the rules behind the home screen: which level a date or a tile shows, how a tile words a
 * challenge, which page each tab leads to when online pages are missing, and how the bottom bar
 * renumbers its tabs. Most tests run tables of inputs through single functions. The last two work
 * on a small bar built by hand, where the order of the calls matters because each removal shifts
 * the indexes used after it.
 */
#include "Home/BottomBar/MenuBottomBar.h"
#include "Home/BottomBar/MenuPages.h"
#include "Home/MainScreen/MainTiles.h"
#include "Puzzles/Challenges/ChallengeManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using TimeType = ChallengeManager::TimeType;

// Gives each level its own list index as id, so a check of the id tells which position was picked.
std::vector<LevelOnline> Levels(int count)
{
    std::vector<LevelOnline> levels(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        levels[static_cast<std::size_t>(i)].levelId = i;
    return levels;
}

TEST(HomeChallenges, TheDailyEntryIsTheDayOfTheYearAndTheWeeklyOneTheIsoWeek)
{
    ChallengeManager manager;
    // Day and week numbers index the lists directly, with no one subtracted: the first day of a
    // year picks entry 1. The lists must therefore reach index 366 for a leap year and 53 for a
    // long year, which takes 367 and 54 entries.
    manager.dailyLevels = Levels(367);
    manager.weeklyLevels = Levels(54);
    struct Case {
        QDate date;
        int daily;
        int weekly;
        const char* weeklyKey;
    };
    const Case cases[] = {
        {{2024, 12, 31}, 366, 1, "30122024"},  // a leap year's last day, in the next year's first week
        {{2023, 12, 31}, 365, 52, "25122023"}, // a Sunday: the week of the Monday six days before
        {{2025, 1, 1}, 1, 1, "30122024"},
        {{2021, 1, 3}, 3, 53, "28122020"}, // a Sunday in the week 53 of the year before
    };
    for (const auto& [date, daily, weekly, weeklyKey] : cases) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(manager.LevelOfPeriod(date, TimeType::Daily)->levelId, daily);
        EXPECT_EQ(manager.LevelOfPeriod(date, TimeType::Weekly)->levelId, weekly);
        // The key is the date of the week's Monday as day, month and year, whichever day is asked
        // for, so all days of a week share one key even across a new year.
        EXPECT_EQ(ChallengeManager::DateKey(date, TimeType::Weekly), weeklyKey);
    }
}

TEST(HomeLevelTile, PastTheLastLevelItShowsTheLastAndAnEmptyListShowsNone)
{
    // The index is held to the last entry: with three levels, 3 and 500 both give id 2. An empty
    // list has no last entry, so the result has to be tested before it is dereferenced.
    const std::vector<LevelOnline> levels = Levels(3);
    EXPECT_EQ(MainTiles::LevelForTile(levels, 0)->levelId, 0);
    EXPECT_EQ(MainTiles::LevelForTile(levels, 2)->levelId, 2);
    EXPECT_EQ(MainTiles::LevelForTile(levels, 3)->levelId, 2);
    EXPECT_EQ(MainTiles::LevelForTile(levels, 500)->levelId, 2);
    EXPECT_FALSE(MainTiles::LevelForTile({}, 0));
}

TEST(HomeLevelTile, TheChallengeTitleIsStruckThroughOnlyWithNoAttemptLeft)
{
    EXPECT_EQ(MainTiles::ChallengeTitle("Daily", 0), "<s>Daily</s>");
    EXPECT_EQ(MainTiles::ChallengeTitle("Daily", 1), "Daily");
    EXPECT_FALSE(MainTiles::ChallengeResult(0));
    EXPECT_FALSE(MainTiles::ChallengeResult(-1));
}

TEST(HomeMenuPages, ThePagesThatAreMissingCloseUpInTheBarsOrder)
{
    using Tab = MenuBottomBar::Tab;
    using MenuPages::Layout;
    struct Case {
        Layout layout;
        int settings, multi, main, friends;
    };
    // A page's index is the number of present pages before it in the order settings, multi, main,
    // friends, and a missing page gives -1. With friends but no multi, only settings comes before
    // main, so main is 1 and friends is 2.
    const Case cases[] = {
        {{.multi = true, .friends = true}, 0, 1, 2, 3},
        {{.multi = false, .friends = true}, 0, -1, 1, 2},
        {{.multi = true, .friends = false}, 0, 1, 2, -1},
        {{}, 0, -1, 1, -1},
    };
    for (const auto& [layout, settings, multi, main, friends] : cases) {
        SCOPED_TRACE(testing::Message() << layout.multi << layout.friends);
        EXPECT_EQ(MenuPages::PageOf(Tab::Settings, layout), settings);
        EXPECT_EQ(MenuPages::PageOf(Tab::Multi, layout), multi);
        EXPECT_EQ(MenuPages::PageOf(Tab::Main, layout), main);
        EXPECT_EQ(MenuPages::PageOf(Tab::Friends, layout), friends);
    }
}

TEST(HomeMenuPages, TheMenuOpensOnTheRememberedPageWhileItExistsAndElseOnTheMainPage)
{
    const MenuPages::Layout online{.multi = true, .friends = true};
    const MenuPages::Layout friendsOnly{.multi = false, .friends = true};
    struct Case {
        int remembered;
        MenuPages::Layout layout;
        int opens;
    };
    // With an online page in the layout, the remembered number counts as if all four pages
    // existed: 3 means friends, which opens page 2 when multi is missing. Without online pages it
    // is a plain index, and a value outside 0 to 1 opens the main page, 1.
    const Case cases[] = {
        {2, online, 2},      {3, online, 3},      {0, online, 0},
        {1, online, 1}, // an index from a run without the online pages names another page now, and stays
        {2, {}, 1},     // the main page of four is past the end of two
        {3, {}, 1},          {-1, {}, 1},         {0, {}, 0},
        {4, online, 2},      {2, friendsOnly, 1}, // the start's main page, where the online matches' page is missing
        {3, friendsOnly, 2}, {1, friendsOnly, 1},
    };
    for (const auto& [remembered, layout, opens] : cases)
        EXPECT_EQ(MenuPages::OpeningPage(remembered, layout), opens) << remembered;
}

TEST(HomeMenuPages, AMenuWithAnOnlinePageRemembersThePagesKindAndOneWithoutItsIndex)
{
    const MenuPages::Layout friendsOnly{.multi = false, .friends = true};
    // Remembering and reopening must cancel out in the same layout: page 1 is main here, is
    // remembered as 2 and opens as 1 again.
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(MenuPages::OpeningPage(MenuPages::RememberedPage(page, friendsOnly), friendsOnly), page) << page;
    EXPECT_EQ(MenuPages::RememberedPage(2, friendsOnly), 3);
    EXPECT_EQ(MenuPages::RememberedPage(1, {}), 1);
    EXPECT_EQ(MenuPages::RememberedPage(3, {.multi = true, .friends = true}), 3);
}

/// A bar of four bare tabs.
class HomeBar : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) {
            auto* tab = new MenuTab(&bar);
            tab->icon = new Picture(tab);
            tab->badgeIcon = new Picture(tab);
            tab->badgeCircleIcon = new Picture(tab);
            // The name keeps the tab's first position, while its index changes with removals, so a
            // test can tell which tab is which.
            tab->setObjectName(QString::number(i));
            bar.tabs.append(tab);
        }
        bar.clickSound = new SoundSource(&bar);
    }

    // Writes each tab as name@index: "2@1" is the tab that began at 2 and now stands at 1.
    QStringList Names() const
    {
        QStringList names;
        for (const MenuTab* tab : bar.tabs)
            names << QString("%1@%2").arg(tab->objectName()).arg(tab->index);
        return names;
    }

    MenuBottomBar bar;
};

TEST_F(HomeBar, RemovingTabsRenumbersTheRestAndKeepsTheCurrentOne)
{
    bar.InitialSetup(2);
    bar.Remove(3);
    EXPECT_EQ(bar.currentTabIndex, 2) << "a tab after the current one";
    // Tab 1 stood before the current one, so the current index must drop from 2 to 1 to stay on
    // the same tab.
    bar.Remove(1);
    EXPECT_EQ(Names(), (QStringList{"0@0", "2@1"}));
    EXPECT_EQ(bar.currentTabIndex, 1) << "still the same tab";
    // An index past the end removes nothing.
    bar.Remove(7);
    EXPECT_EQ(bar.TabCount(), 2);
}

TEST_F(HomeBar, ABadgeGoesToTheTabOfThatIndexAndToNoneOnceItIsGone)
{
    bar.InitialSetup(2);
    bar.ShowBadge(MenuBottomBar::Tab::Friends);
    EXPECT_TRUE(bar.tabs[3]->IsBadgeVisible());
    bar.Remove(3);
    bar.ShowBadge(MenuBottomBar::Tab::Friends);
    for (const MenuTab* tab : bar.tabs)
        EXPECT_FALSE(tab->IsBadgeVisible()) << tab->objectName().toStdString();
    bar.SelectTab(1);
    EXPECT_FALSE(bar.tabs[2]->isSelected);
    EXPECT_TRUE(bar.tabs[1]->isSelected);
}

} // namespace
