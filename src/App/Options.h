#pragma once

#include <QStringList>

#include <stdexcept>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What the command line asks for.
struct Options {
    static const char* const kUsage;

    QString dataFolder;
    QString serverAddress{}; ///< empty: the shipped one
    bool wantsHelp = false;
    bool wantsVersion = false;

    /// Throws a UsageError that says what is wrong.
    static Options Parse(int argc, char** argv);
};
