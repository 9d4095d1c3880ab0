/*
 * Checks the list of online matches through saving, completing, running out of time, pruning and
 * removal. The profile shares its records with callers, so a save changes the record they already
 * hold, writes the list to the `matches` setting and announces the match. A restart then shows
 * what was really stored, including the win and game counts that completion feeds.
 */
#include "PlayerInfo/ProfileTest.h"
#include "PlayerInfo/Storage/Encodings.h"

#include <nlohmann/json.hpp>

namespace {

class OnlineMatches : public ProfileTest {
protected:
    // For a new id the profile keeps the very record returned here; for a known id it would update
    // its own record instead.
    GameMatchPtr Store(const QString& matchId, qint64 timestamp = 0)
    {
        GameMatchPtr match = Match(matchId, timestamp);
        profile->SaveOnlineMatch(match, match->xmlGame, false);
        return match;
    }

    // Restarts first, so the ids come from the settings. They are run together in list order,
    // which stays readable because these tests use ids of one character.
    QString StoredIds()
    {
        Restart();
        QString ids;
        for (const auto& [matchId, match] : profile->GetOnlineMatches())
            ids += matchId;
        return ids;
    }
};

TEST_F(OnlineMatches, SavingAKnownMatchUpdatesTheRecordThatOthersHold)
{
    const GameMatchPtr held = Store("b");
    Store("a");
    // Set on the held record only, to show that a later save doesn't overwrite them with the newer
    // record's values, such as its false `complete`.
    held->type = MatchType::Random;
    held->complete = true;
    GameMatchPtr announced;
    const Subscription listening = PlayerInfoController::GameMatchDidUpdate.Subscribe([&](const GameMatchPtr& match) {
        announced = match;
        // The new move must be in the settings before listeners are told, so that a listener never
        // runs ahead of the store.
        EXPECT_TRUE(settings->GetString("matches").contains("e7 e5"));
    });

    const GameMatchPtr newer = Match("b", 9);
    newer->currentMove = "e7 e5";
    // Text and privacy come from the arguments: the newer record itself still has `<Game/>`.
    profile->SaveOnlineMatch(newer, "<Newer/>", true);

    EXPECT_EQ(announced, held);
    EXPECT_EQ(std::tie(held->timestamp, held->xmlGame, held->isPrivate, held->type, held->complete),
              std::tuple(9, "<Newer/>", true, MatchType::Random, true));
    // An update keeps the match's place, so b stays ahead of a.
    EXPECT_EQ(StoredIds(), "ba");
    profile->ResetOnlineMatch("b");
    EXPECT_EQ(StoredIds(), "a");
    profile->ResetOnlineMatches();
    EXPECT_EQ(StoredIds(), "");
}

TEST_F(OnlineMatches, AResultIsCountedOnceForTheSideThatThePlayerHad)
{
    // In order these are a win, a win, a loss and a draw for the player, hence 2 wins, 1 loss and
    // 4 games below.
    const std::pair<MatchResult, bool> games[] = {{MatchResult::WhiteWin, true},
                                                  {MatchResult::BlackWin, false},
                                                  {MatchResult::WhiteWin, false},
                                                  {MatchResult::Draw, true}};
    for (const auto& [result, isWhite] : games) {
        // The number of games grows with each round, so every round gets a new id, from 0 to 3.
        const QString matchId = QString::number(profile->GetNumGames());
        Store(matchId);
        const int& updates = Count(PlayerInfoController::GameMatchDidUpdate);
        profile->CompleteOnlineMatch(*Match(matchId), result, isWhite);
        // The second completion must neither count the game nor announce it again.
        profile->CompleteOnlineMatch(*Match(matchId), result, isWhite);
        EXPECT_EQ(updates, 1);
    }
    // A match that isn't in the list counts for nothing, so the total stays at 4.
    profile->CompleteOnlineMatch(*Match("unknown"), MatchResult::WhiteWin, true);

    Restart();
    EXPECT_EQ(profile->GetPlayerInfo(), (PlayerInfo{.numWin = 2, .numLose = 1, .numGames = 4}));
}

TEST_F(OnlineMatches, AMatchRunOutOfTimeIsGivenUpByTheSideThatWasToMoveAndStaysSoAfterARestart)
{
    profile->SetUserAuthId("own");
    // The player is White in both rounds, so only the side to move decides who gave up.
    for (const auto& [toMove, playerGaveUp] :
         {std::pair{PlayerColourNames::White, true}, std::pair{PlayerColourNames::Black, false}}) {
        const QString matchId = playerGaveUp ? "mine" : "theirs";
        const GameMatchPtr match = Match(matchId);
        match->whiteInfo.userAuthId = "own";
        match->blackInfo = PlayerInfo{.userAuthId = "other", .name = "Other"};
        match->currentColor = toMove;
        profile->SaveOnlineMatch(match, match->xmlGame, false);
        profile->ResignAndCompleteOnlineMatch(*match);
    }
    Restart();
    EXPECT_TRUE(profile->GetOnlineMatch("mine")->playerResigned);
    EXPECT_FALSE(profile->GetOnlineMatch("theirs")->playerResigned);
}

TEST_F(OnlineMatches, CompletingOneKeepsTheSevenNewestCompletedAndAllInPlay)
{
    Store("p", 0);
    // Giving up marks a match as complete but neither prunes the list nor counts a game, so all
    // eight are still there, in the order they were saved.
    for (const int age : {5, 9, 2, 8, 3, 7, 4, 6})
        profile->ResignAndCompleteOnlineMatch(*Store(QString::number(age), age));
    EXPECT_EQ(StoredIds(), "p59283746");
    EXPECT_EQ(profile->GetOnlineMatch("5")->state, MatchState::Resign);
    EXPECT_EQ(profile->GetNumGames(), 0);

    Store("1", 1);
    QString announced;
    const Subscription listening = PlayerInfoController::GameMatchDidUpdate.Subscribe(
        [&](const GameMatchPtr& match) { announced = match->matchId; });
    profile->CompleteOnlineMatch(*profile->GetOnlineMatch("1"), MatchResult::Draw, true);

    // Completing 1 makes nine completed matches. The seven newest are 3 to 9, so 2 and 1 itself
    // are dropped, yet 1 is still announced. The match in play, p, stays although its time is the
    // oldest.
    EXPECT_EQ(announced, "1");
    EXPECT_EQ(StoredIds(), "p5983746");
}

// Each match's text is kept between saves, so a change that reaches none of them would be lost.
TEST_F(OnlineMatches, EveryKindOfChangeIsStoredAsTheWholeListEncodesIt)
{
    const GameMatchPtr held = Store("a");
    Store("b");
    Store("c");
    // The changes run in this order on one list, each on what the earlier ones left, so by the
    // last only a, c and d remain.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a save of the same", [&] { profile->SaveOnlineMatch(held, held->xmlGame, false); }},
        {"a move, in the record others hold",
         [&] {
             held->currentMove = "e2 e4";
             profile->SaveOnlineMatch(held, "<Game moves=\"1\"/>", false);
         }},
        {"only its privacy", [&] { profile->SaveOnlineMatch(held, held->xmlGame, true); }},
        {"a change in place, then another match's save",
         [&] {
             // Changed without a save of its own, so the save of d has to notice it and store it
             // too.
             held->timestamp = 5;
             Store("d");
         }},
        {"a removal", [&] { profile->RemoveOnlineMatch("b"); }},
        {"a completion", [&] { profile->CompleteOnlineMatch(*Match("c"), MatchResult::WhiteWin, true); }},
        {"a new order",
         [&] {
             const PlayerInfoController::OnlineMatches& stored = profile->GetOnlineMatches();
             PlayerInfoController::OnlineMatches reordered;
             for (const char* matchId : {"d", "a", "c"})
                 reordered.Set(matchId, *stored.Find(matchId));
             profile->SaveOnlineMatches(reordered);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Encodes the whole list afresh, so any kept text that is out of date shows up as a
        // difference.
        const QString whole = QString::fromStdString(Encodings::List::Write(profile->GetOnlineMatches()).dump());
        EXPECT_EQ(settings->GetString("matches"), whole) << what;
    }
    const QString stored = settings->GetString("matches");
    Restart();
    EXPECT_EQ(QString::fromStdString(Encodings::List::Write(profile->GetOnlineMatches()).dump()), stored);
    EXPECT_EQ(profile->GetOnlineMatch("a")->timestamp, 5);
}

} // namespace
