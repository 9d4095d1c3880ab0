#pragma once

#include "Shell/Base/SceneType.h"

#include <QStringList>

#include <optional>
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
    /// A scene that no menu entry opens, to open over the menu.
    std::optional<SceneType> scene{};
    bool wantsHelp = false;
    bool wantsVersion = false;

    /// Throws a UsageError that says what is wrong.
    static Options Parse(int argc, char** argv);
};
