/*
 * Checks the menu's online page, the older online menu and the chooser of match types, from the
 * lists and the level lock to the search of the queue. Tests of lists and messages write matches
 * straight into a profile through WithMatches and need no server. Tests of the queue start a
 * ServerProcess and use Player, whose device has an account and opens on the online page.
 * WithProfile works on a game that is not running, so a test either starts the device again
 * afterwards or asks for stored matches as its last step on that device.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

using State = GameMatch::State;
using Result = GameMatch::Result;

// Both the profile's account and White's id in the stored matches, so that the matches count as
// the player's own.
constexpr auto kMe = "tab-player";
// The stored times are counted back from this fixed moment, so the ages in the lists do not change
// with the day of the run.
const QDateTime kNow{QDate(2025, 3, 12), QTime(10, 0), Qt::UTC};
// Milliseconds, as the timestamps are: a match two hours old lies 7,200,000 before kNow.
constexpr qint64 kHour = 3'600'000;

// The defaults describe a running match, an hour old, with the opponent to move. The tests fill
// the fields by position, so their order must stay.
struct Stored {
    QString id;
    QString opponent;
    bool myTurn = false;
    int hoursAgo = 1;
    bool complete = false;
    State state = State::Started;
    Result result = Result::None;
};

/// Matches of mine as White.
ProfileAction WithMatches(int levelId, const std::vector<Stored>& matches)
{
    // The action runs later, when the device prepares its profile, so it holds copies of the level
    // and the matches rather than references to the caller's.
    return [=](PlayerInfoController& profile) {
        profile.SetUserAuthId(kMe);
        profile.SetUsername("Tabitha");
        profile.SetLevelId(levelId);
        PlayerInfoController::OnlineMatches stored;
        for (const Stored& match : matches) {
            auto record = std::make_shared<GameMatch>();
            record->matchId = match.id;
            record->whiteInfo = {.userAuthId = kMe, .name = "Tabitha"};
            // Without an opponent's name Black is left unset, as in a match that no one has
            // joined. Otherwise the id is the name in lower case: "Mira" gets "mira".
            if (!match.opponent.isEmpty())
                record->blackInfo = PlayerInfo{.userAuthId = match.opponent.toLower(), .name = match.opponent};
            // The player is White in each stored match, so "my turn" means White to move.
            record->currentColor = match.myTurn ? PlayerColourNames::White : PlayerColourNames::Black;
            record->currentPiece = PieceNames::Knight;
            record->currentMove = "g8 f6";
            record->state = match.state;
            record->result = match.result;
            record->complete = match.complete;
            record->timestamp = kNow.toMSecsSinceEpoch() - match.hoursAgo * kHour;
            stored.Set(match.id, record);
        }
        profile.SaveOnlineMatches(stored);
    };
}

void OpenOnlinePage(TestDevice& device)
{
    // Waits for the tab itself, so it can be called straight after a start or a return to the
    // menu.
    device.WaitFor("multiTab");
    device.Advance(500ms);
    device.Tap("multiTab");
    device.Advance(600ms);
}

/// Taps the alert's only button, and lets it go.
void Dismiss(TestDevice& device)
{
    device.WaitFor("alert/okSingleButton");
    device.Tap("alert/okSingleButton");
    device.Advance(600ms);
}

/// Where each name first shows in the text of a list, in order of appearance.
QStringList InOrder(const QString& text, const QStringList& names)
{
    // Sorts by the place of the first occurrence. A name that is not in the text has the index -1
    // and so comes first.
    QStringList found = names;
    std::ranges::sort(found, [&text](const QString& a, const QString& b) { return text.indexOf(a) < text.indexOf(b); });
    return found;
}

/// A player past the first run with an account, a directory record and level 3, on the menu's online page.
class Player {
public:
    // The extra action runs after the name and level are set and can therefore override them. It
    // is empty by default and is tested before it is called.
    Player(const ServerProcess& server, const QString& name, int theme = 0, const ProfileAction& more = {})
        // The server stamps the moves: the device's clock agrees with it, so that a move was made just now.
        : device({.now = QDateTime::currentDateTimeUtc(),
                  .server = server.Url().toString(),
                  .theme = theme,
                  .profile = [=](PlayerInfoController& profile) {
                      profile.SetUsername(name);
                      profile.SetLevelId(3);
                      if (more)
                          more(profile);
                  }})
    {
        // The menu comes back with an account and so with the online pages.
        device.MakeDirectoryRecord();
        OpenOnlinePage(device);
    }

    /// From the online page: the chooser, and the search of that type.
    void Search(const QString& typeButton)
    {
        device.Tap("newGameButton");
        device.WaitFor("onlineBox/" + typeButton);
        device.Tap("onlineBox/" + typeButton);
    }

    /// The game screen has replaced the menu.
    void WaitForGame()
    {
        // Waits for both, so that later taps cannot reach the menu that is still on its way out.
        device.WaitFor("OnlineGameplayScene");
        device.WaitUntilGone("MenuScene");
    }

    void BackToOnlinePage()
    {
        device.Tap("backButton");
        device.WaitFor("MenuScene");
        OpenOnlinePage(device);
    }

    // Reads the ids from the closed game's profile and does not start the game again, so the tests
    // call it when they are done with that device's screen.
    QStringList StoredMatchIds()
    {
        QStringList ids;
        device.WithProfile([&](PlayerInfoController& profile) {
            for (const auto& entry : profile.GetOnlineMatches())
                ids << entry.Key;
        });
        return ids;
    }

    TestDevice device;
};

// The running matches are 2, 3 and 1 hours old, and the player's turn is in the oldest. By time
// alone Mira would come last, so putting her first shows that the turn outranks the age. The
// completed ones, 9 and 5 hours old, are stored oldest first, against the order expected on
// screen.
const std::vector<Stored> kMixed = {
    {"m-old", "Olek", false, 2},
    {"m-done-old", "Dana", false, 9, true, State::Finish, Result::WhiteWin},
    {"m-mine", "Mira", true, 3},
    {"m-new", "Nils", false, 1},
    {"m-done-new", "Ezra", false, 5, true, State::Resign, Result::None},
};

// The parameter is the theme, 0 or 1, which also goes into the names of the screenshots.
class OnlineTabThemes : public testing::TestWithParam<int> {};

TEST_P(OnlineTabThemes, TheListsPutThePlayersTurnFirstAndTheBadgeSaysThatAMatchWaits)
{
    TestDevice device({.theme = GetParam(), .profile = WithMatches(5, kMixed)});
    OpenOnlinePage(device);
    // Mira's match waits for the player, and that one is enough for the badge.
    EXPECT_TRUE(device.IsVisible("multiTab/badge"));
    EXPECT_FALSE(device.IsVisible("friendsTab/badge"));
    EXPECT_FALSE(device.IsVisible("emptyCase"));
    EXPECT_FALSE(device.IsVisible("lockImage"));
    const QString active = device.Text("activeMatches");
    EXPECT_EQ(InOrder(active, {"vs NILS", "vs MIRA", "vs OLEK"}), QStringList({"vs MIRA", "vs NILS", "vs OLEK"}))
        << active.toStdString();
    EXPECT_TRUE(device.Text("activeMatches/m-mine").contains("YOUR TURN!"));
    EXPECT_TRUE(device.Text("activeMatches/m-new").contains("WAITING"));
    device.Screenshot(QString("online-tab-active-%1").arg(GetParam()));

    device.Tap("switcher/rightButton");
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("activeMatches"));
    const QString completed = device.Text("completedMatches");
    EXPECT_EQ(InOrder(completed, {"vs DANA", "vs EZRA"}), QStringList({"vs EZRA", "vs DANA"})) << "newest first";
    // The player is White, so a stored WhiteWin has to read as a win.
    EXPECT_TRUE(device.Text("completedMatches/m-done-old").contains("You won!"));
    device.Screenshot(QString("online-tab-completed-%1").arg(GetParam()));
}

TEST_P(OnlineTabThemes, BelowTheLevelLockTheButtonShowsALockAndSaysWhere)
{
    // Level 2 is the last one locked: the tests with level 3 find the page open.
    TestDevice device({.theme = GetParam(), .profile = WithMatches(2, {})});
    OpenOnlinePage(device);
    const QString lockMessage = "Online play opens after level 3. Solve a few more puzzles to get there!";
    EXPECT_TRUE(device.IsVisible("lockImage"));
    EXPECT_EQ(device.Text("newGameButton"), QString()) << "the lock in the title's place";
    EXPECT_EQ(device.Text("multiPage/emptyCase"), lockMessage);
    EXPECT_FALSE(device.IsVisible("multiTab/badge"));
    device.Screenshot(QString("online-tab-locked-%1").arg(GetParam()));
    device.Tap("newGameButton");
    device.WaitForText(lockMessage);
    // The tap on the locked button must lead to the message and not to the chooser.
    EXPECT_FALSE(device.IsVisible("onlineBox/classicButton"));
    device.Screenshot(QString("online-tab-lock-alert-%1").arg(GetParam()));
    Dismiss(device);
}

INSTANTIATE_TEST_SUITE_P(DarkAndLight, OnlineTabThemes, testing::Values(0, 1));

TEST(OnlineTab, AtTheLimitOfActiveMatchesNewGameSaysSoAndOneLessGoesOn)
{
    std::vector<Stored> thirty;
    thirty.reserve(30);
    // The ages run from 1 to 20 hours and then begin again, so i = 19 gives 20 and i = 20 gives 1.
    // All stay below the 24 hours after which a match would be ended, and the count remains 30.
    for (int i = 0; i < 30; ++i)
        thirty.push_back({QString("m%1").arg(i), "Opponent", false, 1 + i % 20});
    TestDevice device({.profile = WithMatches(3, thirty)});
    OpenOnlinePage(device);
    EXPECT_FALSE(device.IsVisible("multiTab/badge")) << "every match waits for the opponent";
    EXPECT_EQ(device.Text("newGameButton"), "New game");
    device.Tap("newGameButton");
    device.WaitForText("You already have 30 matches going. Finish one before you start another.");
    Dismiss(device);

    // One completed: the limit no longer holds, and this device, offline, is told so instead of the chooser.
    device.WithProfile([](PlayerInfoController& profile) {
        // This device has no sign-in secret, and so forgets the account once it has started.
        profile.SetUserAuthId(kMe);
        // Completing m0 leaves 29 running matches. The changed table has to be saved again, and
        // the game started below, for the page to show it.
        PlayerInfoController::OnlineMatches matches = profile.GetOnlineMatches();
        (*matches.Find("m0"))->complete = true;
        profile.SaveOnlineMatches(matches);
    });
    device.Start();
    OpenOnlinePage(device);
    device.Tap("newGameButton");
    device.WaitForText("No internet");
    // Looks for the beginning of the limit's message, so that the alert about the connection is
    // known to have taken its place.
    EXPECT_FALSE(device.Shows("You already have 30 matches going."));
}

TEST(OnlineTab, TheInfoButtonTellsTheHoursForAMoveAndAnEmptyListSaysHowToStart)
{
    // The only match is completed, so the active list is empty and shows the hint, while the other
    // list has a row and must not.
    TestDevice device({.profile = WithMatches(3, {{"m-done", "Dana", false, 4, true, State::Finish, Result::Draw}})});
    OpenOnlinePage(device);
    EXPECT_EQ(device.Text("multiPage/emptyCase"), "No matches here yet. Tap New game to play someone online.");
    device.Tap("switcher/rightButton");
    device.Advance(600ms);
    EXPECT_FALSE(device.IsVisible("multiPage/emptyCase"));
    device.Tap("infoButton");
    device.WaitForText("Each player has 24 hours for every move. A match that waits longer ends with no winner.");
    Dismiss(device);
}

TEST(OnlineTab, ThePageAndTheChooserFitFrenchAndPortugueseAndTheLongestNames)
{
    // Each language is paired with one theme, so two rounds cover both languages and both themes.
    const std::pair<const char*, int> looks[] = {{"fr_FR", 0}, {"pt_PT", 1}};
    for (const auto& [locale, theme] : looks) {
        TestDevice device({.locale = locale, .theme = theme, .profile = [](PlayerInfoController& profile) {
                               // WithMatches returns an action, which is called here at once on
                               // the same profile before the friend is added. Level 2 keeps the
                               // page locked, so the long lock message is in the pictures too.
                               WithMatches(2, {{"m-w", "WWWWWWWWWWWWWWWWWW", true, 3},
                                               {"m-done", "Amélie", false, 4, true, State::Finish, Result::Draw}})(
                                   profile);
                               profile.AddFriend({.userAuthId = "amelie", .name = "Amélie"});
                           }});
        OpenOnlinePage(device);
        // Two narrow screens of different height and one close to 3:4, as the texts wrap
        // differently on each.
        for (const QSize size : {QSize(432, 864), QSize(432, 936), QSize(614, 819)}) {
            device.Resize(size);
            device.Advance(100ms);
            device.Screenshot(
                QString("online-tab-%1-%2x%3-%4").arg(locale).arg(size.width()).arg(size.height()).arg(theme));
        }
        // Back to the first size, so the remaining pictures of both languages are taken alike.
        device.Resize({432, 864});
        device.Advance(100ms);
        device.Tap("switcher/rightButton");
        device.Advance(600ms);
        device.Screenshot(QString("online-tab-completed-%1-%2").arg(locale).arg(theme));
        device.Tap("friendsTab");
        device.Advance(600ms);
        // The chooser is reached through the friend's button because the new game button is locked
        // at this level.
        device.Tap("friendsList/button");
        device.WaitFor("onlineBox/unfairButton");
        device.Advance(400ms);
        device.Screenshot(QString("online-chooser-%1-%2").arg(locale).arg(theme));
    }
}

TEST(OnlineTab, TheOlderMenuOpensFromTheCommandLineWithBothListsAndGoesBack)
{
    for (const int theme : {0, 1}) {
        // The scene is opened from the command line at level 0, and its lists still have to show
        // the stored matches.
        TestDevice device({.arguments = {"--scene", "OnlineMenu"}, .theme = theme, .profile = WithMatches(0, kMixed)});
        device.WaitFor("OnlineMenuScene");
        device.Advance(600ms);
        const QString active = device.Text("activeMatches");
        EXPECT_EQ(InOrder(active, {"vs NILS", "vs MIRA", "vs OLEK"}), QStringList({"vs MIRA", "vs NILS", "vs OLEK"}));
        device.Screenshot(QString("online-menu-%1").arg(theme));
        device.Tap("switcher/rightButton");
        device.Advance(600ms);
        EXPECT_TRUE(device.IsVisible("completedMatches/m-done-new"));
        device.Tap("infoButton");
        device.WaitForText("Each player has 24 hours for every move. A match that waits longer ends with no winner.");
        device.Screenshot(QString("online-menu-info-%1").arg(theme));
        // The alert has another name in this scene than on the menu, so Dismiss would not find it.
        device.Tap("alertPanel/okSingleButton");
        device.Advance(600ms);
        device.Tap("backButton");
        device.WaitUntilGone("OnlineMenuScene");
        // Back from the older scene leads to the main menu, known by its tab.
        device.WaitFor("mainTab");
    }
}

TEST(OnlineTab, TheChooserOpensAndClosesAndForgetsAFriendChosenBeforeItClosed)
{
    ServerProcess server;
    server.Start();
    // The friend exists only in this profile; the server, newly started, has no such account.
    Player player(server, "Annika", 1, [](PlayerInfoController& profile) {
        profile.AddFriend({.userAuthId = "not-here", .name = "Freya"});
    });
    player.device.Tap("newGameButton");
    player.device.WaitFor("onlineBox/classicButton");
    EXPECT_EQ(player.device.Text("onlineBox/title"), "New game");
    player.device.Advance(400ms);
    player.device.Screenshot("online-chooser-1");
    player.device.Tap("onlineBox/closeButton");
    player.device.Advance(600ms);
    EXPECT_FALSE(player.device.IsVisible("onlineBox/classicButton"));

    // The friend's play button opens the chooser too; closing it forgets the friend.
    player.device.Tap("friendsTab");
    player.device.Advance(600ms);
    player.device.Tap("friendsList/button");
    player.device.WaitFor("onlineBox/classicButton");
    player.device.Tap("onlineBox/closeButton");
    player.device.Advance(600ms);
    player.device.Tap("multiTab");
    player.device.Advance(600ms);

    // So a type chosen now searches the queue, which is empty: a new match, with nothing stored yet.
    player.Search("classicButton");
    // This text tells the two paths apart: a type chosen for a friend opens the game without
    // searching, so seeing it shows that Freya was forgotten.
    player.device.WaitForText("Searching…");
    player.WaitForGame();
    // A new match is stored only with its first move, and none has been made.
    EXPECT_EQ(player.StoredMatchIds(), QStringList());
}

TEST(OnlineTab, AFriendsPlayButtonAndATypeOpenTheGameAtOnceEvenLockedAndOffline)
{
    // Level 0 is below the lock and no server is given. Neither may hold back a match with a
    // friend, which has to open without a search or a message about the connection.
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        WithMatches(0, {})(profile);
        profile.AddFriend({.userAuthId = "freya", .name = "Freya"});
    }});
    device.WaitFor("friendsTab");
    device.Advance(500ms);
    device.Tap("friendsTab");
    device.Advance(600ms);
    device.Tap("friendsList/button");
    device.WaitFor("onlineBox/unfairButton");
    device.Tap("onlineBox/unfairButton");
    device.WaitFor("OnlineGameplayScene");
    EXPECT_FALSE(device.Shows("Searching…"));
    EXPECT_FALSE(device.Shows("No internet"));
}

TEST(OnlineTab, ASecondPlayerFindsTheFirstsMatchThroughTheQueueAndItsCellShowsTheTurn)
{
    ServerProcess server;
    server.Start();
    Player white(server, "Wilhelmina", 0);
    white.Search("classicButton");
    white.WaitForGame();
    // The first move has to be submitted before the second player searches, as it is what puts the
    // match in the queue.
    white.device.Tap("e2");
    white.device.Tap("e4");
    white.device.Tap("submitButton");
    white.device.WaitUntilGone("submitButton");
    white.device.Advance(2s);
    white.BackToOnlinePage();
    // Until someone joins, the cell shows the search in place of an opponent.
    white.device.WaitFor("activeMatches/findingOpponent");
    EXPECT_TRUE(white.device.Text("activeMatches").contains("WAITING"));
    white.device.Screenshot("online-tab-seeking-0");

    // Built only now, so that this player's search finds the waiting match rather than opening
    // another.
    Player black(server, "Bartholomew", 1);
    black.Search("classicButton");
    black.WaitForGame();
    black.device.WaitUntil("the match found",
                           [&] { return black.device.Text("header").contains("Wilhelmina", Qt::CaseInsensitive); });
    black.BackToOnlinePage();
    EXPECT_TRUE(black.device.Text("activeMatches").contains("vs WILHELMINA"));
    EXPECT_TRUE(black.device.Text("activeMatches").contains("YOUR TURN!"));
    EXPECT_TRUE(black.device.IsVisible("multiTab/badge"));
    black.device.Screenshot("online-tab-found-1");
    // White's page has stayed open since it went back, and the joiner's name must appear there
    // without a tap.
    white.device.WaitUntil("the joiner", [&] { return white.device.Text("activeMatches").contains("vs BARTHOLOMEW"); });
    EXPECT_EQ(white.device.Text("activeMatches").count("vs "), 1) << "the cell updated, not a second one";
    EXPECT_FALSE(white.device.IsVisible("activeMatches/findingOpponent"));

    // The cell opens its match.
    black.device.Tap("activeMatches/timeAgo");
    black.WaitForGame();
    black.device.WaitUntil("the match opened",
                           [&] { return black.device.Text("header").contains("Wilhelmina", Qt::CaseInsensitive); });
}

TEST(OnlineTab, TwoPlayersRacingForOneQueuedMatchGetItAndANewOne)
{
    ServerProcess server;
    server.Start();
    Player first(server, "Cordelia");
    first.Search("randomButton");
    first.WaitForGame();
    first.device.Tap("e2");
    first.device.Tap("e3");
    first.device.Tap("submitButton");
    first.device.WaitUntilGone("submitButton");
    first.device.Advance(2s);
    const QStringList queued = first.StoredMatchIds();
    // Stops the test here if nothing was queued, since the race below would then have no match to
    // be won.
    ASSERT_EQ(queued.size(), 1);

    Player one(server, "Desmond");
    Player other(server, "Eleonora");
    // Both choosers are open before either type is tapped, so that the two searches start as close
    // together as possible.
    for (Player* racer : {&one, &other}) {
        racer->device.Tap("newGameButton");
        racer->device.WaitFor("onlineBox/randomButton");
    }
    one.device.TapAtOnce("onlineBox/randomButton");
    other.device.TapAtOnce("onlineBox/randomButton");
    one.WaitForGame();
    other.WaitForGame();
    const QStringList ones = one.StoredMatchIds();
    const QStringList others = other.StoredMatchIds();
    EXPECT_EQ(ones.size() + others.size(), 1) << "one joined; the other starts a match of its own, not yet stored";
    // Joined together, the two lists must be exactly the queued match, whichever of the racers got
    // it. The test does not depend on who wins.
    EXPECT_EQ(ones + others, queued);
}

TEST(OnlineTab, TheOlderMenuSearchesTheQueueAndOpensTheGameForANewMatch)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.now = QDateTime::currentDateTimeUtc(),
                       .arguments = {"--scene", "OnlineMenu"},
                       .server = server.Url().toString(),
                       .profile = [](PlayerInfoController& profile) { profile.SetUsername("Ottilie"); }});
    // The device starts on the older scene without a directory record, so the account is awaited
    // before the search that needs it.
    device.WaitForAccount();
    device.WaitFor("OnlineMenuScene");
    device.Tap("newGameButton");
    device.WaitFor("onlineBox/randomButton");
    device.Advance(400ms);
    device.Screenshot("online-menu-chooser-0");
    device.Tap("onlineBox/randomButton");
    device.WaitFor("OnlineGameplayScene");
    // With an empty queue the search ends in a new match, and the game screen must replace the
    // older menu completely.
    device.WaitUntilGone("OnlineMenuScene");
}

} // namespace
