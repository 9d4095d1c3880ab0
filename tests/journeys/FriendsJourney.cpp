#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

namespace {

/// A player past the first run with an account and a directory record, on the menu's friends page.
class Player {
public:
    Player(const ServerProcess& server, const QString& name, int theme)
        : device({.server = server.Url().toString(), .theme = theme, .profile = [=](PlayerInfoController& profile) {
                      profile.SetUsername(name);
                  }})
    {
        device.WaitUntil("the account",
                         [&] { return device.Log().join('\n').contains("User email updated successfully."); });
        // The name screen makes the record, and the menu comes back with an account and so with this page.
        device.Tap("editNameButton");
        device.WaitFor("UsernameEditScene");
        device.Tap("submitButton");
        device.WaitUntilGone("UsernameEditScene");
        device.WaitFor("mainPage");
        device.Advance(500ms);
        device.Tap("friendsTab");
        device.Advance(600ms);
        device.WithProfile([&](PlayerInfoController& profile) { id = profile.GetUserAuthId(); });
    }

    void Search(const QString& text)
    {
        device.Tap("searchField");
        device.Type(text);
        device.PressKey(Qt::Key_Return);
    }

    /// Taps the alert's button and waits until it has gone.
    void Answer(const QString& button)
    {
        device.WaitFor("alert/" + button);
        device.Tap("alert/" + button);
        device.WaitUntilGone("alert");
    }

    bool IsFriendOf(const Player& other)
    {
        bool isFriend = false;
        device.WithProfile([&](PlayerInfoController& profile) { isFriend = profile.IsFriend(other.id); });
        return isFriend;
    }

    void Shoot(const QString& name)
    {
        device.Advance(600ms);
        device.Screenshot(name);
    }

    TestDevice device;
    QString id;
};

} // namespace

TEST(Friends, TwoPlayersBecomeFriendsByTapsAndEitherSideSeesItEnd)
{
    ServerProcess server;
    server.Start();
    Player annika(server, "Annika", 0);
    Player bertrand(server, "Bertrand", 1);
    EXPECT_EQ(annika.device.Text("friendsPage/emptyCase"),
              "No friends yet. Search for a name above to send a request, or invite someone to play.");
    annika.Shoot("friends-empty-0");

    annika.Search("bert");
    annika.device.WaitFor("resultsPanel");
    EXPECT_EQ(annika.device.Text("resultsList/name"), "Bertrand");
    annika.Shoot("friends-results-0");
    annika.device.Tap("resultsList/button");
    annika.device.WaitForText("Send a friend request to Bertrand?");
    annika.Answer("okButton");
    annika.device.WaitForText("Bertrand will see your request.");
    annika.Answer("okSingleButton");

    bertrand.device.WaitUntil("the request", [&] { return bertrand.device.Text("requestsList/name") == "Annika"; });
    bertrand.device.Tap("friendsSwitch/rightButton");
    bertrand.Shoot("friends-requests-1");
    bertrand.device.Tap("requestsList/row");
    bertrand.device.WaitForText("Annika wants to be your friend.");
    bertrand.Answer("okButton");
    bertrand.device.WaitUntil("the new friend", [&] { return bertrand.IsFriendOf(annika); });
    annika.device.WaitUntil("the answer", [&] { return annika.IsFriendOf(bertrand); });

    annika.device.WaitUntil("the friend's row", [&] { return annika.device.Text("friendsList/name") == "Bertrand"; });
    annika.device.Tap("friendsList/row");
    annika.device.WaitFor("userProfile/playButton");
    EXPECT_TRUE(annika.device.IsVisible("userProfile/removeButton"));
    EXPECT_FALSE(annika.device.IsVisible("userProfile/requestButton"));
    EXPECT_EQ(annika.device.Text("userProfile/level"), "Level 1");
    annika.Shoot("friends-profile-0");
    annika.device.Tap("userProfile/removeButton");
    annika.device.WaitForText("Remove this friend? You can send a new request later.");
    annika.Answer("okButton");
    annika.device.WaitUntil("the removal", [&] { return !annika.IsFriendOf(bertrand); });
    bertrand.device.WaitUntil("the removal there too", [&] { return !bertrand.IsFriendOf(annika); });
    bertrand.device.Tap("friendsSwitch/leftButton");
    bertrand.Shoot("friends-empty-1");
}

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

    carla.device.Tap("resultsList/row");
    carla.device.WaitFor("userProfile/pending");
    EXPECT_FALSE(carla.device.IsVisible("userProfile/requestButton")) << "a request waits";
    carla.Shoot("friends-pending-1");
    carla.device.Tap("userProfile/closeButton");
    carla.device.WaitUntilGone("userProfile");
    carla.device.Tap("closeResultsButton");

    dmitri.device.WaitUntil("the request", [&] { return dmitri.device.Text("requestsList/name") == "Carla"; });
    dmitri.device.Tap("friendsSwitch/rightButton");
    dmitri.device.Tap("requestsList/button");
    dmitri.Answer("okButton");
    carla.device.WaitUntil("the friend", [&] { return carla.IsFriendOf(dmitri); });
    dmitri.device.WithProfile([&](PlayerInfoController& profile) { profile.RemoveFriendRequestForFriend(carla.id); });

    dmitri.device.Tap("friendsSwitch/leftButton");
    dmitri.device.WaitUntil("the friend's row", [&] { return dmitri.device.Text("friendsList/name") == "Carla"; });
    dmitri.device.Tap("friendsList/row");
    dmitri.device.Tap("userProfile/removeButton");
    dmitri.Answer("okButton");
    dmitri.device.WaitUntil("the removal", [&] { return !dmitri.IsFriendOf(carla); });
    carla.device.WaitUntil("the removal there too", [&] { return !carla.IsFriendOf(dmitri); });
}
