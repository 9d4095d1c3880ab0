/*
 * Colours a player's name and emoji together, and shows or hides both through their alpha rather
 * than their visibility.
 */
#include "Match/Panels/UserMessageContent.h"

void UserMessageContent::Setup(const QColor& mainColor, const QColor& invertColor)
{
    nameLabel->SetColor(mainColor);
    messageButton->Setup(mainColor, invertColor);
}

void UserMessageContent::Show()
{
    messageButton->Show();
    nameLabel->SetAlpha(1);
}

void UserMessageContent::Hide()
{
    messageButton->Hide();
    nameLabel->SetAlpha(0);
}
