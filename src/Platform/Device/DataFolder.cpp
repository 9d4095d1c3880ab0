/*
 * Claims one folder for the running process and gives it a lasting identifier. The constructor
 * makes the folder, checks that it can be written to, then locks it through a descriptor that
 * stays open until the destructor closes it. DeviceIdentifier returns the stored identifier, or
 * makes and stores a new one.
 */
#include "Platform/Device/DataFolder.h"

#include "Platform/Device/DeviceError.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/Random.h"

#include <QRegularExpression>
#include <QStandardPaths>

#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

QString DataFolder::StandardPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/krevelon";
}

DataFolder::DataFolder(const QString& path) : folder_(QDir(path).absolutePath())
{
    const auto unusable = [this](const QString& why) {
        return DeviceError(QString("The data folder %1 can't be used: %2.").arg(folder_.path(), why),
                           "storage_unusableMessage");
    };
    std::error_code error;
    std::filesystem::create_directories(folder_.filesystemPath(), error);
    if (error)
        throw unusable(QString::fromStdString(error.message()));
    const QByteArray name = QFile::encodeName(folder_.path());
    // A folder can be opened only for reading, so whether it can be written to is tested apart.
    // O_CLOEXEC keeps a program started from the game from inheriting the descriptor, and the lock
    // with it.
    if (access(name.constData(), W_OK) != 0 || (lock_ = open(name.constData(), O_RDONLY | O_CLOEXEC)) < 0)
        throw unusable(qt_error_string());

    // The kernel drops this lock with the process, so a killed game never leaves a stale one.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run when the constructor throws, so the descriptor is closed
        // here.
        close(lock_);
        throw DeviceError(QString("The data folder %1 is in use by another copy of Krevelon. "
                                  "For a second player, give this one its own with --data-dir.")
                              .arg(folder_.path()),
                          "storage_inUseMessage");
    }
}

DataFolder::~DataFolder()
{
    close(lock_);
}

QString DataFolder::DeviceIdentifier() const
{
    const QString path = PathOf("device-id");
    if (QFile file(path); file.exists()) {
        // A file that won't open gives empty text, which fails the check below just as damaged
        // content does.
        QString stored = file.open(QFile::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed() : QString();
        if (stored.contains(QRegularExpression("^[0-9a-f]{32}$")))
            return stored;
        Files::MoveAside(path, "it holds no identifier");
    }
    // Sixteen bytes make the 32 hex digits that the check above wants. The newline added below is
    // trimmed off on reading.
    const QByteArray made = Random::SecureBytes(16).toHex();
    if (!Files::WritePrivately(path, made + '\n'))
        throw DeviceError(QString("The data folder %1 can't be written to.").arg(folder_.path()),
                          "storage_unusableMessage");
    return made;
}
