#include "journeys/Driver/TestDevice.h"

#include <gtest/gtest.h>

TEST(Start, TheGameSpeaksTheDevicesLanguageOrElseEnglish)
{
    const std::pair<QString, const char*> cases[] = {
        {"es_MX", "la fila y la columna"}, {"fr_CA", "la rangée et la colonne"}, {"it_IT", "la traversa e la colonna"},
        {"pt_PT", "a fileira e a coluna"}, {"de_DE", "the rank and the file"},
    };
    for (const auto& [locale, words] : cases) {
        TestDevice device({.locale = locale});
        device.WaitForText(words);
        device.Screenshot("start-" + locale);
    }
}
