/*
 * Checks the player directory, first its static helpers, which need no server, then searches, name
 * checks, reads, friend updates and reports on a running one. Other players write their records
 * straight into the database, while the device goes through its controller, so a test can store
 * records that the app should pass over. Where nothing is supposed to happen there is no event to
 * wait for, and the test lets a fixed time pass before it looks.
 */
#include "Online/PlayersFixture.h"

#include <gtest/gtest.h>

namespace {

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
    // Of five children only "a1" is left. "error" and "me" hold whole records, so they can be
    // skipped only for their key or id; "x" lacks fields and "y" isn't a record at all.
    const Dictionary result = {{"a1", whole}, {"error", whole}, {"me", own}, {"x", {{"name", "annex"}}}, {"y", 3}};
    const auto players = PlayersController::ReadSearchResult(result, "me");
    ASSERT_EQ(players.size(), 1U);
    EXPECT_EQ(players[0].name, "Anna");
}

TEST_F(Players, ASearchFindsNamesByPrefixInAnyCaseButNeverTheOwnRecordOrAnIncompleteOne)
{
    CreateOwn("Annabel");
    // "ann" begins the first three names but only ends "Joann". The own "Annabel" and the bare
    // "annex" match too, and must still be left out.
    for (const QString name : {"Anna", "ANNIE", "ann", "Joann", "Bob"})
        Other(name);
    Other({}).Write({{"name", "annex"}, {"name_lower", "annex"}});

    QStringList found = Search("ann");
    // Makes the check independent of the server's order. The sort is case-sensitive, so capitals
    // come first: "ANNIE", "Anna", "ann".
    found.sort();
    EXPECT_EQ(found, QStringList({"ANNIE", "Anna", "ann"}));
    EXPECT_EQ(Search("ANNI"), QStringList{"ANNIE"});
    EXPECT_EQ(Search("zed"), QStringList());
}

TEST_F(Players, ASearchReturnsAtMostTwentyAndTheLimitCountsTheOwnRecord)
{
    CreateOwn("Kai00");
    // With the own Kai00 there are 22 matches. The limit takes Kai00 to Kai19, and leaving out the
    // own one makes 19; were it left out before the limit, 20 would come back.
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

    // The lookup tells a read that failed from one that found no usable player: here it completed,
    // with nobody in it.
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

    // The removed friend's record changes first, and its write is confirmed before the kept one's
    // starts. Once "Kept2" has arrived, an update for the removed friend has had its chance to do
    // harm.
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
    // Counts answers to the name and token writes, which have to stay silent. CreatePlayer
    // differs: it does answer, with false.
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
            Cloud::Root()
                .Child("reports")
                .Child(reported.toStdString())
                .GetValue([done](const Completion&, const DataSnapshot& got) { done(got.value); });
        });
    };
    Directory().ReportUser(reported, "Mallory");
    // The first report has to be stored before the second goes out, or it would be open which of
    // the two names came first.
    ASSERT_TRUE(WaitUntil([&] { return read().is_object(); }));
    Directory().ReportUser(reported, "Renamed");
    ASSERT_TRUE(WaitUntil([&] { return read().value("numReports", 0) == 2; }));
    EXPECT_EQ(read().value("name", ""), "Mallory");
}

} // namespace
