/*
 * Fills the top bar and lets the opponent's message take the place of the name.
 */
#include "Match/Panels/EnemyTopPanel.h"

#include "Localization/LocalizationManager.h"
#include "Shell/Utils/Contrast.h"

void EnemyTopPanel::Setup(const QColor& color, const QColor& bkgColor, const QColor& textColor)
{
    backButton->SetupColors(textColor);
    menuButton->SetupColors(textColor);
    nameLabel->SetColor(StrengthenedOn(bkgColor, color));
    userMessageContent->Setup(color, bkgColor);
}

void EnemyTopPanel::SetName(const QString& name)
{
    // Worked out once, so that the label and the message show the same name, in capitals.
    const QString shown = (name.isEmpty() ? Localized("default_opponent") : name).toUpper();
    nameLabel->SetText(shown);
    userMessageContent->SetName(shown);
}

void EnemyTopPanel::ShowMessage(int message)
{
    userMessageContent->SetMessage(message);
    userMessageContent->SetActive(true);
    nameLabel->setVisible(false);
}

void EnemyTopPanel::HideMessage()
{
    userMessageContent->SetActive(false);
    // A subclass may still cover the name, as ComputerTopPanel does while its piece turns, so
    // hiding the message doesn't always bring it back.
    nameLabel->setVisible(!IsNameCovered());
}
