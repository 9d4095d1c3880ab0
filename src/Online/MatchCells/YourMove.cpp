/*
 * Keeps both colours and the turn, so that Setup and SetTurn may come in either order: each stores
 * its part and repaints from all three.
 */
#include "Online/MatchCells/YourMove.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

void YourMove::Setup(const QColor& bkgColor, const QColor& textColor)
{
    _bkgColor = bkgColor;
    _textColor = textColor;
    Paint();
}

void YourMove::SetTurn(bool isPlayerTurn)
{
    textLabel->SetText(Localized(isPlayerTurn ? "YOUR TURN!" : "match_state_waiting").toUpper());
    _isTurn = isPlayerTurn;
    Paint();
}

void YourMove::Paint()
{
    // Until SetTurn is first called, the tag has the waiting look.
    const QColor& fill = _isTurn ? _bkgColor : _textColor;
    bkgImage->SetColor(fill);
    // Pale theme accents would not carry the other colour as lettering.
    textLabel->SetColor(ReadableOn(fill, _isTurn ? _textColor : _bkgColor));
}
