#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/Records.h"
#include "Server/Service/ServerProcess.h"
#include "Server/Service/TestClient.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

#include <QThread>

// A long-played profile starts with hundreds of requests at once: a listener for each friend, request and match, and
// what each brings. The server takes 200 in a burst and 100 a second from one link; the game must keep within that.

namespace {

constexpr int kFriends = 100;
constexpr int kRequests = 100;
constexpr int kMatches = 30;
/// The server holds at most 20 open invitations of one player; the rest of the matches ended while the game was
/// closed, their records gone, and the game learns of that as it starts.
constexpr int kOpenInvitations = 20;

QString Numbered(const char* what, int n)
{
    return QString("%1 %2").arg(what).arg(n, 3, 10, QChar('0'));
}

/// The test's own hands on the server, below its rate, as one player after another.
class Seeder {
public:
    explicit Seeder(const ServerProcess& server) : client_(server.Url()) {}

    /// A new account, signed in; its id.
    std::string SignUp(const std::string& name)
    {
        Pace();
        client_.SignUp(name);
        return client_.Uid();
    }
    void Set(const std::string& path, Dictionary value)
    {
        Pace();
        EXPECT_TRUE(Accepted(client_.Set(path, std::move(value)))) << path;
    }
    void Update(const std::string& path, Dictionary value)
    {
        Pace();
        EXPECT_TRUE(Accepted(client_.Update(path, std::move(value)))) << path;
    }

private:
    void Pace() { QThread::msleep(15); }

    TestClient client_;
};

/// As the game writes it, with the name that searches find.
Dictionary PlayerRecord(const std::string& uid, const QString& name)
{
    Dictionary record = PlayerInfo{.userAuthId = QString::fromStdString(uid), .name = name}.ToDictionary();
    record["name_lower"] = name.toLower().toStdString();
    return record;
}

} // namespace

TEST(BusyProfile, AGameWithAHundredFriendsAHundredRequestsAndThirtyMatchesStartsSignsInAndListensWithoutOneRefusal)
{
    ServerProcess server;
    server.Start();
    TestDevice device({.now = QDateTime::currentDateTimeUtc(),
                       .server = server.Url().toString(),
                       .profile = [](PlayerInfoController& profile) { profile.SetUsername("Bettina"); }});
    device.MakeDirectoryRecord();
    QString me;
    device.WithProfile([&](PlayerInfoController& profile) { me = profile.GetUserAuthId(); });
    ASSERT_FALSE(me.isEmpty());

    // One friend is a real player whose record changes while the game listens; the others have only their place.
    Seeder aaronsGame(server);
    const std::string aaron = aaronsGame.SignUp("aaron");
    aaronsGame.Set("players/" + aaron, PlayerRecord(aaron, "Aaron"));
    std::vector<PlayerInfo> friends = {{.userAuthId = QString::fromStdString(aaron), .name = "Aaron"}};
    for (int i = 1; i < kFriends; ++i)
        friends.push_back({.userAuthId = Numbered("friend", i).remove(' '), .name = Numbered("Friend", i)});
    // The requests wait on the server, as their senders wrote them, and the first senders invited the player to
    // matches, which stand on the server as they do in the profile while they are open.
    Seeder seeder(server);
    std::vector<FriendRequest> requests;
    PlayerInfoController::OnlineMatches matches;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (int i = 0; i < kRequests; ++i) {
        const QString name = Numbered("Asker", i);
        const std::string sender = seeder.SignUp(QString(name).remove(' ').toLower().toStdString());
        // A request bears its sender's name as the sender's own record has it.
        seeder.Set("players/" + sender, PlayerRecord(sender, name));
        const FriendRequest request{.receiverId = me, .username = name, .senderId = QString::fromStdString(sender)};
        seeder.Set("friendsRequest/" + me.toStdString() + "/" + sender, request.ToDictionary());
        requests.push_back(request);
        if (i >= kMatches)
            continue;
        const QString matchId = Numbered("match", i).remove(' ');
        Dictionary match = Records::PrivateMatch(sender, me.toStdString());
        if (i < kOpenInvitations)
            seeder.Set("multiplayer/private/" + me.toStdString() + "/" + matchId.toStdString(), match);
        match["currentMove"]["timestamp"] = now - qint64{i} * 60'000;
        matches.Set(matchId, GameMatch::FromData(matchId, GameMatchData::FromDictionary(match)));
    }

    device.WithProfile([&](PlayerInfoController& profile) {
        for (const auto& player : friends)
            profile.AddFriend(player);
        for (const auto& request : requests)
            profile.AddFriendRequest(request);
        profile.SaveOnlineMatches(matches);
    });
    device.TakeWarnings();

    device.Start();
    device.WaitFor("friendsTab");
    device.Advance(500ms);
    device.Tap("friendsTab");
    device.WaitUntil("Aaron among the friends", [&] { return device.Text("friendsList").contains("Aaron"); });
    device.Tap("friendsSwitch/rightButton");
    device.WaitUntil("the requests", [&] { return device.Text("requestsList").contains("Asker 000"); });
    device.Screenshot("busy-profile-requests");
    // A listener that waited behind the start-up's other requests still hears of a change.
    const auto heardOfFriends = [&] { return device.Log().filter("FRIEND PROFILES UPDATED").size(); };
    device.WaitUntil("every friend's record", [&] { return heardOfFriends() >= kFriends; });
    aaronsGame.Update("players/" + aaron, {{"name", "Abigail"}, {"name_lower", "abigail"}});
    device.WaitUntil("Aaron's new name", [&] { return heardOfFriends() > kFriends; });
    const QStringList warnings = device.TakeWarnings();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_TRUE(device.Log().filter("No link to the server").isEmpty()) << "the link stays up";
    device.WithProfile([&](PlayerInfoController& profile) {
        EXPECT_EQ(profile.GetFriends().size(), std::size_t{kFriends});
        EXPECT_EQ(profile.GetNewFriendRequests().size(), std::size_t{kRequests});
        EXPECT_EQ(profile.GetOnlineMatches().Count(), kMatches);
        const auto friendsNow = profile.GetFriends();
        const auto renamed = std::ranges::find(friendsNow, QString::fromStdString(aaron), &PlayerInfo::userAuthId);
        ASSERT_NE(renamed, friendsNow.end());
        EXPECT_EQ(renamed->name, "Abigail");
    });
}
