#pragma once

#include <QRectF>
#include <QString>

#include <ostream>

// Without these, a failed expectation shows such values as raw bytes.

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QRectF& rect, std::ostream* out)
{
    *out << rect.width() << " by " << rect.height() << " at " << rect.x() << ", " << rect.y();
}
