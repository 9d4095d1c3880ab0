/*
 * Checks how a match record is read from a server node, written back, and used to decide sides,
 * moves and time limits. The reading tests start from one complete node and change a single value,
 * so a failure points to that value. Move texts are read against the board of the current game,
 * which therefore has to be set up first, and the wall clock is set wherever the time matters.
 */
#include "ChessCore/Game.h"
#include "Platform/Device/WallClock.h"
#include "PlayerInfo/ProfileTest.h"
#include "PlayerInfo/Records/RecordError.h"

#include <nlohmann/json.hpp>

namespace {

using enum PlayerColourNames;
using MatchRecords = ProfileTest;

Dictionary Node()
{
    return Dictionary::parse(R"({"state": 2, "orgFEN": "k7/8/8/8/8/8/8/K7",
        "whiteInfo": {"userId": "", "userAuthId": "w", "userToken": "t", "name": "Zoë",
                      "numWin": 1, "numLose": 2, "numGames": 4, "avatarColor": 5, "levelXP": 90},
        "blackInfo": {"userId": "", "userAuthId": "b", "userToken": "", "name": "Bo",
                      "numWin": 0, "numLose": 0, "numGames": 0, "avatarColor": 0, "levelXP": 0},
        "currentMove": {"move": "a1 a2 3", "offerDraw": true, "color": 1, "pieceName": 5, "message": 3, "result": 3,
                        "timestamp": 1700000000000}})");
}

/// The node with the value at a path replaced; null takes it away.
Dictionary NodeWith(const char* path, const char* value)
{
    Dictionary node = Node();
    // An empty path stands for the whole node. A null is written as the member's value, and the
    // reader counts such a member as missing.
    node[Dictionary::json_pointer(path)] = Dictionary::parse(value);
    return node;
}

TEST_F(MatchRecords, ANodeComesBackAsItWasSentButForTheTimeWhichIsTheServers)
{
    const GameMatchPtr match = GameMatch::FromData("id", GameMatchData::FromDictionary(Node()));
    EXPECT_EQ(match->timestamp, 1'700'000'000'000);
    EXPECT_TRUE(match->IsPlayerTurn("b"));
    EXPECT_EQ(match->GetEnemyInfo("b")->name, "Zoë");

    Dictionary sent = Node();
    // Writing puts ServerTimestamp() where the number was read, so this one member is expected to
    // differ.
    sent["currentMove"]["timestamp"] = ServerTimestamp();
    EXPECT_EQ(match->GetGameMatchData().ToDictionary(), sent);
    // Joining sends just the state and Black's side; sending more would overwrite what White
    // wrote.
    EXPECT_EQ(match->ToJoinDictionary(), (Dictionary{{"state", 2}, {"blackInfo", sent["blackInfo"]}}));

    WallClock::Set(DateHelper::Date(1'800'000'000'000));
    // This move has ServerTimestamp() in place of a number, and the match takes the clock's time
    // for it.
    match->UpdateCurrentMove(sent["currentMove"]);
    EXPECT_EQ(match->timestamp, 1'800'000'000'000);
}

TEST_F(MatchRecords, WhatANodeMayLeaveOutHasItsDefault)
{
    const auto read = [](const char* path, const char* value) {
        return GameMatchData::FromDictionary(NodeWith(path, value));
    };
    // A null board falls back to the basic one, whereas a number in its place reads as empty text:
    // the default is for what is left out, not for what has the wrong type.
    EXPECT_EQ(read("/orgFEN", "null").orgFEN, GameMatchData::BasicBoardFEN);
    EXPECT_EQ(read("/orgFEN", "7").orgFEN, "");
    EXPECT_FALSE(read("/blackInfo", "null").blackInfo);
    EXPECT_EQ(read("/whiteInfo/userToken", "null").whiteInfo.userToken, "");
    // Empty text reads as 0 here, and a number written with a point but without a fraction is
    // still whole, so 6.0 gives 6.
    EXPECT_EQ(read("/whiteInfo/levelXP", R"("")").whiteInfo.levelXP, 0);
    EXPECT_EQ(read("/whiteInfo/numWin", "6.0").whiteInfo.numWin, 6);
    EXPECT_EQ(read("/whiteInfo/name", "[]").whiteInfo.name, "");
}

TEST_F(MatchRecords, AMalformedNodeIsRefusedWithThePlaceOfTheFault)
{
    // The message names the place from the outside in. Several numbers lie just past a limit: cut
    // down to a narrower or signed type, 256 would become 0, 4294967297 would become 1 and
    // 18446744073709551615 would become -1, so the range has to be checked before converting.
    const struct {
        const char *path, *value, *message;
    } cases[] = {
        {"", "[]", "not a map"},
        {"/state", "6", "state: out of range"},
        {"/state", R"("2")", "state: not a whole number"},
        {"/whiteInfo", "null", "whiteInfo: missing"},
        {"/blackInfo", "true", "blackInfo: not a map"},
        {"/whiteInfo/name", "null", "whiteInfo: name: missing"},
        {"/whiteInfo/numWin", "2147483648", "whiteInfo: numWin: out of range"},
        {"/whiteInfo/levelXP", "1e300", "whiteInfo: levelXP: out of range"},
        {"/currentMove/color", "256", "currentMove: color: out of range"},
        {"/currentMove/pieceName", "-1", "currentMove: pieceName: out of range"},
        {"/currentMove/message", "4294967297", "currentMove: message: out of range"},
        {"/currentMove/offerDraw", "1", "currentMove: offerDraw: not true or false"},
        {"/currentMove/timestamp", "null", "currentMove: timestamp: missing"},
        {"/currentMove/timestamp", "18446744073709551615", "currentMove: timestamp: out of range"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { GameMatchData::FromDictionary(NodeWith(c.path, c.value)); },
                    testing::ThrowsMessage<RecordError>(testing::StrEq(c.message)));
    }
}

TEST_F(MatchRecords, AMoveTextNamesALegalMoveOrNone)
{
    // A white pawn stands on e7, one step from promotion, with the kings on a1 and h8.
    Game::New("7k/4P3/8/8/8/8/8/K7");
    for (const char* text : {"", "e7", "e6 e7", "e7 e6", "e7 e9", "i7 e8", "e7  e8", "é7 e8", "e7e8"})
        EXPECT_FALSE(GameMatch::MoveFromString(text)) << text;

    const Move move = GameMatch::MoveFromString("e7 e8 3").value();
    EXPECT_EQ(move.Name, MoveNames::PawnPromotionQueen);
    // A message of -1 means none and leaves out the third part, while 0 is a message and gives `e7
    // e8 0` below.
    EXPECT_EQ(GameMatch::StringFromMove(move, -1), "e7 e8");

    GameMatch match{.message = 0, .timestamp = 5};
    match.SetCurrentMove(move, true, MatchResult::Draw);
    // The colour is the side to move next, Black after White's move, and the piece is the pawn
    // that moved, not the queen it became.
    EXPECT_EQ(match.GetGameMatchData().currentMove,
              (MovePack{"e7 e8 0", Black, 0, PieceNames::Pawn, 5, true, MatchResult::Draw}));
}

TEST_F(MatchRecords, OfflineThePlayerIsWhiteEvenIfTheirAccountCameLater)
{
    Game::New();
    profile->SetComputerMatch(GameMatch::Offline("KUVO"));
    // The id is set after the match was made, so the side can't be found by comparing ids and has
    // to be White regardless.
    profile->SetUserAuthId("me");
    Restart();

    const GameMatchPtr match = profile->GetComputerMatch();
    EXPECT_EQ(match->xmlGame, Game::GameBackup());
    EXPECT_TRUE(match->IsPlayerTurn("me"));
    EXPECT_EQ(match->GetEnemyInfo("me")->name, "KUVO");
    EXPECT_EQ(match->GetPlayerColor("1234"), Black);
    EXPECT_EQ(match->ResultFrom(PlayerResult::Win), MatchResult::WhiteWin);
}

TEST_F(MatchRecords, OnlineTheAccountDecidesTheSideAndTheServersTimeTheLimit)
{
    profile->SetUserAuthId("b");
    const GameMatchPtr match = GameMatch::FromData("id", GameMatchData::FromDictionary(NodeWith("/blackInfo", "null")));
    match->currentColor = White;
    // White can't move before Black has joined, even though White is the colour to move.
    EXPECT_FALSE(match->IsPlayerTurn("w"));
    match->AddBlackInfo(Node()["blackInfo"]);
    EXPECT_TRUE(match->IsPlayerTurn("w"));
    // The account is Black, so its loss is White's win.
    EXPECT_EQ(match->ResultFrom(PlayerResult::Lose), MatchResult::WhiteWin);

    // With a limit of 24 hours, 24 h 30 min is still in time and 25 h is not, which fits counting
    // whole hours and being out only above the limit.
    for (const auto& [minutes, isOut] : {std::pair{24 * 60 + 30, false}, {25 * 60, true}}) {
        WallClock::Set(DateHelper::Date(match->timestamp).addSecs(minutes * 60LL));
        EXPECT_EQ(match->IsOutOfTime(24), isOut);
    }
}

} // namespace
