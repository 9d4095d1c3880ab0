#pragma once

#include <QStringList>

/// The care that every file of the data folder gets.
namespace Files {

/// Replaces the file as a whole or not at all, readable by its owner alone. A failure is logged.
bool WritePrivately(const QString& path, const QByteArray& content);

/// Renames a damaged file to a name that is still free, and logs it with the reason. Companions, named by their
/// suffixes, go along. Throws a DeviceError if it can't be moved.
void MoveAside(const QString& path, const QString& reason, const QStringList& companions = {});

} // namespace Files
