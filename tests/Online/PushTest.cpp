/*
 * Follows push notifications from their payload to the phone that shows them. A device's
 * identifier goes from the push service into the profile and from there into the player's
 * directory record, where opponents can find it; the last step needs an account, so the tests vary
 * whether sign-in or subscription comes first. A notification sent by the device passes through
 * the server to a second phone, whose notifier records what it shows. Where nothing should arrive
 * or change, a test waits a fixed time before it checks.
 */
#include "Localization/LocalizationManager.h"
#include "Online/OnlineTestSupport.h"
#include "Online/Push/PushRegistration.h"
#include "Online/Push/PushSender.h"
#include "Online/User/AuthenticationController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(PushPayloads, CarryEveryLanguageInOrderTheNameAsTypedAndTheOneReceiver)
{
    const Dictionary move = LocalizationManager::GetNotificationDict("Ana", "T");
    EXPECT_EQ(move["contents"]["en"], "Ana just made a move");
    EXPECT_EQ(move["headings"]["es"], "¡TU TURNO!");
    EXPECT_EQ(move["include_player_ids"], Dictionary::array({"T"}));
    for (const char* part : {"headings", "contents"}) {
        std::vector<std::string> codes;
        for (const auto& [code, text] : move[part].items())
            codes.push_back(code);
        EXPECT_EQ(codes, (std::vector<std::string>{"en", "es", "fr", "it", "pt"})) << part;
    }
    // Headings, contents and receiver are all there is; a further field would change the size.
    EXPECT_EQ(move.size(), 3U);

    // A name that looks like markup and like a placeholder has to come through untouched. Were the
    // text formatted again after the name went in, the {0} inside it would be replaced too.
    const Dictionary rematch = LocalizationManager::GetNotificationRematchDict("<b>{0}</b>", "T");
    EXPECT_EQ(rematch["headings"]["fr"], "REMATCH!");
    EXPECT_EQ(rematch["contents"]["pt"], "<b>{0}</b> o desafia para um jogo");
    EXPECT_EQ(LocalizationManager::GetNotificationEndGameDict("Ana", "T")["contents"]["it"],
              "Guarda il risultato contro Ana");
    EXPECT_EQ(LocalizationManager::GetNotificationFriendDict("Ana", "T")["headings"]["en"], "FRIENDLY MATCH!");
}

/// Another phone, signed in and subscribed, which notes the notifications that reach it.
class OtherPhone : public OtherClients {
public:
    explicit OtherPhone(const QUrl& server) : OtherClients(server), uid(CreateAccount("other@example.org"))
    {
        Clients().Push().Start();
        // The identifier is read once the subscription stands, because AskToBeFriends() writes it
        // into the record that ties this phone to its player.
        EXPECT_TRUE(WaitUntil([this] { return Clients().Push().Current().isSubscribed; }));
        device = Clients().Push().Current().device;
    }

    /// A friend request to `receiver`, under the name of a directory record that names this phone: the server passes
    /// notifications on only between players who have to do with each other.
    void AskToBeFriends(const QString& receiver)
    {
        const PlayerInfo record{.userAuthId = uid, .userToken = device, .name = "Bea"};
        Dictionary player = record.ToDictionary();
        player["name_lower"] = "bea";
        const FriendRequest request{.receiverId = receiver, .username = "Bea", .senderId = uid};
        std::optional<Completion> done;
        // Both paths go in one update, so a single completion answers for the record and the
        // request. The request lies under the receiver first and the sender second.
        Clients().Root().UpdateChildren(
            {{"players/" + uid.toStdString(), player},
             {"friendsRequest/" + receiver.toStdString() + '/' + uid.toStdString(), request.ToDictionary()}},
            [&](const Completion& c) { done = c; });
        EXPECT_TRUE(WaitUntil([&] { return done.has_value(); }));
        EXPECT_TRUE(done && done->Succeeded()) << (done ? done->error.toStdString() : std::string());
    }

    QString uid;
    QString device;
};

/// The device under test, with the directory in its root scene, not yet signed in.
class Push : public OnlineDevice {
protected:
    Push() : OnlineDevice("PlayersScene")
    {
        // Notes each announced identifier, so that a test can check how often and in which order
        // they were saved, not just the last one.
        tokens_ = PlayerInfoController::DidSaveUserToken.Subscribe([this](const QString& token) { saved << token; });
    }

    /// What the player's directory record holds as the push identifier; empty when nothing.
    QString DirectoryToken()
    {
        std::optional<QString> token;
        Cloud::Root()
            .Child("players")
            .Child(Profile().GetUserAuthId().toStdString())
            .Child("userToken")
            .GetValue([&](const Completion&, const DataSnapshot& got) {
                // A missing value becomes an empty string, which still ends the wait; the optional
                // itself stays unset only while there is no answer.
                token = got.value.is_string() ? QString::fromStdString(got.value.get<std::string>()) : QString();
            });
        EXPECT_TRUE(WaitUntil([&] { return token.has_value(); }));
        return token.value_or(QString());
    }

    void WriteDirectoryToken(const QString& token)
    {
        std::optional<Completion> done;
        Cloud::Root()
            .Child("players")
            .Child(Profile().GetUserAuthId().toStdString())
            .UpdateChildren({{"userToken", token.toStdString()}}, [&](const Completion& c) { done = c; });
        ASSERT_TRUE(WaitUntil([&] { return done.has_value(); }));
        ASSERT_TRUE(done->Succeeded()) << done->error.toStdString();
    }

    // Returns when the profile has the identifier, which can be before the directory does; tests
    // that need the record wait for that separately. A failed ASSERT leaves this helper but not
    // the test that called it.
    void Subscribe()
    {
        registration.InitPushNotifications();
        ASSERT_TRUE(WaitUntil([] { return !Profile().GetToken().isEmpty(); }));
    }

    PushRegistration registration;
    QStringList saved;

private:
    // Declared after `saved`, so it is destroyed before the list that its callback writes to.
    Subscription tokens_;
};

TEST_F(Push, ANewIdentifierIsStoredAndWrittenToTheDirectoryOnce)
{
    SignIn();
    Subscribe();
    const QString token = Profile().GetToken();
    ASSERT_TRUE(WaitUntil([&] { return Profile().IsTokenUploaded(); }));
    EXPECT_EQ(DirectoryToken(), token);
    EXPECT_EQ(saved, QStringList{token});

    // Were it written again, the next start would put it back.
    WriteDirectoryToken("elsewhere");
    // The same identifier comes back in two ways: by a new start, and by an event that goes from
    // not subscribed to subscribed. Neither may overwrite "elsewhere".
    registration.InitPushNotifications();
    registration.Handle_UserDidSubscribeNotifications({}, {true, token});
    Pass(300ms);
    EXPECT_EQ(DirectoryToken(), "elsewhere");
    EXPECT_EQ(saved, QStringList{token}) << "the same identifier after a fresh subscription changes nothing";
    // One comes from the start in Subscribe() and one from the second start; the event passed in
    // by hand adds none.
    EXPECT_EQ(notifier.closings, 2) << "each start clears what the desktop still shows";
}

TEST_F(Push, AnIdentifierStoredBeforeTheAccountIsWrittenAtTheNextStartThatHasOne)
{
    // Without an account there is no record to write to, so the identifier stays in the profile,
    // marked as not uploaded.
    Subscribe();
    Pass(300ms);
    EXPECT_FALSE(Profile().IsTokenUploaded());
    const QString token = Profile().GetToken();

    SignIn();
    // The next start finds an identifier that is stored but not uploaded, and an account to write
    // it for.
    registration.InitPushNotifications();
    ASSERT_TRUE(WaitUntil([&] { return Profile().IsTokenUploaded(); }));
    EXPECT_EQ(DirectoryToken(), token);
}

TEST_F(Push, AnIdentifierThatTheServiceReplacesReachesTheDirectoryToo)
{
    SignIn();
    Subscribe();
    const QString first = Profile().GetToken();
    ASSERT_TRUE(WaitUntil([&] { return Profile().IsTokenUploaded(); }));

    // Subscribed before and after, with another identifier: the change of identifier alone has to
    // set off the save.
    registration.Handle_UserDidSubscribeNotifications({true, first}, {true, "renewed"});
    EXPECT_EQ(Profile().GetToken(), "renewed");
    EXPECT_EQ(saved, QStringList({first, "renewed"}));
    // The profile has changed by the time the handler returns, but the write to the server takes
    // longer, so the record is read again until it shows the new value.
    ASSERT_TRUE(WaitUntil([&] { return DirectoryToken() == "renewed"; }));
}

TEST_F(Push, EachNotificationFromThisDeviceReachesTheOpponentsPhoneInItsLanguage)
{
    OtherPhone other(server_.Url());
    SignIn();
    // Has to be stored before the first notification goes out, or the server would find nothing
    // that connects the two players.
    other.AskToBeFriends(Profile().GetUserAuthId());
    PushSender sender;
    using Kind = MatchPushes::Kind;
    for (const Kind kind : {Kind::YourTurn, Kind::MatchFinished, Kind::Rematch, Kind::Friend})
        sender.Send(kind, "Ana", other.device);
    ASSERT_TRUE(WaitUntil([&] { return other.notifier.shown.size() == 4; }));

    using Shown = std::pair<QString, QString>;
    // The four are sent without a wait in between, and the exact comparison also checks that they
    // are shown in the order sent.
    EXPECT_EQ(other.notifier.shown,
              (std::vector<Shown>{{"YOUR TURN!", "Ana just made a move"},
                                  {"MATCH FINISHED!", "Check the result against Ana"},
                                  {"REMATCH!", "Ana challenges you to a game"},
                                  {"FRIENDLY MATCH!", "Your friend Ana challenges you to a game"}}));
    // Nothing comes back to the phone that sent them.
    EXPECT_TRUE(notifier.shown.empty());
}

TEST_F(Push, NothingIsSentWithoutAnIdentifier)
{
    OtherPhone other(server_.Url());
    SignIn();
    PushSender().Send(MatchPushes::Kind::YourTurn, "Ana", {});
    Pass(500ms);
    EXPECT_TRUE(other.notifier.shown.empty());
}

} // namespace
