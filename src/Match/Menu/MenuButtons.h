#pragma once

#include "PlayerInfo/Gameplay/MatchNames.h"

#include <QString>

/// What a button of an in-game menu does when tapped.
enum class MenuAction { OfferDraw, CancelOfferDraw, Resign, Delete, Reset };

/// The draw button, and the button beside it, that the state of a match calls for.
struct MenuButtons {
    MenuAction draw;
    bool isDrawEnabled;
    MenuAction second;
    bool isSecondEnabled;

    bool operator==(const MenuButtons&) const = default;
};

/// For a game of turns between two players: a draw is offered, or taken back, on one's own turn only; a finished
/// match is deleted rather than resigned; and a match without a move can be neither.
MenuButtons TurnBasedMenu(MatchState state, bool userDidOfferDraw, bool isPlayerTurn, int numMoves, bool isCompleted);

/// The computer takes no draw, and a game against it is started again rather than resigned.
MenuButtons ComputerMenu(MatchState state);

/// The key of the title of a button that does this.
QString TitleKey(MenuAction action);
