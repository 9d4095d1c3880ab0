/*
 * Works out from the state of a match what the two menu buttons do and whether they can be tapped,
 * and maps each action to the key of its title. Nothing is stored here, so equal arguments give
 * equal buttons.
 */
#include "Match/Menu/MenuButtons.h"

MenuButtons TurnBasedMenu(MatchState state, bool userDidOfferDraw, bool isPlayerTurn, int numMoves, bool isCompleted)
{
    const bool isOver = state == MatchState::Resign || state == MatchState::Finish;
    // A resigned match with five moves and isCompleted set gives, off turn, an enabled Delete and
    // a disabled draw button; with no moves Delete is disabled too.
    return {
        .draw = userDidOfferDraw ? MenuAction::CancelOfferDraw : MenuAction::OfferDraw,
        // A match that still waits for its opponent has no one to offer a draw to.
        .isDrawEnabled = isPlayerTurn && !isOver && state != MatchState::Created,
        .second = isOver ? MenuAction::Delete : MenuAction::Resign,
        .isSecondEnabled = (isPlayerTurn || isCompleted) && numMoves > 0,
    };
}

MenuButtons ComputerMenu(MatchState state)
{
    return {.draw = MenuAction::OfferDraw,
            .isDrawEnabled = false,
            .second = MenuAction::Reset,
            .isSecondEnabled = state != MatchState::Created};
}

QString TitleKey(MenuAction action)
{
    switch (action) {
    case MenuAction::OfferDraw:
        return "gameplay_offerDraw";
    case MenuAction::CancelOfferDraw:
        return "gameplay_cancelOfferDraw";
    case MenuAction::Resign:
        return "gameplay_resign";
    case MenuAction::Delete:
        return "gameplay_delete";
    case MenuAction::Reset:
        return "gameplay_retry";
    }
    return {};
}
