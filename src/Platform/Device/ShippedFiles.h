#pragma once

#include <QFile>

#include <optional>

/// The files of assets/, which are built into the program, by their path from there.
namespace ShippedFiles {

inline QString Location(const QString& path)
{
    return ":/assets/" + path;
}

inline std::optional<QByteArray> Read(const QString& path)
{
    QFile file(Location(path));
    return file.open(QFile::ReadOnly) ? std::optional(file.readAll()) : std::nullopt;
}

} // namespace ShippedFiles
