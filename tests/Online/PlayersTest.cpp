#include "Online/OnlineTestSupport.h"
#include "Online/User/AuthenticationController.h"
#include "Online/User/PlayersController.h"
#include "Platform/Cloud/Cloud.h"
#include "Platform/Device/Device.h"
#include "Platform/Scene/Defect.h"
#include "Platform/Window/Stage.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "Server/Service/ServerProcess.h"
#include "Support/QtPrinting.h"
#include "Support/RecordingHost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// The answer that a request hands its callback, once it has come.
template <typename T>
T Await(const std::function<void(std::function<void(T)>)>& request)
{
    std::optional<T> answer;
    request([&](T value) { answer = std::move(value); });
    EXPECT_TRUE(WaitUntil([&] { return answer.has_value(); })) << "no answer";
    return answer.value_or(T{});
}

/// Another player: an account of their own, and what they write of their record.
class OtherPlayer {
public:
    OtherPlayer(const QUrl& server, const QString& email)
        : folder_(files_.path()), settings_(folder_.PathOf("settings.sqlite")), credentials_(folder_, "other", host_),
          clients_(CloudOptions{.server = server, .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier_},
                   settings_, credentials_, QLocale::English)
    {
        std::optional<CloudAuth::Result> created;
        clients_.Auth().Create(email, "other-secret", [&](const CloudAuth::Result& result) { created = result; });
        EXPECT_TRUE(WaitUntil([&] { return created.has_value(); }));
        EXPECT_TRUE(created && created->completion.Succeeded());
        uid = created ? created->uid : QString();
    }

    /// A whole record, as the username screen makes one.
    void Create(const QString& name)
    {
        PlayerInfo info{.userAuthId = uid, .name = name, .numWin = 2, .numLose = 1, .numGames = 3};
        Dictionary record = info.ToDictionary();
        record["name_lower"] = PlayersController::NameKey(name).toStdString();
        Write(std::move(record));
    }

    void Write(Dictionary record)
    {
        std::optional<Completion> done;
        clients_.Root().Child("players").Child(uid.toStdString()).SetValue(std::move(record), [&](Completion c) {
            done = c;
        });
        ASSERT_TRUE(WaitUntil([&] { return done.has_value(); }));
        ASSERT_TRUE(done->Succeeded()) << done->error.toStdString();
    }

    QString uid;

private:
    QTemporaryDir files_;
    DataFolder folder_;
    SettingsStore settings_;
    RecordingHost host_;
    CredentialStore credentials_;
    SilentNotifier notifier_;
    CloudClients clients_;
};

/// The device under test, signed in, with the directory in its root scene.
class Players : public testing::Test {
protected:
    Players()
        : device_((server_.Start(), folder_.path()), host_),
          cloud_(CloudOptions{
              .server = server_.Url(), .extraCaFile = {}, .timings = kQuickTimings, .notifier = &notifier_})
    {
        runningStage = &stage_;
        EXPECT_TRUE(stage_.OpenRootScene("PlayersScene"));
        EXPECT_TRUE(
            WaitUntil([] { return PlayerInfoController::Controller && PlayerInfoController::Controller->isReady; }));
        AuthenticationController::Controller->Authenticate();
        EXPECT_TRUE(WaitUntil([this] { return !Profile().GetUserAuthId().isEmpty() && !Auth().IsAuthenticating(); }));
        ownId = Profile().GetUserAuthId();
    }

    ~Players() override
    {
        runningStage = nullptr;
        EXPECT_EQ(defects_, QStringList());
    }

    static PlayerInfoController& Profile() { return *PlayerInfoController::Controller; }
    static AuthenticationController& Auth() { return *AuthenticationController::Controller; }
    static PlayersController& Directory() { return *PlayersController::Controller; }

    OtherPlayer& Other(const QString& name)
    {
        others_.push_back(std::make_unique<OtherPlayer>(server_.Url(), QString("p%1@example.org").arg(others_.size())));
        if (!name.isEmpty())
            others_.back()->Create(name);
        return *others_.back();
    }

    void CreateOwn(const QString& name)
    {
        PlayerInfo info = Profile().GetPlayerInfo();
        info.name = name;
        EXPECT_TRUE(Await<bool>([&](auto done) { Directory().CreatePlayer(ownId, info, done); }));
    }

    QStringList Search(const QString& text)
    {
        QStringList names;
        Await<bool>([&](auto done) {
            Directory().SearchUsername(text, [&names, done](bool completed, const std::vector<PlayerInfo>& players) {
                for (const PlayerInfo& player : players)
                    names << player.name;
                done(completed);
            });
        });
        return names;
    }

    bool IsValid(const QString& name)
    {
        return Await<bool>([&](auto done) {
            Directory().ValidatePlayerUsername(ownId, name, [done](bool completed, bool isValid) {
                EXPECT_TRUE(completed);
                done(isValid);
            });
        });
    }

    std::optional<PlayerInfo> GetUser(const QString& id)
    {
        return Await<std::optional<PlayerInfo>>([&](auto done) { Directory().GetUser(id, done); });
    }

    QString ownId;

private:
    ServerProcess server_;
    QTemporaryDir folder_;
    RecordingHost host_;
    SilentNotifier notifier_;
    Device device_;
    CloudSession cloud_;
    Stage stage_;
    std::vector<std::unique_ptr<OtherPlayer>> others_;
    QStringList defects_;
    Subscription defectListener_ = Defect::Listen([this](const QString& what) { defects_ << what; });
};

TEST(PlayerNames, LowerCaseIsUnicodesInEveryLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Turkish));
    EXPECT_EQ(PlayersController::NameKey("INGRID"), "ingrid") << "a dotless i would split one name in two";
    EXPECT_EQ(PlayersController::NameKey("ÉLODIE Straße"), "élodie straße");
    QLocale::setDefault(before);
}

TEST(PlayerNames, ASearchResultSkipsTheErrorChildIncompleteRecordsAndTheOwnOne)
{
    const Dictionary whole = PlayerInfo{.userAuthId = "a1", .name = "Anna"}.ToDictionary();
    Dictionary own = whole;
    own["userAuthId"] = "me";
    const Dictionary result = {{"a1", whole}, {"error", whole}, {"me", own}, {"x", {{"name", "annex"}}}, {"y", 3}};
    const auto players = PlayersController::ReadSearchResult(result, "me");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].name, "Anna");
}

TEST_F(Players, ASearchFindsNamesByPrefixInAnyCaseButNeverTheOwnRecordOrAnIncompleteOne)
{
    CreateOwn("Annabel");
    for (const QString name : {"Anna", "ANNIE", "ann", "Joann", "Bob"})
        Other(name);
    Other({}).Write({{"name", "annex"}, {"name_lower", "annex"}});

    QStringList found = Search("ann");
    found.sort();
    EXPECT_EQ(found, QStringList({"ANNIE", "Anna", "ann"}));
    EXPECT_EQ(Search("ANNI"), QStringList{"ANNIE"});
    EXPECT_EQ(Search("zed"), QStringList());
}

TEST_F(Players, ASearchReturnsAtMostTwentyAndTheLimitCountsTheOwnRecord)
{
    CreateOwn("Kai00");
    for (int n = 1; n <= 21; ++n)
        Other(QString("Kai%1").arg(n, 2, 10, QChar('0')));
    const QStringList found = Search("kai");
    EXPECT_EQ(found.size(), 19) << found.join(' ').toStdString();
    EXPECT_FALSE(found.contains("Kai00"));
}

TEST_F(Players, ANameIsTakenInAnyCaseByAnyRecordTheOwnIncluded)
{
    CreateOwn("Bobby");
    Other("Carla");
    EXPECT_FALSE(IsValid("BOBBY")) << "the own record in another case";
    EXPECT_FALSE(IsValid("carla"));
    EXPECT_TRUE(IsValid("Bobbie"));
}

TEST_F(Players, GetUserReadsAWholeRecordAndGivesNoneForNoRecordOrAnIncompleteOne)
{
    OtherPlayer& bare = Other({});
    bare.Write({{"userId", ""},
                {"userAuthId", bare.uid.toStdString()},
                {"name", "Dora"},
                {"numWin", 1},
                {"numLose", 0},
                {"numGames", 1}});
    const auto dora = GetUser(bare.uid);
    ASSERT_TRUE(dora);
    EXPECT_EQ(dora->name, "Dora");
    EXPECT_EQ(dora->userToken, "");
    EXPECT_EQ(dora->avatarColor, 0);
    EXPECT_EQ(dora->levelXP, 0);

    EXPECT_FALSE(GetUser(Other({}).uid)) << "no record";
    OtherPlayer& renamedOnly = Other({});
    renamedOnly.Write({{"name", "Eve1"}, {"name_lower", "eve1"}});
    EXPECT_FALSE(GetUser(renamedOnly.uid)) << "an incomplete record";

    const auto lookup =
        Await<PlayersController::Lookup>([&](auto done) { Directory().LookUpUser(renamedOnly.uid, done); });
    EXPECT_TRUE(lookup.completed);
    EXPECT_FALSE(lookup.player);
}

TEST_F(Players, TheFriendsListenerRefreshesStoredFriendsButNeverBringsBackARemovedOne)
{
    OtherPlayer& kept = Other("Kept1");
    OtherPlayer& gone = Other("Gone1");
    Profile().AddFriend({.userAuthId = kept.uid, .name = "old name"});
    Profile().AddFriend({.userAuthId = gone.uid, .name = "old name"});
    Directory().AddFriendsListener();
    auto nameOf = [](const QString& id) {
        for (const PlayerInfo& player : Profile().GetFriends())
            if (player.userAuthId == id)
                return player.name;
        return QString();
    };
    ASSERT_TRUE(WaitUntil([&] { return nameOf(kept.uid) == "Kept1" && nameOf(gone.uid) == "Gone1"; }));

    Profile().RemoveFriend(gone.uid);
    gone.Create("Gone2");
    kept.Create("Kept2");
    ASSERT_TRUE(WaitUntil([&] { return nameOf(kept.uid) == "Kept2"; }));
    Pass(300ms);
    EXPECT_FALSE(Profile().IsFriend(gone.uid));
    EXPECT_EQ(Profile().GetFriends().size(), 1U);
}

TEST_F(Players, AWriteWithoutAnAccountIdWritesNothingAndNeverAnswers)
{
    int answers = 0;
    Directory().UpdatePlayerUsername({}, "Nobody", [&](bool) { ++answers; });
    Directory().UpdatePlayerToken({}, "token", [&](bool) { ++answers; });
    Directory().UpdatePlayerWin({}, 1, 1, 10);
    EXPECT_FALSE(Await<bool>([&](auto done) { Directory().CreatePlayer({}, PlayerInfo{.name = "Nobody"}, done); }));
    Pass(300ms);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(Search("nobody"), QStringList());
}

TEST_F(Players, ASecondReportCountsTwoAndKeepsTheFirstName)
{
    const QString reported = Other("Mallory").uid;
    auto read = [&] {
        return Await<Dictionary>([&](auto done) {
            Cloud::Root().Child("reports").Child(reported.toStdString()).GetValue([done](Completion, DataSnapshot got) {
                done(got.value);
            });
        });
    };
    Directory().ReportUser(reported, "Mallory");
    ASSERT_TRUE(WaitUntil([&] { return read().is_object(); }));
    Directory().ReportUser(reported, "Renamed");
    ASSERT_TRUE(WaitUntil([&] { return read().value("numReports", 0) == 2; }));
    EXPECT_EQ(read().value("name", ""), "Mallory");
}

} // namespace
