/*
 * Runs profile tests on a settings file in a temporary folder. A restart drops the profile and the
 * store, opens the same file again and loads it, so what a test sees afterwards comes from the
 * file.
 */
#pragma once

#include "PlayerInfo/PlayerInfoController.h"
#include "Support/QtPrinting.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

/// A profile on a real settings store, just after the first launch.
class ProfileTest : public testing::Test {
protected:
    ProfileTest() { Restart(); }

    void Quit()
    {
        // The profile was set up with this store, so it has to go first.
        profile.reset();
        settings.reset();
    }

    void Restart()
    {
        Quit();
        settings.emplace(folder.filePath("settings.sqlite"));
        PlayerInfoController::Controller = &profile.emplace();
        profile->SetupPlayerData(*settings);
    }

    /// Counts how often the event is raised from now on.
    template <typename... Args>
    const int& Count(Event<Args...>& event)
    {
        // The handler shares the count and the fixture keeps the subscription, so the returned
        // reference stays valid across restarts.
        auto count = std::make_shared<int>();
        subscriptions_.push_back(event.Subscribe([count](const Args&...) { ++*count; }));
        return *count;
    }

    static GameMatchPtr Match(const QString& matchId, qint64 timestamp = 0)
    {
        return std::make_shared<GameMatch>(GameMatch{.matchId = matchId, .xmlGame = "<Game/>", .timestamp = timestamp});
    }

    // Declared first and so destroyed last, once the store is closed.
    QTemporaryDir folder;
    std::optional<SettingsStore> settings;
    std::optional<PlayerInfoController> profile;

private:
    std::vector<Subscription> subscriptions_;
};
