/*
 * Opens the game's settings database in this process and hands the profile in it to an action.
 */
#include "journeys/Driver/StoredProfile.h"

#include "Platform/Device/DataFolder.h"
#include "PlayerInfo/PlayerInfoController.h"

#include <QCoreApplication>

void WithStoredProfile(const QString& dataFolder, const ProfileAction& action)
{
    // Qt finds its database driver only through an application.
    int noArguments = 0;
    // Stays empty if an application exists, as Qt allows only one; otherwise it is destroyed last,
    // after the settings and the profile.
    std::optional<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application.emplace(noArguments, nullptr);

    const DataFolder folder(dataFolder);
    SettingsStore settings(folder.PathOf("settings.sqlite"));
    PlayerInfoController profile;
    PlayerInfoController::Controller = &profile;
    profile.SetupPlayerData(settings);
    action(profile);
}

void SkipFirstLaunch(PlayerInfoController& profile, int theme)
{
    profile.RemoveFirstTime();
    profile.RemovePlayerCreated();
    profile.ChangeTheme(theme);
}
