/*
 * Adds a draw button to the shared menu. Both forms of Manage turn the match state into a
 * MenuButtons value, which Apply spreads over the two buttons; a tap on either ends in Run.
 */
#include "Match/Menu/MenuPanel.h"

void MenuPanel::Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor,
                      const QColor& textColor)
{
    InGameMenu::Setup(playerColor, enemyColor, bkgColor, textColor);
    drawBtnText->Setup(playerColor, bkgColor); // fill and label
}

void MenuPanel::Manage(MatchState state, bool userDidOfferDraw, bool isPlayerTurn, int numMoves, bool isCompleted)
{
    Apply(TurnBasedMenu(state, userDidOfferDraw, isPlayerTurn, numMoves, isCompleted));
}

void MenuPanel::Manage(MatchState state)
{
    Apply(ComputerMenu(state));
}

void MenuPanel::SelectDrawButton()
{
    Run(drawAction_);
}

void MenuPanel::Run(MenuAction action)
{
    // The base ignores OfferDraw, so it must be caught here; every other action goes on to the
    // base.
    if (action == MenuAction::OfferDraw)
        SelectOfferDraw();
    else
        InGameMenu::Run(action);
}

void MenuPanel::Apply(const MenuButtons& buttons)
{
    // Stored together with the title, so that a tap does what the button says.
    drawAction_ = buttons.draw;
    SetMenuButton(*drawBtnText, buttons.draw, buttons.isDrawEnabled);
    SetResignButton(buttons.second, buttons.isSecondEnabled);
}
