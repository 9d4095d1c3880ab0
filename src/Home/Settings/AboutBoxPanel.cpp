/*
 * Paints the about box in the colours its owner passes in and hands its link buttons on to
 * SettingsLinks.
 */
#include "Home/Settings/AboutBoxPanel.h"

#include "Home/Settings/SettingsLinks.h"

void AboutBoxPanel::Setup(const QColor& bkgColor, const QColor& okColor, const QColor& buttonColor,
                          const QColor& textColor)
{
    bkgImage->SetColor(bkgColor);
    nameLabel->SetColor(textColor);
    // Every button is lettered in the box's colour.
    // Fill and label.
    okBtnText->Setup(okColor, bkgColor);
    // The three link buttons share one fill, apart from OK; the settings panel passes the player's
    // colour here and the enemy's for OK.
    for (ButtonText* button : {mailBtnText.data(), twitterBtnText.data(), appsBtnText.data()})
        button->Setup(buttonColor, bkgColor);
}

void AboutBoxPanel::SelectMail()
{
    SettingsLinks::OpenSupport();
}

void AboutBoxPanel::SelectTwitter()
{
    SettingsLinks::OpenStudioProfile();
}

void AboutBoxPanel::SelectApps()
{
    SettingsLinks::OpenDeveloperPage();
}
