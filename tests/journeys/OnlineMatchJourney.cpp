/*
 * Plays two game devices, White and Black, against a server process that each test starts for
 * itself, and checks that both end with the same match. The fixtures build the server, its address
 * and the players in member order, and MeetInQueue brings the two together with White's first move
 * made and Black to move. From there a test taps through one device and waits for the effect on
 * the other, then compares the profiles. Reading a profile restarts that device's game, so it is
 * done where no open board is still needed. OnlineOutage differs in that White's traffic passes
 * through a link that can be cut while Black's goes straight to the server.
 */
#include "Support/FaultyLink.h"
#include "journeys/OnlinePlayers.h"

#include <gtest/gtest.h>

namespace {

// Starts the server from within a member initialiser, so that the address is asked for only after
// the start and is ready for the members declared below it.
QString Started(ServerProcess& server)
{
    server.Start();
    return server.Url().toString();
}

/// White makes a public match of that type with its first move, and Black finds it in the queue; Black to move.
void MeetInQueue(OnlinePlayer& white, OnlinePlayer& black, const QString& typeButton, const QString& from,
                 const QString& to)
{
    // White's first move has to be submitted before Black searches, because a new match is not
    // stored until then. If Black searched first, it would open a match of its own and the two
    // would never meet.
    white.StartRandomMatch(typeButton);
    white.Play(from, to);
    black.StartRandomMatch(typeButton);
    black.AwaitTurn();
}

/// Two players with accounts on a server of the test's own, each on the menu.
class OnlineMatch : public testing::Test {
protected:
    void Meet(const QString& typeButton, const QString& from, const QString& to)
    {
        MeetInQueue(white, black, typeButton, from, to);
    }

    /// The first legal move of the side to move, as the board lists them.
    static QString AnyMove(OnlinePlayer& player)
    {
        // The failed expectation does not stop the test, and value(0) of an empty list is an empty
        // string, so a board without moves is reported rather than read out of range.
        const QStringList moves = player.device.Board().moves;
        EXPECT_FALSE(moves.isEmpty());
        return moves.value(0);
    }

    // Plays whatever the board offers, for positions that the test cannot know beforehand. The
    // turn is awaited first, since the list holds the moves of the side to move; "e2 e4" is then
    // split into its two squares.
    static void PlayAny(OnlinePlayer& player)
    {
        player.AwaitTurn();
        const QStringList squares = AnyMove(player).split(' ');
        player.Play(squares.value(0), squares.value(1));
    }

    // The order of these members matters: url starts the server, and the players connect to that
    // url as they are built. Destruction runs backwards, so both devices go before the server
    // does.
    ServerProcess server;
    QString url = Started(server);
    OnlinePlayer white{url, "Annika", 0, true};
    OnlinePlayer black{url, "Bertrand", 1, false};
};

/// The same, White reaching the server through a link that the test can cut; the two have met over e2 e4.
class OnlineOutage : public testing::Test {
protected:
    // Runs once the members exist, with the link still whole, so each test begins with Black to
    // move in a shared match.
    void SetUp() override { MeetInQueue(white, black, "classicButton", "e2", "e4"); }

    ServerProcess server;
    QString url = Started(server);
    // Needs the address of a running server and so stands after url. White is given the link's
    // address below, Black the server's own, which is why a cut silences White alone.
    FaultyLink cut{server.Url()};
    OnlinePlayer white{cut.Url().toString(), "Annika", 0, true};
    OnlinePlayer black{url, "Bertrand", 1, false};
};

/// The only match of a standing.
Standing::Match Only(const Standing& standing)
{
    // With no match, the expectation fails and a value-initialised Match is returned, so the
    // caller's further checks still run instead of dereferencing the end of the map.
    EXPECT_EQ(standing.matches.size(), 1U);
    return standing.matches.empty() ? Standing::Match{} : standing.matches.begin()->second;
}

/// Once the screen has settled, no bubble names the wrong side, and `shows` that the right one says who resigned.
void ExpectBubbleNamesTheResigner(OnlinePlayer& player, bool playerResigned, bool shows = true)
{
    // The wait for rest and the further 1.5 seconds come before the checks, so that a bubble that
    // appears late is still caught. Passing false for `shows` drops only the check of the right
    // bubble's text; the wrong one must be hidden in either case.
    player.device.WaitUntilBoardAtRest();
    player.device.Advance(1500ms);
    const QString right = playerResigned ? "infoPlayer" : "infoEnemy";
    const QString wrong = playerResigned ? "infoEnemy" : "infoPlayer";
    EXPECT_FALSE(player.device.IsVisible(wrong)) << player.device.Text(wrong).toStdString();
    if (shows) {
        EXPECT_EQ(player.device.Text(right), playerResigned ? "You resigned" : "Resigned");
    }
}

} // namespace

TEST_F(OnlineMatch, ARandomOpponentMatesWithAnEmojiAndBothSidesCountItOnce)
{
    // Read before the two meet, because reading restarts the game. The later checks use
    // differences, so the experience that a profile starts with does not matter.
    const Standing whiteBefore = white.Read();
    const Standing blackBefore = black.Read();

    Meet("classicButton", "f2", "f3");
    EXPECT_EQ(black.device.Text("opponentName"), "ANNIKA") << "the enemy header names the creator";
    black.Shoot("pair-joined-1");
    // The 2 picks the emoji "chooser/2", which White must then receive along with the move.
    black.Play("e7", "e5", 2);
    black.device.WaitUntil("the push", [&] { return black.device.Log().join('\n').contains("Notification Sended"); });
    // The receiving device has no desktop bus to show a notification on, so its log line saying so
    // is the proof that the push arrived.
    white.device.WaitUntil("the push to arrive", [&] {
        return white.device.Log().join('\n').contains("No desktop bus, so a notification was not shown");
    });
    white.AwaitTurn();
    white.device.WaitFor("header/receivedMessage");
    white.Shoot("pair-emoji-0");
    white.Play("g2", "g4");
    black.AwaitTurn();
    // The queen's move to h4 is mate after f3 and g4, so no one has to resign or agree to anything
    // for the match to end.
    black.Play("d8", "h4");

    black.device.WaitFor("xpNotification/xpCard");
    black.Shoot("pair-mate-won-1");
    white.device.WaitFor("xpNotification/xpCard");
    white.Shoot("pair-mate-lost-0");
    EXPECT_TRUE(black.device.Log().join('\n').contains("Notification Sended"));

    // Both experience cards have been awaited by now, so the end of the match has been handled on
    // each device before Read closes its game.
    const Standing whiteAfter = white.Read();
    const Standing blackAfter = black.Read();
    const Standing::Match won = Only(blackAfter);
    EXPECT_EQ(won.result, GameMatch::Result::BlackWin);
    EXPECT_EQ(won.moves, (QStringList{"f2 f3", "e7 e5", "g2 g4", "d8 h4"}));
    // Compares state, result, completeness and the moves together, through the defaulted equality
    // of Match.
    EXPECT_EQ(Only(whiteAfter), won) << "both hold the same game";
    // In whole numbers (50 - 2) / 4 is 12, so the winner must gain 42 while the loser gains 10. A
    // match counted twice would show here as well as in the tallies below.
    EXPECT_EQ(blackAfter.levelXP - blackBefore.levelXP, 30 + (50 - 2) / 4);
    EXPECT_EQ(whiteAfter.levelXP - whiteBefore.levelXP, 10);
    EXPECT_EQ(std::tuple(blackAfter.games, blackAfter.wins, blackAfter.losses), std::tuple(1, 1, 0));
    EXPECT_EQ(std::tuple(whiteAfter.games, whiteAfter.wins, whiteAfter.losses), std::tuple(1, 0, 1));

    // The finished match is in the completed list, once.
    black.OpenTab("multiTab");
    black.device.Tap("switcher/rightButton");
    black.device.Advance(600ms);
    EXPECT_TRUE(black.device.IsVisible("completedMatches/resultTag"));
    black.Shoot("pair-completed-1");
}

TEST_F(OnlineMatch, RandomAndUnfairMatchesMeetThroughTheirOwnQueues)
{
    // Each round leaves both players back on the menu, which the next round's StartRandomMatch
    // needs.
    for (const char* type : {"randomButton", "unfairButton"}) {
        SCOPED_TRACE(type);
        white.StartRandomMatch(type);
        const QString start = white.device.Board().position;
        // The first field of the position is the placement of the pieces, and it must not be the
        // usual opening array. As the placement is not known here, the first move is taken from
        // the board's own list.
        EXPECT_NE(start.section(' ', 0, 0), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR");
        const QStringList first = AnyMove(white).split(' ');
        white.Play(first.value(0), first.value(1));
        white.Shoot(QString("pair-%1-0").arg(type));
        black.StartRandomMatch(type);
        black.AwaitTurn();
        PlayAny(black);
        PlayAny(white);
        // Black's turn comes round again only when White's reply has arrived, so the two boards
        // can be compared below without catching one of them a move behind.
        black.AwaitTurn();
        black.Shoot(QString("pair-%1-1").arg(type));
        EXPECT_EQ(black.device.Board().position, white.device.Board().position);
        white.LeaveMatch();
        black.LeaveMatch();
    }
    // Two rounds, two matches. The ids come out of a sorted map, so the comparison does not depend
    // on the order in which each profile stored them.
    EXPECT_EQ(white.Read().matches.size(), 2U);
    EXPECT_EQ(MatchIds(black.Read()), MatchIds(white.Read())) << "the same two matches on both sides";
}

TEST_F(OnlineMatch, ADeclinedDrawGoesOnAndAnAcceptedOneEndsTheMatchForBoth)
{
    Meet("classicButton", "e2", "e4");
    black.Play("e7", "e5");
    white.AwaitTurn();
    // White picks the draw in the menu and then still makes its move. Black's panel is looked for
    // only after that move.
    white.device.Tap("menuButton");
    white.device.Tap("menu/drawButton");
    white.Play("g1", "f3");
    black.device.WaitFor("offerDraw/declineButton");
    black.Shoot("pair-draw-offered-1");
    black.device.Tap("offerDraw/declineButton");
    // The panel must have left the screen before Black opens the menu, or the next taps could meet
    // it instead.
    black.device.WaitUntilGone("offerDraw");

    // The joiner offers one too, though its copy of the match still reads as made, not joined.
    black.device.Tap("menuButton");
    black.device.Tap("menu/drawButton");
    black.Play("b8", "c6");
    white.device.WaitFor("offerDraw/acceptButton");
    white.device.Tap("offerDraw/acceptButton");
    white.device.WaitFor("xpNotification/xpCard");
    white.Shoot("pair-draw-accepted-0");
    black.device.WaitFor("xpNotification/xpCard");
    black.Shoot("pair-draw-told-1");

    const Standing whiteAfter = white.Read();
    const Standing blackAfter = black.Read();
    for (const Standing* side : {&whiteAfter, &blackAfter}) {
        EXPECT_EQ(Only(*side).result, GameMatch::Result::Draw);
        EXPECT_TRUE(Only(*side).complete);
        // A draw adds to the games played but to neither wins nor losses, hence 1, 0, 0 on both
        // sides.
        EXPECT_EQ(std::tuple(side->games, side->wins, side->losses), std::tuple(1, 0, 0));
    }
    EXPECT_EQ(Only(blackAfter).moves, Only(whiteAfter).moves);
    // The moves are e2 e4, e7 e5, g1 f3 and b8 c6. The last two came after the first offer was
    // chosen, so declining it did not end the match.
    EXPECT_EQ(Only(blackAfter).moves.size(), 4);
}

TEST_F(OnlineMatch, AResignationEndsTheMatchOnTheOtherDeviceToo)
{
    Meet("classicButton", "d2", "d4");
    black.device.Tap("menuButton");
    black.device.Tap("menu/resignButton");
    // The resignation takes effect only after this confirmation.
    black.Answer("okButton");
    black.device.WaitFor("xpNotification/xpCard");
    ExpectBubbleNamesTheResigner(black, true);
    black.Shoot("pair-resigned-1");

    // The other player's open game screen shows the end and counts the match, and the list tells of it too.
    white.device.WaitFor("xpNotification/xpCard");
    white.device.WaitUntil("the opponent's resignation", [&] { return white.device.Shows("Resigned"); });
    ExpectBubbleNamesTheResigner(white, false);
    white.Shoot("pair-resigned-0");
    // White has done nothing on its own board since the resignation. Leaving it leads back to the
    // online tab, whose right-hand list holds the completed matches.
    white.LeaveMatch();
    white.device.Tap("switcher/rightButton");
    white.device.WaitUntil("the completed match",
                           [&] { return white.device.Text("completedMatches").contains("vs BERTRAND"); });
    white.Shoot("pair-resigned-list-0");

    const Standing whiteAfter = white.Read();
    const Standing blackAfter = black.Read();
    for (const Standing* side : {&whiteAfter, &blackAfter}) {
        EXPECT_EQ(Only(*side).state, GameMatch::State::Resign);
        EXPECT_TRUE(Only(*side).complete);
        // A resigned match counts as a game played, but as neither a win nor a loss, for the one
        // who resigned and for the other alike.
        EXPECT_EQ(std::tuple(side->games, side->wins, side->losses), std::tuple(1, 0, 0));
    }
}

TEST_F(OnlineMatch, AMatchWithoutAMoveForADayIsResignedAtTheNextStart)
{
    Meet("classicButton", "e2", "e4");
    black.LeaveMatch();
    // The move's time is the server's, so the day passes from the real clock's now.
    black.device.SetDate(QDateTime::currentDateTimeUtc().addSecs(25 * 3600 + 60));
    black.device.Restart();
    black.device.WaitFor("MenuScene");
    // Gives the started game time to deal with the old match before Read closes it again.
    black.device.Advance(2s);
    const Standing::Match swept = Only(black.Read());
    EXPECT_EQ(swept.state, GameMatch::State::Resign);
    EXPECT_TRUE(swept.complete);
    black.OpenTab("multiTab");
    black.device.Tap("switcher/rightButton");
    black.device.Advance(600ms);
    EXPECT_TRUE(black.device.IsVisible("completedMatches/resultTag"));
    black.Shoot("pair-out-of-time-1");
}

TEST_F(OnlineMatch, FriendsFindEachOtherPlayAFriendlyMatchAndPartAgain)
{
    white.OpenTab("friendsTab");
    white.device.Tap("searchField");
    // Part of the name in lower case is enough to find Bertrand.
    white.device.Type("bert");
    white.device.PressKey(Qt::Key_Return);
    white.device.WaitFor("resultsPanel");
    white.device.Tap("resultsList/button");
    // Two alerts follow each other: one to confirm the request, then one with a single button that
    // has to be closed before the results can be.
    white.Answer("okButton");
    white.Answer("okSingleButton");
    white.device.Tap("closeResultsButton");

    black.OpenTab("friendsTab");
    black.device.Tap("friendsSwitch/rightButton");
    black.device.WaitUntil("the request", [&] { return black.device.Text("requestsList/name") == "Annika"; });
    black.device.Tap("requestsList/row");
    black.Answer("okButton");
    black.device.Tap("friendsSwitch/leftButton");
    // White touches nothing here: its open friends list has to pick up the acceptance by itself.
    white.device.WaitUntil("the friend", [&] { return white.device.Text("friendsList/name") == "Bertrand"; });

    white.device.Tap("friendsList/button");
    white.device.Tap("onlineBox/classicButton");
    white.device.WaitFor("OnlineGameplayScene");
    white.device.WaitUntilBoardAtRest();
    white.Play("e2", "e4");
    // The invitation is awaited only after White's first move.
    black.device.WaitUntil("the invitation",
                           [&] { return black.device.Log().join('\n').contains("ADD - PRIVATE MATCH"); });
    black.OpenTab("multiTab");
    black.device.WaitUntil("the invitation's cell",
                           [&] { return black.device.Text("activeMatches").contains("YOUR TURN!"); });
    // Black's list holds this one match, so the label can be tapped without knowing the match's
    // id.
    black.device.Tap("activeMatches/timeAgo");
    black.device.WaitFor("OnlineGameplayScene");
    black.AwaitTurn();
    black.Shoot("pair-friendly-1");
    black.Play("e7", "e5");
    white.AwaitTurn();
    white.LeaveMatch();
    black.LeaveMatch();

    white.OpenTab("friendsTab");
    white.device.Tap("friendsList/row");
    // Only White removes the friendship, yet the row must vanish from both lists.
    white.device.Tap("userProfile/removeButton");
    white.Answer("okButton");
    black.OpenTab("friendsTab");
    for (OnlinePlayer* player : {&white, &black})
        player->device.WaitUntil("no friend", [&] { return !player->device.IsVisible("friendsList/row"); });
    EXPECT_EQ(MatchIds(white.Read()), MatchIds(black.Read())) << "the friendly match stays on both sides";
}

TEST_F(OnlineOutage, TheOpenBoardAndTheOpenListCatchUpByThemselvesAfterAnOutage)
{
    // The board is open while White's link is down and Black moves.
    cut.Sever();
    // Black's own connection is whole, so the move reaches the server while White cannot hear of
    // it. After the link is restored nothing is tapped on White's device, so AwaitTurn succeeds
    // only if the open board fetches the missed move itself.
    black.Play("e7", "e5");
    white.device.Advance(2s);
    cut.Restore();
    white.AwaitTurn();
    EXPECT_EQ(white.device.Board().position, black.device.Board().position);

    // Now the list is open while the same happens.
    white.Play("g1", "f3");
    white.LeaveMatch();
    // Black can only answer once White's knight move has arrived, so this wait comes before the
    // next cut.
    black.AwaitTurn();
    cut.Sever();
    black.Play("b8", "c6");
    white.device.Advance(2s);
    cut.Restore();
    // Again without a tap: the cell must turn to White's move while the list stays open.
    white.device.WaitUntil("the list to catch up",
                           [&] { return white.device.Text("activeMatches").contains("YOUR TURN!"); });
    white.Shoot("pair-caught-up-0");
}

TEST_F(OnlineMatch, AResignationJustAfterTheServerCameBackReachesTheOtherSide)
{
    Meet("classicButton", "e2", "e4");
    // The taps are spelled out because Play returns only when the submission has ended, and here
    // the server is to go down right after the submit button is pressed.
    black.device.Tap("e7");
    black.device.Tap("e5");
    black.device.WaitFor("submitButton");
    black.device.Tap("submitButton");
    server.Kill();
    black.device.Advance(1s);
    server.Start();
    // White gets its turn only if Black's move survives the server's stop and restart, so this
    // also checks the move before the resignation is made.
    white.AwaitTurn();
    white.device.Tap("menuButton");
    white.device.Tap("menu/resignButton");
    white.Answer("okButton");
    white.device.WaitFor("xpNotification/xpCard");

    black.device.WaitUntil("the resignation", [&] { return black.device.Shows("Resigned"); });
    EXPECT_EQ(Only(black.Read()).state, GameMatch::State::Resign);
}

TEST_F(OnlineOutage, AResignationMadeOfflineReachesTheOtherSideOnceTheGameIsBack)
{
    black.Play("e7", "e5");
    white.AwaitTurn();

    cut.Sever();
    white.device.Tap("menuButton");
    white.device.Tap("menu/resignButton");
    white.Answer("okButton");
    // The card appears with the link still down, so the device completes the resignation without
    // an answer from the server.
    white.device.WaitFor("xpNotification/xpCard");
    // The game is closed before the link is restored, so the resignation cannot have been sent in
    // this run. It has to be kept on the device and delivered after the next start.
    white.device.Quit();
    cut.Restore();
    white.device.Start();
    white.device.WaitFor("MenuScene");

    // Black's board has been open throughout and has to show the end without a tap.
    black.device.WaitUntil("the resignation", [&] { return black.device.Shows("Resigned"); });
}
