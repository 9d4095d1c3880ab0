/*
 * Parses the shipped text files and compares the other languages with English by key and markup,
 * then checks that a failed load leaves the manager ready with a logged reason. The comparison
 * goes through Outline, which reduces a file to sets that can be compared directly.
 */
#include "Foundation/Log.h"
#include "Localization/LocalizationData.h"
#include "Localization/LocalizationManager.h"
#include "Platform/Device/ShippedFiles.h"
#include "Support/QtPrinting.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using testing::HasSubstr;

/// For each key, the placeholders and the kinds of mark in its text.
std::map<QString, std::set<QString>> Outline(const QString& code)
{
    // A tag is matched up to its name, so "{0} <b>x</b>" gives "{0}", "<b" and "</b". Being a set,
    // the result ignores order and repeats, which a translation may change.
    static const QRegularExpression kSlot(R"(\{\d+\}|</?[a-z]+)");
    std::map<QString, std::set<QString>> outline;
    const QByteArray json = ShippedFiles::Read("data/localizedText_" + code + ".json").value();
    for (const auto& [key, value] : LocalizationData::Parse(json).items) {
        EXPECT_FALSE(outline.contains(key) || value.trimmed().isEmpty())
            << "repeated or empty: " << (code + ' ' + key).toStdString();
        std::set<QString>& slots = outline[key];
        for (const QRegularExpressionMatch& slot : kSlot.globalMatch(value))
            slots.insert(slot.captured());
    }
    return outline;
}

TEST(Languages, AllFiveHaveTheSameKeysAndPlaceholders)
{
    const auto english = Outline("en");
    // Without this, empty outlines would equal each other and pass.
    ASSERT_FALSE(english.empty());
    for (const char* code : {"es", "fr", "it", "pt"})
        EXPECT_THAT(Outline(code), testing::ContainerEq(english)) << code;
}

TEST(Languages, AMissingOrBrokenFileIsLoggedAndStartUpGoesOn)
{
    const std::pair<const char*, const char*> cases[] = {{"localizedText_xx.json", "no such file"},
                                                         {"appSettings.json", "no list of \"items\""}};
    for (const auto& [fileName, reason] : cases) {
        LocalizationManager manager;
        EXPECT_EQ(Localized("default_guest"), "Guest");
        std::string log;
        const Subscription reading = Log::Listen([&](Log::Level, std::string_view line) { log += line; });

        // Cleared by hand, so that the check below proves that a failed load sets it again.
        manager.isReady = false;
        manager.LoadLocalizedText(fileName);

        EXPECT_TRUE(manager.isReady);
        EXPECT_THAT(log, testing::AllOf(HasSubstr(fileName), HasSubstr(reason)));
        EXPECT_EQ(Localized("default_guest"), "Localized text not found");
    }
    // The first text breaks off; the second is well-formed but holds a number as its value.
    for (const char* json : {R"({"items": [)", R"({"items": [{"key": "a", "value": 1}]})"})
        EXPECT_THROW(LocalizationData::Parse(json), std::runtime_error) << json;
}

} // namespace
