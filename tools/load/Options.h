#pragma once

#include <QStringList>
#include <QUrl>

#include <optional>
#include <stdexcept>

namespace Load {

class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// What the command line asks for.
struct Options {
    static const char* const kUsage;

    int players = 2000;
    int seconds = 10;
    int rate = 0;    ///< moves a second over all pairs; 0 is flat out
    int threads = 0; ///< 0 chooses by the number of players
    std::optional<QUrl> server;
    std::optional<qint64> serverPid;
    bool queries = false;
    bool wantsHelp = false;

    /// The arguments after the program's name. Throws a UsageError that says what is wrong.
    static Options Parse(const QStringList& arguments);
    int Threads() const;
};

} // namespace Load
