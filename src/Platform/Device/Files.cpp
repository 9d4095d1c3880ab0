/*
 * Writes files as a whole and renames damaged ones out of the way, so that their old content is
 * kept.
 */
#include "Platform/Device/Files.h"

#include "Foundation/Log.h"
#include "Platform/Device/DeviceError.h"

#include <QDir>
#include <QSaveFile>

namespace Files {

bool WritePrivately(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    // The permissions are set before any content goes in. The chain stops at the first failure,
    // and without the commit the file at this path stays as it was.
    const bool isWritten = file.open(QFile::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
                           file.write(content) == content.size() && file.flush() && file.commit();
    if (!isWritten)
        Log::Error(QString("Can't write %1: %2").arg(path, file.errorString()).toStdString());
    return isWritten;
}

void MoveAside(const QString& path, const QString& reason, const QStringList& companions)
{
    QString aside = path + ".damaged";
    // With x.damaged taken, x.damaged-2 is tried, then x.damaged-3, so earlier damaged files are
    // kept.
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + ".damaged-" + QString::number(number);

    if (!QDir().rename(path, aside))
        throw DeviceError(QString("%1 can't be opened (%2), nor moved aside.").arg(path, reason),
                          "storage_unusableMessage");
    // A companion may not exist, so a failed rename is passed over here.
    for (const QString& suffix : companions)
        QDir().rename(path + suffix, aside + suffix);
    Log::Warning(QString("%1 can't be opened (%2). It was moved aside to %3.").arg(path, reason, aside).toStdString());
}

} // namespace Files
