#pragma once

#include "Match/Menu/InGameMenu.h"

/// The in-game menu of the games against the computer and online: besides the pieces lost, it offers a draw or takes
/// the offer back, and resigns, deletes or starts the game again, as the state of the match calls for.
class MenuPanel : public InGameMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    using InGameMenu::InGameMenu;

    Event<> UserDidOfferDraw;

    void Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor,
               const QColor& textColor) override;
    /// A game of turns between two players.
    void Manage(MatchState state, bool userDidOfferDraw, bool isPlayerTurn, int numMoves, bool isCompleted);
    /// The game against the computer.
    void Manage(MatchState state);
    void ShowDelete() { SetResignButton(MenuAction::Delete, true); }

    Q_INVOKABLE void SelectOfferDraw() const { UserDidOfferDraw.Raise(); }
    Q_INVOKABLE void SelectDrawButton();

protected:
    void Run(MenuAction action) override;

private:
    void Apply(const MenuButtons& buttons);

    SCENE_REF(ButtonText, drawBtnText);
    MenuAction drawAction_ = MenuAction::OfferDraw;
};
