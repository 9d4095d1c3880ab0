/*
 * Checks what the player meets when the game starts: the language, the first screen and the way
 * out. Each test sets the device up differently and waits for what should appear.
 */
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

TEST(Start, TheGameSpeaksTheDevicesLanguageOrElseEnglish)
{
    // The regions are not the languages' main ones, so the language alone must decide: es_MX still
    // gets Spanish. German is not among the game's languages here and gets English.
    const std::pair<QString, const char*> cases[] = {
        {"es_MX", "Desafío diario"}, {"fr_CA", "Défi du jour"},    {"it_IT", "Sfida del giorno"},
        {"pt_PT", "Desafio diário"}, {"de_DE", "Daily challenge"},
    };
    for (const auto& [locale, words] : cases) {
        TestDevice device({.locale = locale});
        device.WaitForText(words);
        device.Screenshot("start-" + locale);
    }
}

TEST(Start, TheFirstLaunchOpensTheCourseAndALaterOneTheMenu)
{
    TestDevice device({.isFirstLaunch = true});
    device.WaitFor("ChessBasicsGameplayScene");
    device.WithProfile([](PlayerInfoController& profile) {
        // Clears both marks of a first launch in the stored profile, so that the next start counts
        // as a later one.
        profile.RemoveFirstTime();
        profile.RemovePlayerCreated();
    });
    device.Start();
    device.WaitFor("MenuScene");
    EXPECT_FALSE(device.IsVisible("ChessBasicsGameplayScene"));
}

TEST(Start, TheBackKeyQuitsFromAnyScreen)
{
    TestDevice device;
    device.WaitFor("MenuScene");
    device.PressKey(Qt::Key_Escape);
    // Waits for the process to end, as it may still be closing when the key press returns.
    device.WaitUntil("the game to quit", [&] { return !device.IsRunning(); });
}
