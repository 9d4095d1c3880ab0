#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

namespace Load {

/// The server beside this program, started on loopback on a free port and stopped when this goes.
class LocalServer {
public:
    /// On a fresh temporary data folder unless one is given. Throws a LoadError when it does not come up.
    explicit LocalServer(const std::optional<QString>& dataFolder = std::nullopt);
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;
    /// Stops it as an operator would, and says on standard error if it did not stop cleanly.
    ~LocalServer();

    QUrl Url() const;
    qint64 Pid() const { return process_.processId(); }
    bool IsRunning() const { return process_.state() == QProcess::Running; }
    /// The end of what it wrote, for a report of its failure.
    QString LogTail() const;

private:
    void WaitUntilListening();

    QTemporaryDir scratch_; ///< its log, and its data unless given
    int port_ = 0;
    QProcess process_;
};

/// The server's resident memory in MB, from the kernel's status of the process; none when it can't be read.
std::optional<double> ResidentMegabytes(qint64 pid);

} // namespace Load
