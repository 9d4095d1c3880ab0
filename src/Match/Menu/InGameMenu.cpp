/*
 * Drives the card that the in-game menus share. The screen gives the second button an action
 * through SetResignButton, which stores it and titles the button; a tap reads the stored action
 * back and Run turns it into one of the events. Show and Hide flip one flag, which decides both
 * whether an animation plays and whether that button answers.
 */
#include "Match/Menu/InGameMenu.h"

#include "Localization/LocalizationManager.h"

void InGameMenu::Setup(const QColor& playerColor, const QColor& enemyColor, const QColor& bkgColor,
                       const QColor& textColor)
{
    // Each part takes the colours in its own roles.
    bkgImage->SetColor(bkgColor);
    playerCapturedPanel->Setup(playerColor, bkgColor);
    enemyCapturedPanel->Setup(enemyColor, bkgColor);
    capturedText->SetColor(textColor);
    resignBtnText->Setup(enemyColor, bkgColor);
    closeBtnText->Setup(playerColor, bkgColor);
}

void InGameMenu::FillCapturedPieces(const std::vector<PieceNames>& capturedByPlayer,
                                    const std::vector<PieceNames>& capturedByEnemy)
{
    // The lists cross over: what the enemy captured is what the player has lost, so it fills the
    // player's row.
    playerCapturedPanel->Fill(capturedByEnemy);
    enemyCapturedPanel->Fill(capturedByPlayer);
}

void InGameMenu::Show()
{
    // The swap returns the old value, so a second Show in a row starts no second animation.
    if (!std::exchange(isVisible_, true))
        animator->Play("MenuPanel_Show");
}

void InGameMenu::Hide()
{
    if (std::exchange(isVisible_, false))
        animator->Play("MenuPanel_Hide");
}

void InGameMenu::SelectResignButton()
{
    // Once per showing: the button takes taps until the card has slid away.
    if (resignAction_ && isVisible_)
        Run(*resignAction_);
}

void InGameMenu::SetResignButton(MenuAction action, bool isEnabled)
{
    resignAction_ = action;
    SetMenuButton(*resignBtnText, action, isEnabled);
}

void SetMenuButton(Button& button, MenuAction action, bool isEnabled)
{
    button.SetTitle(Localized(TitleKey(action)));
    button.SetInteractable(isEnabled);
}

void InGameMenu::Run(MenuAction action)
{
    switch (action) {
    case MenuAction::CancelOfferDraw:
        SelectCancelOfferDraw();
        break;
    case MenuAction::Resign:
        SelectResign();
        break;
    case MenuAction::Delete:
        SelectDelete();
        break;
    case MenuAction::Reset:
        SelectReset();
        break;
    case MenuAction::OfferDraw:
        // Only the draw button offers a draw, and only the menu that has one.
        break;
    }
}
