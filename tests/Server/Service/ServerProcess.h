#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

/// A krevelon-server of the test's own, on a free port of loopback that it keeps across restarts, in a folder that goes
/// with it.
class ServerProcess {
public:
    struct Setup {
        QString postgresUrl; ///< empty: SQLite in its folder
        QStringList extraArguments;
    };

    explicit ServerProcess(Setup setup = {});
    ~ServerProcess();

    /// Starts it and waits until it listens. Fails the test when it does not.
    void Start();
    /// SIGKILL: nothing is finished.
    void Kill();
    /// SIGSTOP, and SIGCONT: the links stay open and nothing is answered meanwhile.
    void Pause();
    void Resume();
    /// SIGTERM, and waits; its exit status.
    int Terminate();

    QUrl Url() const;
    quint16 Port() const { return port_; }
    QString DataFolder() const { return folder_.path(); }
    QString Output() const { return output_; }

    static QString Program();

private:
    Setup setup_;
    QTemporaryDir folder_;
    quint16 port_ = 0;
    std::unique_ptr<QProcess> process_;
    QString output_;
};
