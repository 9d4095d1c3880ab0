#pragma once

#include <QString>

#include <stdexcept>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// What the server's command line asks for, checked.
struct ServerOptions {
    static const char* const kUsage;

    QString dataFolder;
    quint16 port = 0;
    QString listenAddress = "127.0.0.1";
    QString certificateFile;
    QString keyFile;
    bool allowPlain = false;
    QString postgresUrl;
    QString settingsFile;
    int hashMemoryKib = 64 * 1024;
    int exitWhenIdleSeconds = 0; ///< 0: never
    int connectionsPerAddress = 64;
    bool wantsHelp = false;

    /// Throws a UsageError that says what is wrong.
    static ServerOptions Parse(int argc, char** argv);
};
