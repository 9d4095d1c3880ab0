#include "Online/MatchCells/YourMove.h"

#include "Localization/LocalizationManager.h"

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
    bkgImage->SetColor(_isTurn ? _bkgColor : _textColor);
    textLabel->SetColor(_isTurn ? _textColor : _bkgColor);
}
