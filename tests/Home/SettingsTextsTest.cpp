/*
 * Checks that a settings switch shows its translated name, a line break and its translated state,
 * and that the words follow the language loaded last.
 */
#include "Home/Settings/SettingsLinks.h"
#include "Localization/LocalizationManager.h"
#include "Support/QtPrinting.h"

#include <gtest/gtest.h>

namespace {

TEST(SettingsTexts, ASwitchReadsItsNameOverItsStateInTheAppsLanguage)
{
    LocalizationManager manager;
    manager.LoadLocalizedText("localizedText_en.json");
    const struct {
        const char* nameKey;
        bool isOn;
        const char* title;
    } cases[] = {
        {"settings_sound", true, "Sound\nOn"},
        {"settings_sound", false, "Sound\nOff"},
        {"settings_vibration", true, "Vibration\nOn"},
        {"settings_vibration", false, "Vibration\nOff"},
    };
    for (const auto& [nameKey, isOn, title] : cases)
        EXPECT_EQ(SettingsLinks::SwitchTitle(nameKey, isOn), title);

    // The same manager loads a second language, and the next title must already use it, so no
    // earlier text may be kept.
    manager.LoadLocalizedText("localizedText_fr.json");
    EXPECT_EQ(SettingsLinks::SwitchTitle("settings_vibration", false), "Vibration\nNon");
}

} // namespace
