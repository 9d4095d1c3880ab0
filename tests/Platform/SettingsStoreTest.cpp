/*
 * Checks that the settings file keeps its values and groups through reopening, kills, damage,
 * missing permissions and a full disk. Most tests write with one store and read with a new one on
 * the same path, so the answer comes from the file. The log is gathered in a text, since some
 * failures show only there.
 */
#include "Platform/Device/SettingsStore.h"
#include "Foundation/Log.h"
#include "Platform/Device/DeviceError.h"
#include "Support/KillMidway.h"
#include "Support/QtPrinting.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <csignal>
#include <sched.h>
#include <sys/resource.h>

namespace {

using testing::HasSubstr;

class Settings : public testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("settings.sqlite");
    std::string log;
    // Declared last, so it is destroyed before the text it writes to.
    Subscription listener = Log::Listen([this](Log::Level, std::string_view line) { log += line; });
};

TEST_F(Settings, ValuesComeBackWithTheirTypes)
{
    // Holds a quote, an SQL comment, letters beyond ASCII and a zero character, at which a C
    // string would end.
    const QString awkward = QString("Zoë '; -- ♞") + QChar(0) + "end";
    {
        SettingsStore store(path);
        store.SetString("name", awkward);
        store.SetString("empty", {});
        store.SetString("digits", "007");
        store.SetInt("least", INT_MIN);
        store.SetInt("flag", 1);
        store.SetBool("flag", true);
    }
    const SettingsStore store(path);
    EXPECT_EQ(store.GetString("name"), awkward);
    // An empty text is a value of its own, so the fallback isn't used.
    EXPECT_EQ(store.GetString("empty", "missing"), "");
    EXPECT_EQ(store.GetString("digits"), "007");
    EXPECT_EQ(store.GetInt("least"), INT_MIN);
    EXPECT_TRUE(store.GetBool("flag"));
    // The text "007" is not read as the number 7: another type gives the fallback.
    EXPECT_EQ(store.GetInt("digits", -1), -1);
    EXPECT_FALSE(store.HasKey("Name"));
}

TEST_F(Settings, AGroupThatThrowsLeavesNothing)
{
    {
        SettingsStore store(path);
        const auto failing = [&] {
            // The inner group ends well, but it belongs to the outer one and is undone with it
            // when that throws.
            store.AllOrNothing([&] { store.SetInt("inner", 1); });
            throw std::runtime_error("halfway");
        };
        EXPECT_THROW(store.AllOrNothing(failing), std::runtime_error);
        store.SetInt("later", 1);
    }
    const SettingsStore store(path);
    EXPECT_FALSE(store.HasKey("inner"));
    EXPECT_TRUE(store.HasKey("later"));
}

QString GameText(int move)
{
    // Long enough to fill more than one page of the file, and worked out from the move alone, so a
    // text from another move would show.
    return QString::number(move).repeated(5000);
}

TEST_F(Settings, AKillInMidWriteLosesNothingThatReturnedAndSplitsNoGroup)
{
    for (int round = 0; round < 25; ++round) {
        // The child is killed after 0 to 16.8 ms, 700 microseconds later in each round, to hit
        // different points of a write.
        const int returned = KillMidway(std::chrono::microseconds(round * 700), [&](const ReportStep& report) {
            SettingsStore store(path);
            for (int move = store.GetInt("move") + 1;; ++move) {
                store.AllOrNothing([&] {
                    store.SetInt("move", move);
                    store.SetString("game", GameText(move));
                });
                // Reported only after the group has returned. A kill between the two leaves a
                // stored move ahead of the reported one, but never behind it.
                report(move);
            }
        });

        const SettingsStore store(path);
        ASSERT_GE(store.GetInt("move"), returned);
        // Compared inside ASSERT_TRUE, which keeps the long texts out of a failure message.
        ASSERT_TRUE(store.GetString("game") == GameText(store.GetInt("move")));
    }
    EXPECT_EQ(log, "");
}

TEST_F(Settings, ADamagedFileIsMovedAsideAndNeverOverAnEarlierOne)
{
    SettingsStore(path).SetString("game", GameText(1234));
    // Cuts the file after three pages of 4096 bytes and a bit. The text alone takes 20,000
    // characters, so this shortens the file.
    QFile::resize(path, 3 * 4096 + 100);
    EXPECT_FALSE(SettingsStore(path).HasKey("game"));

    QFile file(path);
    ASSERT_TRUE(file.open(QFile::WriteOnly));
    file.write(QByteArray(5000, 'x'));
    file.close();
    SettingsStore(path).SetInt("fresh", 1);

    EXPECT_EQ(SettingsStore(path).GetInt("fresh"), 1);
    // The sizes tell the two apart: the cut file kept the first name, and the one of 5000 bytes
    // had to take the next.
    EXPECT_EQ(QFileInfo(path + ".damaged").size(), 3 * 4096 + 100);
    EXPECT_EQ(QFileInfo(path + ".damaged-2").size(), 5000);
    EXPECT_THAT(log, HasSubstr("moved aside to " + path.toStdString() + ".damaged-2"));
}

/// Whether the store opens in a child process that, like a player, can't read what they may not.
bool OpensAsAnOrdinaryUser(const QString& path)
{
    // The child reports by its exit code: 0 when the store opened, 1 for a DeviceError, 3 when it
    // couldn't give up root's rights. _exit skips the exit handlers inherited from the test
    // process.
    const pid_t child = fork();
    if (child == 0) {
        // Root reads whatever the modes say; in a user namespace of its own it no longer can.
        if (geteuid() == 0 && unshare(CLONE_NEWUSER) != 0)
            _exit(3);
        try {
            const SettingsStore store(path);
            _exit(0);
        } catch (const DeviceError&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Anything but 0 or 1 says nothing about the store, so it must not pass as an answer.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error("The child process could not try the store");
    return WEXITSTATUS(status) == 0;
}

TEST_F(Settings, AFileThatCantBeOpenedStopsTheStartAndStaysAsItIs)
{
    // First the database file itself, then the log file beside it.
    for (const char* unreadable : {"", "-wal"}) {
        {
            SettingsStore store(path);
            store.SetString("game", GameText(42));
            store.SetString("round", unreadable);
            // A kill leaves the latest writes in the log file.
            for (const char* suffix : {"", "-wal"})
                QFile::copy(path + suffix, folder.filePath("copy") + suffix);
        }
        for (const char* suffix : {"", "-wal"})
            QFile::rename(folder.filePath("copy") + suffix, path + suffix);
        // Without the file, its permissions couldn't be what stops the store.
        ASSERT_TRUE(QFile::exists(path + unreadable));
        QFile::setPermissions(path + unreadable, {});

        EXPECT_FALSE(OpensAsAnOrdinaryUser(path)) << unreadable;
        // Unreadable isn't damaged: the file must not be moved aside, as its contents come back
        // with the permissions.
        EXPECT_FALSE(QFile::exists(path + ".damaged")) << unreadable;
        QFile::setPermissions(path + unreadable, QFile::ReadOwner | QFile::WriteOwner);
        const SettingsStore store(path);
        EXPECT_EQ(store.GetString("game"), GameText(42)) << unreadable;
        // The value differs in each pass, so one left from the first can't pass for the second.
        EXPECT_EQ(store.GetString("round", "none"), unreadable);
    }
}

TEST_F(Settings, AWriteToAFullDiskIsLoggedAndTriedAgain)
{
    SettingsStore store(path);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 0 makes writes to files fail. Only the soft limit is lowered, so it can be raised
    // again.
    const rlimit full{.rlim_cur = 0, .rlim_max = usual.rlim_max};
    // The signal sent on passing the limit would end the process; ignored, it leaves the write to
    // fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.SetInt("move", 7);
    // Lifted before the checks, so the next attempt of the store can succeed.
    setrlimit(RLIMIT_FSIZE, &usual);

    ASSERT_THAT(log, HasSubstr("Can't save"));
    // The store answers with the new value although it isn't saved yet.
    EXPECT_EQ(store.GetInt("move"), 7);
    // The store tries again by itself from the event loop, so events are run until the log reports
    // success or a minute has passed.
    for (const QDeadlineTimer deadline(60'000); log.find("works again") == std::string::npos && !deadline.hasExpired();)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // A copy of the files is what a kill would leave now.
    for (const char* suffix : {"", "-wal"})
        QFile::copy(path + suffix, folder.filePath("copy") + suffix);
    // Read from the copy, since the open store would give 7 even if nothing had reached the disk.
    EXPECT_EQ(SettingsStore(folder.filePath("copy")).GetInt("move"), 7);
}

} // namespace
