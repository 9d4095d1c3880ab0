/*
 * Checks which two buttons a match menu shows and whether each can be used, for matches of turns
 * and for games against the computer. An expected MenuButtons value reads as two pairs, an action
 * followed by its usable flag. The menu functions are called with plain values, so no scene or
 * match is needed.
 */
#include "Match/Menu/MenuButtons.h"

#include <gtest/gtest.h>

namespace {

using enum MenuAction;
using State = MatchState;

TEST(MenuButtons, AMatchOfTurnsOffersWhatItsStateAllows)
{
    // After the rule text, the fields follow the order of TurnBasedMenu's parameters, with the
    // expected buttons last.
    struct Case {
        const char* rule;
        State state;
        bool offered;
        bool isPlayerTurn;
        int numMoves;
        bool isCompleted;
        MenuButtons expected;
    };
    // In these rows a draw button is usable only in a joined match on the player's turn, while
    // resigning needs the turn and at least one move. The offered flag just picks between
    // OfferDraw and CancelOfferDraw, even once the match is over. Delete needs a completed match
    // with a move in it: five moves and completed turn it on, no moves or not completed leave it
    // off.
    const Case cases[] = {
        {"on one's turn, offer a draw or resign",
         State::Joined,
         false,
         true,
         3,
         false,
         {OfferDraw, true, Resign, true}},
        {"an offer made can be taken back", State::Joined, true, true, 3, false, {CancelOfferDraw, true, Resign, true}},
        {"on the opponent's turn, neither", State::Joined, false, false, 3, false, {OfferDraw, false, Resign, false}},
        {"no opponent yet, no draw to offer", State::Created, false, true, 1, false, {OfferDraw, false, Resign, true}},
        {"before the first move, no resigning", State::Joined, false, true, 0, false, {OfferDraw, true, Resign, false}},
        {"a finished match is deleted", State::Finish, false, false, 5, true, {OfferDraw, false, Delete, true}},
        {"a resigned one too, by either player",
         State::Resign,
         true,
         false,
         5,
         true,
         {CancelOfferDraw, false, Delete, true}},
        {"unless it has not been dealt with yet",
         State::Resign,
         false,
         false,
         5,
         false,
         {OfferDraw, false, Delete, false}},
        {"nor is a match without a move deleted",
         State::Finish,
         false,
         true,
         0,
         true,
         {OfferDraw, false, Delete, false}},
    };
    // A mismatch doesn't stop the loop, and the rule text tells which row failed.
    for (const auto& [rule, state, offered, isPlayerTurn, numMoves, isCompleted, expected] : cases)
        EXPECT_EQ(TurnBasedMenu(state, offered, isPlayerTurn, numMoves, isCompleted), expected) << rule;
}

TEST(MenuButtons, TheComputerTakesNoDrawAndItsGameCanBeStartedAgainOnceUnderWay)
{
    EXPECT_EQ(ComputerMenu(State::Joined), (MenuButtons{OfferDraw, false, Reset, true}));
    // A finished game can still be reset; of the three states, just Created turns that button off.
    EXPECT_EQ(ComputerMenu(State::Finish), (MenuButtons{OfferDraw, false, Reset, true}));
    EXPECT_EQ(ComputerMenu(State::Created), (MenuButtons{OfferDraw, false, Reset, false}));
}

} // namespace
