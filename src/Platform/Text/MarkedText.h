#pragma once

#include <QTextLayout>

/// A text with its marks worked out.
struct MarkedText {
    QString plain;
    QList<QTextLayout::FormatRange> formats;

    /// Knows <color=#RRGGBB> (the # may be left out), <s> and <b>, which nest and close with </color>, </s> and
    /// </b>. Everything else is text, so no text can make a label load anything.
    static MarkedText Parse(const QString& marked);
};
