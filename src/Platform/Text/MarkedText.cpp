/*
 * Splits a marked text at its tags, joins the pieces between them into plain text, and records a
 * format range for each piece that has a mark open. The open marks are carried from tag to tag.
 * Ranges count in the plain text, so guards are removed from a piece before it is measured.
 */
#include "Platform/Text/MarkedText.h"

#include "Platform/Text/Format.h"

#include <QRegularExpression>

namespace {

/// The marks that are open at some point of a text.
struct OpenMarks {
    QList<QColor> colors;
    int strikes = 0;
    int bolds = 0;

    void Apply(const QRegularExpressionMatch& mark)
    {
        const QStringView tag = mark.capturedView();
        if (mark.hasCaptured(1)) {
            colors.append(QColor('#' + mark.captured(1)));
        } else if (tag == u"</color>") {
            // A closing tag with nothing open changes nothing, here and in the depths below.
            colors.resize(std::max<qsizetype>(0, colors.size() - 1));
        } else {
            // Depths are counted, so in "<b><b>x</b>y" the y is still bold.
            int& depth = tag.endsWith(u"s>") ? strikes : bolds;
            depth = std::max(0, depth + (tag.startsWith(u"</") ? -1 : 1));
        }
    }

    QTextCharFormat AsFormat() const
    {
        QTextCharFormat format;
        // Only the innermost colour shows; closing it brings back the one around it.
        if (!colors.isEmpty())
            format.setForeground(colors.last());
        if (strikes > 0)
            format.setFontStrikeOut(true);
        if (bolds > 0)
            format.setFontWeight(QFont::Bold);
        return format;
    }
};

} // namespace

MarkedText MarkedText::Parse(const QString& marked)
{
    static const QRegularExpression kMark("<color=#?([0-9A-Fa-f]{6})>|</color>|</?[sb]>");

    MarkedText text;
    OpenMarks open;
    const auto append = [&](const QString& piece) {
        const QString shown = WithoutGuards(piece);
        if (const QTextCharFormat format = open.AsFormat(); !shown.isEmpty() && !format.isEmpty())
            text.formats.append({static_cast<int>(text.plain.size()), static_cast<int>(shown.size()), format});
        text.plain += shown;
    };

    qsizetype done = 0;
    for (const QRegularExpressionMatch& mark : kMark.globalMatch(marked)) {
        // The piece before a mark must be added first, while the marks that apply to it are still
        // in force. "a<b>b</b>" gives "ab" with one bold range, starting at 1 and 1 long.
        append(marked.sliced(done, mark.capturedStart() - done));
        open.Apply(mark);
        done = mark.capturedEnd();
    }
    append(marked.sliced(done));
    return text;
}
