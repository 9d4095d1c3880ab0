/*
 * Loads settings files written on the spot and checks both what is served and how faults are
 * reported. Each test writes its text to a temporary file of its own, passes the path to the
 * loader, and the fixture removes the file afterwards. Faulty files must raise an error that names
 * the file and what is wrong in it.
 */
#include "Server/Accounts/RemoteSettingsFile.h"

#include <nlohmann/json.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class RemoteSettingsFileTest : public testing::Test {
protected:
    std::string Write(const std::string& text)
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is returned. A second call in the same test replaces the text.
        std::ofstream(path_, std::ios::binary) << text;
        return path_.string();
    }
    // Removing a file that was never written is no error, so tests needn't call Write.
    void TearDown() override { std::filesystem::remove(path_); }

private:
    // The process id and the test's name keep tests that run at the same time from sharing a file.
    std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                  ("settings-" + std::to_string(::getpid()) + "-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
};

} // namespace

TEST_F(RemoteSettingsFileTest, ServesIntegersBooleansAndTextsInTheirOrder)
{
    // The last number is one beyond -2^53, which a double can't hold exactly, so it shows that
    // integers don't pass through floating point.
    const auto path = Write(R"({"OnlineHoursLimit": 24, "ShowAds": false, "Motd": "Hello", "Big": -9007199254740993})");
    const Dictionary settings = RemoteSettingsFile::Load(path);
    EXPECT_EQ(settings.dump(), R"({"OnlineHoursLimit":24,"ShowAds":false,"Motd":"Hello","Big":-9007199254740993})");
    EXPECT_EQ(RemoteSettingsFile::Load(""), Dictionary::object());
    EXPECT_EQ(RemoteSettingsFile::Load(Write("{}")), Dictionary::object());
}

TEST_F(RemoteSettingsFileTest, NamesTheFileAndTheKeyAtFault)
{
    Dictionary tooMany = Dictionary::object();
    // Counting up to and including the limit makes one key too many: k0, k1 and so on.
    for (std::size_t i = 0; i <= RemoteSettingsFile::kMaxKeys; ++i)
        tooMany[std::to_string(i).insert(0, 1, 'k')] = 1;

    const struct {
        std::string text;
        std::string fault;
    } cases[] = {
        {R"({"Ratio": 1.5})", "\"Ratio\""},
        {R"({"Links": ["a"]})", "\"Links\""},
        {R"({"Nested": {"a": 1}})", "\"Nested\""},
        {R"({"Nothing": null})", "\"Nothing\""},
        {R"({"Long": ")" + std::string(RemoteSettingsFile::kMaxTextBytes + 1, 'x') + R"("})", "\"Long\""},
        {R"({")" + std::string(RemoteSettingsFile::kMaxKeyBytes + 1, 'k') + R"(": 1})", "a key must be"},
        {R"({"": 1})", "a key must be"},
        {tooMany.dump(), "more than 200"},
        {R"([1, 2])", "object"},
        {R"({"OnlineHoursLimit": 24,})", "not JSON"},
        {"", "not JSON"},
    };
    for (const auto& [text, fault] : cases) {
        const auto path = Write(text);
        // A try block is used so that the message can be examined and not only the type of the
        // error.
        try {
            (void)RemoteSettingsFile::Load(path);
            ADD_FAILURE() << "accepted " << text.substr(0, 80);
        } catch (const SettingsFileError& error) {
            EXPECT_THAT(error.what(), testing::StartsWith(path + ": "));
            EXPECT_THAT(error.what(), testing::HasSubstr(fault));
        }
    }

    // A text at the limit is fine.
    const auto path = Write(R"({"Long": ")" + std::string(RemoteSettingsFile::kMaxTextBytes, 'x') + R"("})");
    EXPECT_EQ(RemoteSettingsFile::Load(path).size(), 1U);
}

TEST_F(RemoteSettingsFileTest, NamesAFileThatCantBeRead)
{
    EXPECT_THROW(
        {
            try {
                (void)RemoteSettingsFile::Load("/nonexistent/settings.json");
            } catch (const SettingsFileError& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("/nonexistent/settings.json"));
                // Thrown again so that the surrounding EXPECT_THROW sees it.
                throw;
            }
        },
        SettingsFileError);
}
