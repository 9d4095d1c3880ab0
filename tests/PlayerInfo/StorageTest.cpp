/*
 * Checks what the profile writes to its settings store and how it copes with what it finds there.
 * Some tests compare the exact stored text; others put damaged values into the store and restart.
 * A value or item that can't be read is logged, copied under a `.damaged` key and treated as
 * missing, while everything else loads. The last tests kill a run at many different moments and
 * check that each operation was stored whole or not at all.
 */
#include "Foundation/Log.h"
#include "PlayerInfo/ProfileTest.h"
#include "Support/KillMidway.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace {

using testing::HasSubstr;
using Storage = ProfileTest;

// A player with nothing set, as it is stored. The expected match has it twice, for White and for a
// Black who hasn't joined, because the stored form has no null there.
constexpr auto kNobody = R"({"userAuthId":"","userId":"","userToken":"","name":"","numWin":0,"numLose":0,"numGames":0,)"
                         R"("avatarColor":0,"levelXP":0})";

TEST_F(Storage, TheFirstLaunchWritesEveryKeyButTheCountersThatComeLater)
{
    // The first value is what each key in the list must hold. The empty variant at the end stands
    // for keys that must not exist yet.
    const std::pair<QVariant, const char*> written[] = {
        {"", "userAuthId userToken userId name computerMatch localMatch levelOnline levelOnlineMatch "
             "levelOnlineFENMatch editorLevelMatch editorLevelFENMatch dailyKey dailyLevel dailyMatch dailyFENMatch "
             "weeklyKey weeklyLevel weeklyMatch weeklyFENMatch"},
        {true, "firstTime firstTimeEditor firstNotifications firstChessBasics firstOnlineLimitInfo resetIALevel sfx "
               "music vibration"},
        {false, "privacyPolicy playerCreated isRateDone isTokenUploaded userIdFlag passFlag notifications"},
        {0, "numWin numLose numGames theme levelId levelBasic IALevel avatarColor levelXP rateCount "
            "levelOnlineBestMoves editorLevelBestMoves"},
        {"1.0", "ratedVersion"},
        {R"({"Items":[]})", "matches levelMatches levelFENMatches levelBestMoves levelMoves levelFavorites"},
        {R"({"$type":"List<PlayerInfo>","$values":[]})", "friends"},
        {R"({"$type":"Dictionary<FriendRequest>"})", "friendRequests"},
        {R"({"$type":"Dictionary<ChallengeScoreData>"})", "dailyBestMoves weeklyBestMoves"},
        {{}, "botCount dailyAttempts weeklyAttempts"},
    };
    // A second launch must leave the values as the first one wrote them and add none.
    Restart();
    for (const auto& [value, keys] : written) {
        // The type is compared as well, because a QVariant holding 0 equals one holding false.
        for (const QString& key : QString(keys).split(' '))
            EXPECT_TRUE(settings->Find(key) == value && settings->Find(key).typeId() == value.typeId())
                << key.toStdString();
    }
}

TEST_F(Storage, MissingKeysHaveTheirOwnDefaults)
{
    SettingsStore sparse(folder.filePath("sparse.sqlite"));
    // With one key in it the store no longer counts as new, so setup loads it instead of writing
    // the first values. That shows in the results: a first launch stores an empty name and sound
    // switched on, while here the name is `Player` and sound is off.
    sparse.SetString("userId", "");
    PlayerInfoController loaded;
    loaded.SetupPlayerData(sparse);

    EXPECT_EQ(loaded.GetUsername(), "Player");
    EXPECT_FALSE(loaded.HasSFX() || loaded.HasVibration());
    EXPECT_TRUE(loaded.IsFirstTime());
    EXPECT_EQ(loaded.Daily().GetAttempts(), 2);
    EXPECT_EQ(loaded.Weekly().GetAttempts(), 15);
}

TEST_F(Storage, RecordsAreStoredWithTheirMembersInOrder)
{
    // No text is passed, and the match keeps its own: `<Game/>` is what gets stored.
    profile->SaveOnlineMatch(Match("m", 1'700'000'000'000), {}, true);
    profile->SaveLevelOnline({"fen", "u", "Zoë \"Z\"", 3, 7});
    profile->AddFriendRequest({"r", "Ann", "s", FriendRequest::State::Reject});
    profile->Weekly().SetBestMoves("01012024", 5, true);

    // The text is compared literally, so a renamed, moved or added member fails here, even where
    // it would still load.
    EXPECT_EQ(
        settings->GetString("matches"),
        QString(R"({"Items":[{"Key":"m","Value":{"matchId":"m","state":0,"offerDraw":false,"xmlGame":"<Game/>",)"
                R"("whiteInfo":%1,"blackInfo":%1,"message":-1,"currentMove":"","currentColor":0,"currentPiece":0,)"
                R"("timestamp":1700000000000,"result":0,"complete":false,"type":0,"orgFEN":"","isBot":false,)"
                R"("isPrivate":true,"playerResigned":false}}]})")
            .arg(kNobody));
    // Quotes are escaped, but ë is written as it is and not as an escape code.
    EXPECT_EQ(settings->GetString("levelOnline"),
              R"({"FENString":"fen","userId":"u","username":"Zoë \"Z\"","bestMoves":3,"levelId":7})");
    EXPECT_EQ(settings->GetString("friendRequests"),
              R"({"$type":"Dictionary<FriendRequest>","s":{"$type":"FriendRequest","receiverId":"r","username":"Ann",)"
              R"("senderId":"s","state":2}})");
    EXPECT_EQ(settings->GetString("weeklyBestMoves"),
              R"({"$type":"Dictionary<ChallengeScoreData>",)"
              R"("01012024":{"$type":"ChallengeScoreData","score":5,"isFinish":true}})");

    Restart();
    const GameMatchPtr waiting = profile->GetOnlineMatch("m");
    // The empty Black player in the stored text must read back as nobody having joined, and must
    // not be sent to the server as a player.
    EXPECT_FALSE(waiting->HasJoiner());
    EXPECT_FALSE(waiting->GetGameMatchData().ToDictionary().contains("blackInfo"));
}

TEST_F(Storage, EveryMemberOfAMatchOutlivesARestart)
{
    // The values follow the order of the members and differ from the defaults, so a member that
    // isn't stored, or is read into another's place, breaks the comparison. The game text has
    // quotes, a backslash and a line break to test the escaping.
    const GameMatch match{"id",
                          MatchState::Finish,
                          true,
                          "<Game FEN=\"\\\n\"/>",
                          {"w", "x", "t", "Zoë ♞", 1, 2, 3, 4, 5},
                          PlayerInfo{.name = "Bo"},
                          7,
                          "e2 e4 7",
                          PlayerColourNames::Black,
                          PieceNames::King,
                          -1,
                          MatchResult::Draw,
                          true,
                          MatchType::Unfair,
                          "fen",
                          true,
                          true,
                          true};
    profile->SetLocalMatch(std::make_shared<GameMatch>(match));
    Restart();
    EXPECT_TRUE(*profile->GetLocalMatch() == match);

    // Setting null must clear the stored match too, or the old one would come back at the next
    // start.
    profile->SetLocalMatch(nullptr);
    Restart();
    EXPECT_FALSE(profile->GetLocalMatch());
}

TEST_F(Storage, ADamagedValueReadsAsMissingIsKeptAndCostsNothingElse)
{
    // Each value is broken in its own way: a map where a list belongs, JSON that is cut off, a
    // state out of range, text for a list, a list for a map, and text for a number.
    const std::pair<QString, QString> damage[] = {
        {"matches", R"({"Items":{"Key":"a","Value":{"matchId":"a"}}})"},
        {"computerMatch", R"({"matchId":"","sta)"},
        {"localMatch", R"({"xmlGame":"x","state":9})"},
        {"levelMoves", R"({"Items":"1, 2"})"},
        {"friends", "[]"},
        {"dailyBestMoves", R"([{"a":{"score":1}}])"},
        {"levelXP", "many"},
    };
    profile->SetUsername("Ann");
    // One past the last of the ten themes, which count from 0; it reads as theme 0.
    settings->SetInt("theme", 10);
    for (const auto& [key, text] : damage)
        settings->SetString(key, text);
    std::string log;
    const Subscription reading = Log::Listen([&](Log::Level, std::string_view line) { log += line; });

    // Starts twice, because the second start must recognise the damage it has already kept:
    // `.damaged` exists, but no `.damaged-2`.
    Restart();
    Restart();

    EXPECT_TRUE(profile->isReady);
    EXPECT_EQ(profile->GetUsername(), "Ann");
    EXPECT_EQ(profile->GetTheme().playerColor, Theme(0).playerColor);
    EXPECT_FALSE(profile->HasOnlineMatch("a") || profile->GetLocalMatch() || profile->HasLevelMoves(0) ||
                 profile->Daily().HasBestMoves("a"));
    for (const auto& [key, text] : damage) {
        EXPECT_EQ(settings->GetString(key + ".damaged"), text);
        EXPECT_FALSE(settings->HasKey(key + ".damaged-2"));
        EXPECT_THAT(log, HasSubstr('"' + key.toStdString() + "\" can't be read"));
    }

    // Other damage to the same key gets a copy of its own, so the first one, `[]`, isn't
    // overwritten.
    settings->SetString("friends", "{");
    Restart();
    EXPECT_EQ(settings->GetString("friends.damaged") + settings->GetString("friends.damaged-2"), "[]{");
}

/// The stored JSON of a key, changed by `change`.
void Damage(SettingsStore& settings, const QString& key, const std::function<void(nlohmann::json&)>& change)
{
    // Parsing and dumping writes the members in alphabetical order, so the text changes even where
    // `change` does nothing.
    nlohmann::json json = nlohmann::json::parse(settings.GetString(key).toStdString());
    change(json);
    settings.SetString(key, QString::fromStdString(json.dump()));
}

TEST_F(Storage, AnItemThatCantBeReadCostsOnlyItselfAndIsKeptAside)
{
    for (const char* id : {"a", "b", "c"}) {
        const GameMatchPtr match = Match(id);
        // Each game has its own text, so a match that came back with another's game would be
        // noticed.
        match->xmlGame = std::string("<Game ") + id + "/>";
        profile->SaveOnlineMatch(match, match->xmlGame, false);
    }
    profile->AddFriend({.userAuthId = "f1", .name = "Flo"});
    profile->AddFriend({.userAuthId = "f2", .name = "Gus"});
    profile->Daily().SetBestMoves("d1", 3, true);
    profile->Daily().SetBestMoves("d2", 4, true);
    // One item per value becomes unreadable: match b by a type that doesn't exist, friend Flo by
    // one and a half wins, and day d1 by a text where its record belongs.
    Damage(*settings, "matches", [](nlohmann::json& json) { json["Items"][1]["Value"]["type"] = 9; });
    Damage(*settings, "friends", [](nlohmann::json& json) { json["$values"][0]["numWin"] = 1.5; });
    Damage(*settings, "dailyBestMoves", [](nlohmann::json& json) { json["d1"] = "three"; });
    settings->SetString("levelMoves", R"({"Items":[1,"2",3]})");
    // Taken after the damage, since the kept copy must equal the text that the restart finds.
    std::map<QString, QString> stored;
    for (const char* key : {"matches", "friends", "dailyBestMoves", "levelMoves"})
        stored[key] = settings->GetString(key);
    std::string log;
    const Subscription reading = Log::Listen([&](Log::Level, std::string_view line) { log += line; });

    Restart();
    EXPECT_TRUE(profile->HasNewDamage());
    EXPECT_EQ(profile->GetOnlineMatches().Count(), 2);
    EXPECT_TRUE(profile->HasOnlineMatch("a") && profile->HasOnlineMatch("c"));
    ASSERT_EQ(profile->GetFriends().size(), 1U);
    EXPECT_EQ(profile->GetFriends()[0].name, "Gus");
    EXPECT_TRUE(profile->Daily().HasBestMoves("d2") && !profile->Daily().HasBestMoves("d1"));
    // By level: the level whose count can't be read has none, and the next keeps its own.
    EXPECT_EQ(std::tuple(profile->GetLevelMoves(0), profile->GetLevelMoves(1), profile->GetLevelMoves(2)),
              std::tuple(1, 0, 3));
    for (const auto& [key, text] : stored) {
        // The copy holds the whole value, readable items included, so nothing around the lost item
        // has to be pieced together.
        EXPECT_EQ(settings->GetString(key + ".damaged"), text) << key.toStdString();
        EXPECT_THAT(log, HasSubstr('"' + key.toStdString() + "\" can't be read (item"));
    }

    // Told once: the same damage at the next start is known already.
    Restart();
    EXPECT_FALSE(profile->HasNewDamage());

    // The next save keeps what was read, with its game.
    profile->SaveOnlineMatch(Match("d"), "<Game/>", false);
    Restart();
    // These are a, c and the new d. The save has written the list without b, which is now found
    // only in the copy.
    EXPECT_EQ(profile->GetOnlineMatches().Count(), 3);
    EXPECT_EQ(profile->GetOnlineMatch("c")->xmlGame, "<Game c/>");
}

TEST_F(Storage, TheKeyDecidesWhatIsBuiltWhateverTheTypeNameSays)
{
    // The list is read as players because its key is `friends`, although it calls itself a
    // `Process` and its item a `FriendRequest`.
    settings->SetString("friends", R"({"$type":"Process","$values":[{"$type":"FriendRequest","userAuthId":"a"}]})");
    // Requests are stored as an object that has a `$type` member beside the ids, so this id
    // collides with it unless the two are told apart. It must come back as a request all the same.
    profile->AddFriendRequest({.senderId = "$type"});
    Restart();
    EXPECT_TRUE(profile->IsFriend("a"));
    EXPECT_TRUE(profile->HasFriendRequestForFriend("$type"));
}

TEST_F(Storage, AKillDuringTheFirstLaunchLeavesAWholeProfileOrNone)
{
    // Each round has a new file and a delay 20 microseconds longer than the last, from 0 to 780,
    // so that the kills fall at different points of the first launch.
    for (int round = 0; round < 40; ++round) {
        const QString path = folder.filePath(QString::number(round));
        KillMidway(std::chrono::microseconds(round * 20), [&](const ReportStep& report) {
            SettingsStore fresh(path);
            PlayerInfoController first;
            report(0);
            first.SetupPlayerData(fresh);
        });
        const SettingsStore left(path);
        // The two keys stand for the whole set: one without the other would mean that only part of
        // the first launch was stored.
        EXPECT_EQ(left.HasKey("userAuthId"), left.HasKey("weeklyBestMoves"));
    }
}

TEST_F(Storage, AKillLosesNothingThatReturnedAndSplitsNoOperation)
{
    for (int round = 0; round < 40; ++round) {
        // Closes the store here, since the run that gets killed opens the same file itself.
        Quit();
        // The delay grows by 130 microseconds a round, up to 5,070, and the result is the last
        // game that was reported.
        const int returned = KillMidway(std::chrono::microseconds(round * 130), [&](const ReportStep& report) {
            Restart();
            // Goes on from the stored count, so each round adds to the file that earlier kills
            // left behind and doesn't reuse a counted game's id.
            for (int game = profile->GetNumGames() + 1;; ++game) {
                const GameMatchPtr match = Match(QString::number(game), game);
                profile->SaveLevelOnlineMatch(match, match->matchId);
                profile->SaveLevelMatch(0, match, match->matchId);
                profile->Daily().SaveMatch(match, match->matchId);
                profile->SaveOnlineMatch(match, match->xmlGame, false);
                profile->CompleteOnlineMatch(*match, MatchResult::WhiteWin, true);
                // Reported only after all five saves have returned, so every reported game must be
                // found again.
                report(game);
            }
        });

        Restart();
        const int counted = profile->GetNumGames();
        // More than was reported is fine, as the kill can fall between the completion and its
        // report; fewer would mean a finished save was lost.
        ASSERT_GE(counted, returned);
        // Every game is a win, so the two counts can differ only if a completion was stored in
        // part.
        ASSERT_EQ(profile->GetWins(), counted);
        ASSERT_TRUE(profile->GetOnlineMatch(QString::number(counted))->complete);
        // The next game may have been saved, but it must not be complete while it isn't counted.
        ASSERT_FALSE(profile->GetAllCompletedOnlineMatches().Find(QString::number(counted + 1)));
        // Each save passes the match's own id as its position, so the two are equal unless one was
        // stored without the other.
        ASSERT_EQ(profile->GetLevelOnlineMatch()->matchId, profile->GetLevelOnlineFENMatch());
        ASSERT_EQ(profile->GetLevelMatch(0)->matchId, profile->GetLevelFEN(0));
        ASSERT_EQ(profile->Daily().GetMatch()->matchId, profile->Daily().GetFENMatch());
    }
}

} // namespace
