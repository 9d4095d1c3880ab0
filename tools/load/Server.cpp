/*
 * Runs a krevelon-server as a child process for as long as a LocalServer object lives. The
 * constructor picks a port, starts the program with its output in a log file, and returns only
 * once the port accepts a connection. The destructor asks the process to end and kills it if it
 * takes too long. ResidentMegabytes stands apart and works for any process id, so it also serves a
 * server that was started elsewhere.
 */
#include "load/Server.h"

#include "load/Failure.h"
#include "load/Tally.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace Load {
namespace {

// The message in WaitUntilListening spells out these 20 s and has to change with them.
constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr int kStopLimitMs = 20'000;
// A small hash makes ten thousand sign-ups quick.
constexpr auto kHashMemoryKib = "8";
// Should this program die, its server does not outlive it for long.
constexpr auto kIdleExitSeconds = "300";

int FreePort()
{
    // Port 0 lets the system choose. The probe closes on return, which leaves the port for the
    // server to bind.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        throw LoadError("no free port on loopback: " + probe.errorString().toStdString());
    return probe.serverPort();
}

bool Accepts(int port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    return socket.waitForConnected(200);
}

} // namespace

LocalServer::LocalServer(const std::optional<QString>& dataFolder) : port_(FreePort())
{
    const QString program = QCoreApplication::applicationDirPath() + "/krevelon-server";
    if (!QFile::exists(program))
        throw LoadError("no server at " + program.toStdString() + ": build krevelon-server first");
    if (!scratch_.isValid())
        throw LoadError("no temporary folder: " + scratch_.errorString().toStdString());

    // Both channels go to one file, so LogTail also shows what the server wrote to standard error.
    // This has to be set before the start.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(scratch_.filePath("server.log"));
    process_.start(program,
                   {"--data-dir", dataFolder.value_or(scratch_.filePath("data")), "--port", QString::number(port_),
                    "--hash-memory", kHashMemoryKib, "--exit-when-idle", kIdleExitSeconds,
                    // Every player of the load comes from loopback.
                    "--connections-per-address", "1000000"});
    if (!process_.waitForStarted())
        throw LoadError("the server did not start: " + process_.errorString().toStdString());
    // If this throws, the destructor below does not run, as the object was never complete;
    // QProcess's own destructor then kills the child.
    WaitUntilListening();
}

LocalServer::~LocalServer()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(kStopLimitMs)) {
        std::fprintf(stderr, "the server did not stop within %d s of SIGTERM\n", kStopLimitMs / 1000);
        process_.kill();
        // Waits once more after the kill, so that process_ is not destroyed with its child still
        // running.
        process_.waitForFinished();
    } else if (process_.exitStatus() != QProcess::NormalExit || process_.exitCode() != 0) {
        std::fprintf(stderr, "the server stopped badly (status %d):\n%s\n", process_.exitCode(), qPrintable(LogTail()));
    }
}

QUrl LocalServer::Url() const
{
    return {QString("ws://127.0.0.1:%1").arg(port_)};
}

QString LocalServer::LogTail() const
{
    QFile log(scratch_.filePath("server.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = log.size();
    // Keeps the last 2000 bytes; a log of 500 would give -1500, so the start is held at 0 and the
    // whole log is read.
    log.seek(std::max<qint64>(0, size - 2000));
    return QString::fromUtf8(log.readAll());
}

void LocalServer::WaitUntilListening()
{
    const Clock::time_point deadline = Clock::now() + kStartLimit;
    while (!Accepts(port_)) {
        // Serves as the pause between two tries and also notices a server that exits early, so its
        // log is reported without waiting out the limit.
        if (process_.waitForFinished(50))
            throw LoadError("the server stopped as it started:\n" + LogTail().toStdString());
        if (Clock::now() > deadline)
            throw LoadError("the server did not listen within 20 s:\n" + LogTail().toStdString());
    }
}

std::optional<double> ResidentMegabytes(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A line such as 'VmRSS: 204800 kB' gives 204800 / 1024 = 200. The loop ends on an empty read
    // and not by the file's size, which is 0 for files under /proc; a blank line would still hold
    // its newline.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return std::nullopt;
}

} // namespace Load
