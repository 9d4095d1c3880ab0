/*
 * Taps and types its way through the menu's friends page on simulated devices, then checks the
 * texts, the controls in sight and a few screenshot pixels. Tests with two players start one
 * server and give its URL to both devices, so one player's act shows on the other's screen after a
 * delay, which is why those checks wait instead of looking at once. The remaining tests run
 * without a server and write friends, requests and names straight into the profile before the menu
 * opens. Steps that move a page or an alert are mostly followed by an advance of the clock, so
 * that the next tap or picture meets a screen at rest.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "PlayerInfo/Theme.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// A player past the first run with an account and a directory record, on the menu's friends page.
class Player {
public:
    // The profile action captures by copy, so it keeps its own name however long the device holds
    // on to it after this constructor has returned.
    Player(const ServerProcess& server, const QString& name, int theme)
        : device({.server = server.Url().toString(), .theme = theme, .profile = [=](PlayerInfoController& profile) {
                      profile.SetUsername(name);
                  }})
    {
        // The menu comes back with an account and so with this page.
        device.MakeDirectoryRecord();
        OpenFriendsPage();
    }

    // Tests call this again after a fresh start of the device, because the menu then has to be led
    // back to this page.
    void OpenFriendsPage()
    {
        // A menu that had no online pages remembers its page by index, which names the online page now.
        device.WaitFor("friendsTab");
        // Half a second outlasts the entry of the online pages and the filling of the tiles, so
        // the tap finds the tab where it will stay.
        device.Advance(500ms);
        device.Tap("friendsTab");
        device.Advance(600ms);
    }

    // Neither empties the field first nor waits for an outcome: a search may end in the results
    // panel or in a toast, so the caller waits for the one it expects. After a refused search the
    // caller also has to delete the old text.
    void Search(const QString& text)
    {
        device.Tap("searchField");
        device.Type(text);
        device.PressKey(Qt::Key_Return);
    }

    /// Taps the alert's button, and lets it go.
    void Answer(const QString& button)
    {
        // Waiting here lets a caller answer two alerts in a row, such as the question with
        // okButton and then the notice with okSingleButton.
        device.WaitFor("alert/" + button);
        device.Tap("alert/" + button);
        device.Advance(600ms);
    }

    /// On the friends list, as the only friend.
    void WaitForFriend(const QString& name)
    {
        // The row is looked for first, so the name is read only once there is a row to read it
        // from.
        device.WaitUntil(name + "'s row", [&] {
            return device.IsVisible("friendsList/row") && device.Text("friendsList/name") == name;
        });
    }

    void WaitForNoFriend()
    {
        // The whole sentence is compared, so any other text shown in that place keeps the wait
        // going.
        device.WaitUntil("no friend", [&] { return device.Text("friendsPage/emptyCase") == kNoFriends; });
    }

    // Gives a running transition time to end before the picture is taken. The names passed in end
    // with the player's theme index, so friends-empty-0 and friends-empty-1 are the same page in
    // the two themes.
    void Shoot(const QString& name)
    {
        device.Advance(600ms);
        device.Screenshot(name);
    }

    // Has to match the page's text word for word, since both a direct check and WaitForNoFriend
    // compare against it.
    static constexpr auto kNoFriends =
        "No friends yet. Search for a name above to send a request, or invite someone to play.";

    TestDevice device;
};

} // namespace

// Follows one friendship from search to removal. After each step taken by one player, the other's
// page has to change without a reload, first when the request is accepted and again when the
// friend is removed.
TEST(Friends, TwoPlayersBecomeFriendsByTapsAndEitherSideSeesItEnd)
{
    // Declared before the players so that it is destroyed after them, and started before them
    // because their constructor reads its URL.
    ServerProcess server;
    server.Start();
    Player annika(server, "Annika", 0);
    Player bertrand(server, "Bertrand", 1);
    EXPECT_EQ(annika.device.Text("friendsPage/emptyCase"), Player::kNoFriends);
    annika.Shoot("friends-empty-0");

    // Four lower-case letters have to find Bertrand, so the search matches the beginning of a name
    // and ignores case.
    annika.Search("bert");
    annika.device.WaitFor("resultsPanel");
    EXPECT_EQ(annika.device.Text("resultsList/name"), "Bertrand");
    annika.Shoot("friends-results-0");
    annika.device.Tap("resultsList/button");
    annika.device.WaitForText("Send a friend request to Bertrand?");
    annika.Answer("okButton");
    annika.device.WaitForText("Bertrand will see your request.");
    annika.Answer("okSingleButton");
    annika.device.Tap("closeResultsButton");
    // An empty field reads as its placeholder, so this shows that closing the results also cleared
    // the typed text.
    EXPECT_EQ(annika.device.Text("searchField"), "Search by name") << "an empty field";

    bertrand.device.Tap("friendsSwitch/rightButton");
    bertrand.device.WaitUntil("the request", [&] { return bertrand.device.Text("requestsList/name") == "Annika"; });
    bertrand.Shoot("friends-requests-1");
    // Taps the row itself; the next test accepts through the row's button instead, and both ways
    // lead to an alert with okButton.
    bertrand.device.Tap("requestsList/row");
    bertrand.device.WaitForText("Annika wants to be your friend.");
    bertrand.Answer("okButton");
    bertrand.device.Tap("friendsSwitch/leftButton");
    bertrand.WaitForFriend("Annika");
    // Annika has tapped nothing since her request, so her list must fill from Bertrand's answer
    // alone.
    annika.WaitForFriend("Bertrand");
    annika.device.Tap("friendsList/row");
    annika.device.WaitFor("userProfile/playButton");
    EXPECT_TRUE(annika.device.IsVisible("userProfile/removeButton"));
    EXPECT_FALSE(annika.device.IsVisible("userProfile/requestButton"));
    EXPECT_EQ(annika.device.Text("userProfile/level"), "Level 1");
    annika.Shoot("friends-profile-0");
    annika.device.Tap("userProfile/removeButton");
    annika.device.WaitForText("Remove this friend? You can send a new request later.");
    annika.Answer("okButton");
    annika.WaitForNoFriend();
    // Bertrand did not remove anyone: his list empties because Annika's removal reached him.
    bertrand.WaitForNoFriend();
    bertrand.Shoot("friends-empty-1");
}

// Shows that removing a friend does not depend on the request that began the friendship: Carla's
// profile forgets its requests, she starts again, and the removal must still empty both lists.
TEST(Friends, AFriendWhoseRequestTheProfileLostIsStillRemovedOnBothSides)
{
    ServerProcess server;
    server.Start();
    Player carla(server, "Carla", 1);
    Player dmitri(server, "Dmitri", 0);
    carla.Search("dmit");
    carla.device.WaitFor("resultsPanel");
    carla.device.Tap("resultsList/row");
    carla.device.WaitFor("userProfile/requestButton");
    EXPECT_FALSE(carla.device.IsVisible("userProfile/playButton"));
    carla.Shoot("friends-stranger-1");
    carla.device.Tap("userProfile/requestButton");
    carla.device.WaitForText("Dmitri will see your request.");
    carla.Answer("okSingleButton");

    // The same result row is opened a second time, and the profile now has to show the pending
    // mark where the request button was.
    carla.device.Tap("resultsList/row");
    carla.device.WaitFor("userProfile/pending");
    EXPECT_FALSE(carla.device.IsVisible("userProfile/requestButton")) << "a request waits";
    carla.Shoot("friends-pending-1");
    carla.device.Tap("userProfile/closeButton");
    carla.device.WaitUntilGone("userProfile");
    carla.device.Tap("closeResultsButton");

    dmitri.device.Tap("friendsSwitch/rightButton");
    dmitri.device.WaitUntil("the request", [&] { return dmitri.device.Text("requestsList/name") == "Carla"; });
    dmitri.device.Tap("requestsList/button");
    dmitri.Answer("okButton");
    dmitri.device.Tap("friendsSwitch/leftButton");
    dmitri.WaitForFriend("Carla");
    carla.WaitForFriend("Dmitri");

    // The request lies under Dmitri, so Carla's start brings it back from nowhere.
    carla.device.WithProfile([](PlayerInfoController& profile) {
        // The ids are gathered first and removed in a second loop, so that no removal alters the
        // container while it is being walked.
        QStringList others;
        for (const auto& [friendId, request] : profile.GetFriendRequests())
            others << friendId;
        for (const QString& friendId : others)
            profile.RemoveFriendRequestForFriend(friendId);
    });
    carla.device.Start();
    carla.OpenFriendsPage();
    carla.WaitForFriend("Dmitri");
    carla.device.Tap("friendsList/row");
    carla.device.Tap("userProfile/removeButton");
    carla.Answer("okButton");
    carla.WaitForNoFriend();
    dmitri.WaitForNoFriend();
}

// First come three searches that must end in a toast, then a request that is declined and sent
// again.
TEST(Friends, ASearchSaysWhatIsWrongAndARefusedRequestCanBeSentAgain)
{
    ServerProcess server;
    server.Start();
    Player eve(server, "Evelyn", 0);
    Player finn(server, "Finnegan", 1);
    // Each pair is a query and its toast. Fin has three letters, one below the minimum; Evelyn is
    // the searcher's own name; Zacharias is neither of the two players on this server.
    const std::pair<const char*, const char*> refused[] = {
        {"Fin", "Fin is too short: type at least 4 characters."},
        {"Evelyn", "Evelyn is you! Search for someone else."},
        {"Zacharias", "No player goes by that name."},
    };
    for (const auto& [query, toast] : refused) {
        eve.Search(query);
        eve.device.WaitFor("toast");
        eve.device.WaitForText(toast);
        // Gives the toast time to leave, so that the next round's wait is not met by the old one.
        eve.device.Advance(2500ms);
        eve.device.Tap("searchField");
        // Nine is the length of Zacharias, the longest query; for Fin the six spare presses meet
        // an empty field. A longer query in the table needs a higher count.
        for (int n = 0; n < 9; ++n)
            eve.device.PressKey(Qt::Key_Backspace);
    }
    EXPECT_FALSE(eve.device.IsVisible("resultsPanel"));

    eve.Search("FINN");
    eve.device.WaitFor("resultsPanel");
    eve.device.Tap("mainTab");
    eve.device.Advance(600ms);
    eve.device.Tap("friendsTab");
    eve.device.Advance(600ms);
    EXPECT_FALSE(eve.device.IsVisible("resultsPanel")) << "another tab closes the results";

    eve.Search("FINN");
    eve.device.Tap("resultsList/button");
    eve.Answer("okButton");
    eve.Answer("okSingleButton");
    finn.device.Tap("friendsSwitch/rightButton");
    finn.device.WaitUntil("the request", [&] { return finn.device.Text("requestsList/name") == "Evelyn"; });
    finn.device.Tap("requestsList/row");
    finn.Answer("cancelButton");
    finn.device.WaitForText("No requests yet. When someone asks to be your friend, you’ll see it here.");
    EXPECT_FALSE(finn.device.IsVisible("requestsList/row"));

    // This condition acts as well as looks: each round opens the profile, reads whether a request
    // is possible and closes it again. Closing it whatever the answer leaves the results uncovered
    // for the next round and for the tap after the wait.
    eve.device.WaitUntil("the refusal", [&] {
        eve.device.Tap("resultsList/row");
        eve.device.WaitFor("userProfile");
        eve.device.Advance(400ms);
        // Read before the profile closes, because the button leaves the screen with it.
        const bool canAsk = eve.device.IsVisible("userProfile/requestButton");
        eve.device.Tap("userProfile/closeButton");
        eve.device.WaitUntilGone("userProfile");
        return canAsk;
    });
    eve.device.Tap("resultsList/button");
    eve.Answer("okButton");
    eve.Answer("okSingleButton");
    finn.device.WaitUntil("the request again", [&] { return finn.device.Text("requestsList/name") == "Evelyn"; });
}

// Fit is judged from the screenshots; the one thing checked in code is the order of the list.
TEST(Friends, ThePageFitsTheLongestNamesAndFrenchAtEveryShapeInBothThemes)
{
    for (const int theme : {0, 1}) {
        TestDevice device({.locale = "fr_FR", .theme = theme, .profile = [](PlayerInfoController& profile) {
                               profile.SetUserAuthId("me");
                               profile.SetUsername("Moi1");
                               // W and M are among the widest letters, so these names press
                               // hardest on the row's width.
                               profile.AddFriend({.userAuthId = "w", .name = "WWWWWWWWWWWWWWWWWW", .levelXP = 5000});
                               profile.AddFriend({.userAuthId = "a", .name = "Amélie", .numWin = 12});
                               profile.AddFriendRequest({"me", "MMMMMMMMMMMMMMMMMM", "m"});
                           }});
        device.WaitFor("mainPage");
        device.Advance(500ms);
        device.Tap("friendsTab");
        device.Advance(600ms);
        // The friend named with W was added first and yet comes last, so the list sorts by name
        // and not by the order of adding.
        EXPECT_EQ(device.Text("friendsList"), "AE\nAmélie\nWW\nWWWWWWWWWWWWWWWWWW") << "by name";
        // The shapes are 9:16, a taller 6:13 and a broad one near 3:4. The last in theme 1 is
        // stored as friends-fr-614x819-1.
        for (const QSize size : {QSize(432, 768), QSize(432, 936), QSize(614, 819)}) {
            device.Resize(size);
            device.Advance(100ms);
            device.Screenshot(QString("friends-fr-%1x%2-%3").arg(size.width()).arg(size.height()).arg(theme));
        }
        // The device keeps the last size of the loop, so the pictures from here on are in the
        // broad shape.
        device.Tap("friendsSwitch/rightButton");
        device.Advance(600ms);
        device.Screenshot(QString("friends-fr-requests-%1").arg(theme));
        device.Tap("requestsList/row");
        device.Advance(600ms);
        device.Screenshot(QString("friends-fr-answer-%1").arg(theme));
    }
}

TEST(Friends, TheInviteSharesTheNameAndTheOtherButtonOpensTheGameOnThisDevice)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        profile.SetUserAuthId("me");
        profile.SetUsername("Ingrid");
    }});
    device.WaitFor("mainPage");
    device.Advance(500ms);
    device.Tap("friendsTab");
    device.Advance(600ms);
    device.Tap("inviteButton");
    device.Tap("shareSheet/copyTextButton");
    // Ingrid comes from the profile set above, so the copied text must be built from the player's
    // current name.
    EXPECT_EQ(device.Clipboard(), "Play Krevelon with me! Find me there as Ingrid https://example.org/krevelon");
    device.Tap("shareSheet/closeButton");
    device.WaitUntilGone("shareSheet");
    device.Tap("localButton");
    device.WaitFor("LocalGameplayScene");
    device.WaitUntilGone("MenuScene");
}

// The friends tab is absent here, so going to settings and back checks that the remaining tabs
// still lead to their own pages.
TEST(Friends, WithoutAnAccountThePageGoesAndTheTabsLeftStillTurnThePages)
{
    TestDevice device;
    device.WaitFor("mainPage");
    device.Advance(500ms);
    EXPECT_FALSE(device.IsVisible("friendsTab"));
    EXPECT_FALSE(device.IsVisible("friendsPage"));
    device.Tap("settingsTab");
    device.Advance(600ms);
    device.Tap("mainTab");
    device.Advance(600ms);
    EXPECT_TRUE(device.IsVisible("versusCell"));
}

namespace {

/// The colour in a screenshot at a share of the control's place.
QColor ColourAt(TestDevice& device, const QImage& shot, const QString& name, QPointF at)
{
    const QRectF rect = device.Rect(name);
    // Controls are measured in scene units and the shot in pixels. With a scene 432 wide and a
    // shot 864 wide the scale is 2, so the middle of a control at 100 with width 40 is 120 in the
    // scene and pixel 240 in the shot. The menu scene must still be open, since its width is the
    // measure.
    const double scale = shot.width() / device.Rect("MenuScene").width();
    return shot.pixelColor(
        ((rect.topLeft() + QPointF(rect.width() * at.x(), rect.height() * at.y())) * scale).toPoint());
}

} // namespace

// The theme is turned on the settings page, so the friends page has to take the new colours
// without the menu being opened again.
TEST(Friends, AfterATurnOfThemeEachKindOfRowKeepsItsOwnColouring)
{
    TestDevice device({.profile = [](PlayerInfoController& profile) {
        profile.SetUserAuthId("me");
        profile.AddFriend({.userAuthId = "a", .name = "Amelia"});
        profile.AddFriendRequest({"me", "Mateo", "m"});
    }});
    device.WaitFor("mainPage");
    device.Advance(500ms);
    device.Tap("settingsTab");
    device.Advance(600ms);
    device.Tap("themeButton");
    device.Advance(100ms);
    device.Tap("friendsTab");
    device.Advance(600ms);
    const Theme next(1);
    const QImage friends = device.Screenshot("friends-after-theme1");
    // A tenth of the way down the button, the sample is meant to meet its fill and not its label.
    // A friend's button takes the player colour, while a request's takes the dark square colour.
    EXPECT_EQ(ColourAt(device, friends, "friendsList/button", {0.5, 0.1}), next.playerColor);
    device.Tap("friendsSwitch/rightButton");
    device.Advance(600ms);
    const QImage requests = device.Screenshot("friends-requests-after-theme1");
    EXPECT_EQ(ColourAt(device, requests, "requestsList/button", {0.5, 0.1}), next.squareDarkColor);
}
