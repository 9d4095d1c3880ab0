#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

/// The SQLite file behind the settings store, holding QString, int and bool values. Each operation gives
/// an error that is valid only if it failed.
class SettingsFile {
public:
    explicit SettingsFile(const QString& path);
    ~SettingsFile();
    Q_DISABLE_COPY_MOVE(SettingsFile)

    /// Opens the file, making it if there is none, and reads all of it.
    QSqlError Open(QVariantHash& values);
    void Close() { database_.close(); }

    /// Writes all of the values or none.
    QSqlError Write(const QVariantHash& values);

    /// Whether the error lies in what the file holds, rather than in a full disk, its permissions or the like.
    static bool IsDamage(const QSqlError& error);

private:
    QSqlDatabase database_;
};
