#pragma once

#include <QList>
#include <QString>

struct LocalizationItem {
    QString key;
    QString value;
};

/// What a language file holds.
struct LocalizationData {
    QList<LocalizationItem> items;

    /// Throws a std::runtime_error that says what is wrong, and where.
    static LocalizationData Parse(const QByteArray& json);
};
