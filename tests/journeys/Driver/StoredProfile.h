#pragma once

#include <QString>

#include <functional>

class PlayerInfoController;

using ProfileAction = std::function<void(PlayerInfoController&)>;

/// Opens the profile in the data folder of a game that is not running, making both if need be, to read or change it.
void WithStoredProfile(const QString& dataFolder, const ProfileAction& action);

/// Takes a new profile past the course and the username screen, so that the game opens on the menu.
void SkipFirstLaunch(PlayerInfoController& profile, int theme);
