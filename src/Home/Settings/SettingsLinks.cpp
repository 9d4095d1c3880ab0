/*
 * Builds the switch texts and opens the links for the settings screens, reading each address from
 * the device's app settings.
 */
#include "Home/Settings/SettingsLinks.h"

#include "Localization/LocalizationManager.h"
#include "Platform/Device/Device.h"
#include "Shell/Base/GameController.h"

namespace SettingsLinks {

QString SwitchTitle(const QString& nameKey, bool isOn)
{
    // For "settings_sound" and true, this joins the texts of "settings_sound" and "default_on"
    // with a line break.
    return Localized(nameKey) + '\n' + Localized(QString("default_") + (isOn ? "on" : "off"));
}

void OpenSupport()
{
    // Support goes through the game controller instead of a link opened here.
    GameController::Controller->SelectMail();
}

void OpenStudioProfile()
{
    Device::Current().OpenLink(Device::Current().App().studioProfileLink);
}

void OpenProductProfile()
{
    Device::Current().OpenLink(Device::Current().App().productProfileLink);
}

void OpenDeveloperPage()
{
    Device::Current().OpenLink(Device::Current().App().developerPageLink);
}

void OpenOtherApp()
{
    Device::Current().OpenLink(Device::Current().App().otherAppLink);
}

} // namespace SettingsLinks
