/*
 * Harms the game's stored data in several ways and checks that the player is told and that nothing
 * more is lost than must be. The usual path is to let the game start, quit it, change its files
 * from outside, start it again and look at both the alert and the files. The game must be stopped
 * before its files are touched, or it could write over the change. The full disk is the exception:
 * it is imposed on the running process through a resource limit.
 */
#include "Platform/Device/SettingsStore.h"
#include "PlayerInfo/PlayerInfoController.h"
#include "journeys/Driver/TestDevice.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QStandardPaths>
#include <gmock/gmock.h>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;

/// Every file of the folder, by name, with a hash of what it holds.
QMap<QString, QByteArray> Contents(const QString& folder)
{
    QMap<QString, QByteArray> contents;
    // Takes hidden files too but does not go into subfolders. A file that can't be opened gets a
    // fixed mark instead of a hash, so a loss of access shows as a change.
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden); file.hasNext();) {
        QFile read(file.next());
        contents[file.fileName()] = read.open(QFile::ReadOnly)
                                        ? QCryptographicHash::hash(read.readAll(), QCryptographicHash::Sha256)
                                        : QByteArray("unreadable");
    }
    return contents;
}

/// The settings page, with its sound switch said as it stands.
QString Sound(TestDevice& device)
{
    device.LoadScene("SettingsPageScene");
    device.WaitFor("settingsPage/soundButton");
    return device.Text("settingsPage/soundButton");
}

TEST(Storage, ADamagedProfileIsKeptAsideAndThePlayerIsTold)
{
    TestDevice device;
    device.WaitFor("MenuScene");
    device.Quit();
    const QString profile = device.DataFolder() + "/settings.sqlite";
    const QByteArray damage(5000, 'x');
    // SQLite's write-ahead log can hold data not yet in the main file, so it goes as well and the
    // damage is all that is left.
    QFile::remove(profile + "-wal");
    QFile file(profile);
    ASSERT_TRUE(file.open(QFile::WriteOnly | QFile::Truncate));
    file.write(damage);
    file.close();

    device.Start();
    device.WaitForText("Saved game damaged");
    EXPECT_TRUE(device.Shows("The damaged copy is kept in the game's data folder."));
    device.Advance(500ms); // the alert fades in
    device.Screenshot("storage-damaged");
    QFile kept(profile + ".damaged");
    ASSERT_TRUE(kept.open(QFile::ReadOnly));
    // The kept copy must match byte for byte: all 5000 bytes of the damage.
    EXPECT_EQ(kept.readAll(), damage);
    device.Tap("alert/okSingleButton");
    device.WaitUntilGone("alert/okSingleButton");

    // Told once: the fresh profile is sound.
    device.Restart();
    device.Advance(1s);
    EXPECT_FALSE(device.Shows("Saved game damaged"));
}

TEST(Storage, AFriendThatCantBeReadCostsOnlyThemAndThePlayerIsToldOnce)
{
    TestDevice device;
    device.WaitFor("MenuScene");
    device.Quit();
    // The win count of 1.5 is not a whole number, which spoils the first friend; the second, with
    // 2, is sound and must survive.
    const QString friends =
        R"({"$type":"List<PlayerInfo>","$values":[{"$type":"PlayerInfo","userAuthId":"a","name":"Ana","numWin":1.5},)"
        R"({"$type":"PlayerInfo","userAuthId":"b","name":"Bo","numWin":2}]})";
    // A temporary, gone at the end of the statement, so the store is no longer held when the game
    // starts.
    SettingsStore(device.DataFolder() + "/settings.sqlite").SetString("friends", friends);

    device.Start();
    device.WaitForText("Saved game partly damaged");
    EXPECT_TRUE(device.Shows("Part of your saved progress could not be read"));
    device.Advance(500ms); // the alert fades in
    device.Screenshot("storage-part-damaged");
    device.Tap("alert/okSingleButton");
    device.WaitUntilGone("alert/okSingleButton");
    device.WithProfile([](PlayerInfoController& profile) {
        // An assertion, as the next line indexes the list. Inside a lambda it leaves only the
        // lambda, not the whole test.
        ASSERT_EQ(profile.GetFriends().size(), 1U);
        EXPECT_EQ(profile.GetFriends()[0].name, "Bo");
    });
    // The text is kept whole under another key, the unreadable friend included, so nothing is lost
    // by dropping them from the list.
    EXPECT_EQ(SettingsStore(device.DataFolder() + "/settings.sqlite").GetString("friends.damaged"), friends);

    device.Start();
    device.WaitFor("MenuScene");
    device.Advance(1s);
    EXPECT_FALSE(device.Shows("Saved game partly damaged"));
}

TEST(Storage, AMissingProfileIsSaidAndTheRestOfTheFolderIsKept)
{
    TestDevice device({.locale = "it_IT"});
    device.WaitFor("MenuScene");
    device.Quit();
    const QString folder = device.DataFolder();
    QFile::remove(folder + "/settings.sqlite");
    QFile::remove(folder + "/settings.sqlite-wal");
    // Taken after the removal, so it lists just the files that the next start must leave alone.
    const QMap<QString, QByteArray> before = Contents(folder);

    device.Start();
    device.WaitForText("Salvataggio non trovato");
    device.Advance(500ms); // the alert fades in
    device.Screenshot("storage-missing");
    const QMap<QString, QByteArray> after = Contents(folder);
    // Goes by the old names, so new files are allowed. A file that has vanished gives an empty
    // value, which equals neither a hash nor the unreadable mark.
    for (const QString& name : before.keys())
        EXPECT_EQ(after.value(name), before.value(name)) << name.toStdString();
}

TEST(Storage, AFullDiskKeepsTheProgressUntilThereIsRoomAgain)
{
    TestDevice device;
    ASSERT_EQ(Sound(device), "Sound\nOn");
    // The start's own writes are done by then: the sign-in secret, and the account that a server would have made.
    device.WaitUntil("the sign-in to give up",
                     [&] { return device.Log().join('\n').contains("Not signed in, until the next attempt"); });

    // As a full disk does, a file-size limit makes every write that would grow a file fail.
    const auto game = static_cast<pid_t>(device.ProcessId());
    rlimit room{};
    ASSERT_EQ(prlimit(game, RLIMIT_FSIZE, nullptr, &room), 0);
    // Only the soft limit drops to 0. The hard one stays, because an ordinary process may raise
    // its soft limit back up to it but could not raise a lowered hard limit.
    const rlimit full{.rlim_cur = 0, .rlim_max = room.rlim_max};
    ASSERT_EQ(prlimit(game, RLIMIT_FSIZE, &full, nullptr), 0);
    device.TapAtOnce("settingsPage/soundButton");
    device.WaitForText("Progress not saved");
    // Room returns before the alert is closed, so the limit lasts for little more than the one
    // failed save.
    ASSERT_EQ(prlimit(game, RLIMIT_FSIZE, &room, nullptr), 0);
    device.Advance(500ms); // the alert fades in
    device.Screenshot("storage-unsaved");
    device.Tap("alert/okSingleButton");
    // The tap still counts in the running game, although it could not be stored at the time.
    EXPECT_EQ(device.Text("settingsPage/soundButton"), "Sound\nOff");

    device.WaitUntil("saving to work again", [&] { return device.Log().join('\n').contains("works again"); });
    // Killed rather than quit, so no save on the way out can help: the switch must already be on
    // the disk.
    device.Kill();
    device.Start();
    EXPECT_EQ(Sound(device), "Sound\nOff");
}

/// Run as root, the game would write to a folder whatever its mode; a user namespace of its own takes that away.
QStringList AsAnOrdinaryUser(const QStringList& command)
{
    if (geteuid() != 0)
        return command;
    // In a new user namespace the process no longer has root's power over files outside it, so the
    // folder's mode applies.
    return QStringList{"unshare", "--user"} + command;
}

TEST(Storage, AReadOnlyDataFolderStopsTheStartWithAMessageAndChangesNothing)
{
    if (geteuid() == 0 && QStandardPaths::findExecutable("unshare").isEmpty())
        GTEST_SKIP() << "Run as root, and without unshare to give up that power";
    TestDevice device;
    device.WaitFor("MenuScene");
    device.Quit();
    const QString folder = device.DataFolder();
    const QMap<QString, QByteArray> before = Contents(folder);
    // Takes the write permission away but leaves reading and entering, so the game can see its
    // folder and not change it.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);

    QProcess game;
    // Replaces the whole environment, so the language comes from here and not from the machine
    // that runs the test. The offscreen platform needs no display.
    game.setEnvironment({"LANG=fr_FR.UTF-8", "LC_CTYPE=C.UTF-8", "QT_QPA_PLATFORM=offscreen"});
    game.setProcessChannelMode(QProcess::MergedChannels);
    const QStringList command = AsAnOrdinaryUser({GAME_PROGRAM, "--data-dir", folder});
    game.start(command.first(), command.mid(1));
    QString said;
    // Output may come in pieces, so it is gathered until the awaited words are there. The loop
    // also ends when the process does, or after 90 s without output.
    while (!said.contains("relance le jeu") && game.waitForReadyRead(90'000))
        said += QString::fromUtf8(game.readAll());
    // The window stays until the player has read it.
    EXPECT_FALSE(game.waitForFinished(500));
    game.kill();
    game.waitForFinished();
    // Gives the owner write access again, so that the folder can be cleared away after the test.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_THAT(said.toStdString(), HasSubstr("Le dossier où le jeu garde ta progression ne peut pas être utilisé."));
    // The output must hold an English text as well as the French one for the player.
    EXPECT_THAT(said.toStdString(), HasSubstr("can't be used"));
    EXPECT_EQ(Contents(folder), before);
}

} // namespace
