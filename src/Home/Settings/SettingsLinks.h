#pragma once

#include <QString>

/// What the settings screens share: the switches' texts and the links they open, each a setting of the build.
namespace SettingsLinks {

/// The switch's name over its state: "Sound\nOn".
QString SwitchTitle(const QString& nameKey, bool isOn);

void OpenSupport();
void OpenStudioProfile();
void OpenProductProfile();
void OpenDeveloperPage();
void OpenOtherApp();

} // namespace SettingsLinks
