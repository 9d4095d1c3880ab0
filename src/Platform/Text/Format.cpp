#include "Platform/Text/Format.h"

#include <QRegularExpression>

namespace {

/// The word joiner: it has no width and no look, so a text is shown right even if it is left in.
constexpr QChar kGuard(0x2060);

} // namespace

QString AsTyped(const QString& text)
{
    QString guarded;
    for (const QChar character : text) {
        guarded += character;
        if (character == u'<' || character == u'{' || character == u'}')
            guarded += kGuard;
    }
    return guarded;
}

QString WithoutGuards(QString text)
{
    return text.remove(kGuard);
}

QString FormatList(const QString& pattern, const QStringList& arguments)
{
    static const QRegularExpression kToken(R"(\{\{|\}\}|\{([0-9]{1,2})\})");

    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& token : kToken.globalMatch(pattern)) {
        result += QStringView(pattern).sliced(done, token.capturedStart() - done);
        done = token.capturedEnd();
        if (!token.hasCaptured(1))
            result += token.capturedView().front();
        else if (const int index = token.capturedView(1).toInt(); index < arguments.size())
            result += AsTyped(arguments[index]);
        else
            result += token.capturedView();
    }
    return result += QStringView(pattern).sliced(done);
}
