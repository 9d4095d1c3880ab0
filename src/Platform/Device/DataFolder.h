#pragma once

#include <QDir>

/// The folder that makes a device: all that it stores, held by one running copy of the game at a time.
class DataFolder {
public:
    /// The user's standard folder for the game's data.
    static QString StandardPath();

    /// Makes the folder if need be. Throws a DeviceError when it can't be used, or is in use.
    explicit DataFolder(const QString& path);
    ~DataFolder();
    Q_DISABLE_COPY_MOVE(DataFolder)

    QString PathOf(const QString& name) const { return folder_.absoluteFilePath(name); }

    /// Random, and made the first time that it is asked for in this folder.
    QString DeviceIdentifier() const;

private:
    QDir folder_;
    int lock_ = -1;
};
