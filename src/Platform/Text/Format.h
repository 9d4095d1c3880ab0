#pragma once

#include <QStringList>

#include <concepts>

/// Makes outside text inert: whatever it is joined to, and however often that is formatted, its braces and angle
/// brackets stay mere characters. It does so with an invisible guard after each.
QString AsTyped(const QString& text);

/// Removes those guards, for a text that leaves the game. Labels and the share sheet do it by themselves.
QString WithoutGuards(QString text);

QString FormatList(const QString& pattern, const QStringList& arguments);

inline QString FormatArgument(const QString& text)
{
    return text;
}

inline QString FormatArgument(std::integral auto number)
{
    return QString::number(number);
}

/// Fills "{0}", "{1}", ... with texts or whole numbers, each AsTyped. "{{" and "}}" give one brace; any other brace,
/// and a placeholder without an argument, stays as it is.
template <typename... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatList(pattern, {FormatArgument(arguments)...});
}
