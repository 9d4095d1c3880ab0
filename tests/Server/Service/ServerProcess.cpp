#include "ServerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

ServerProcess::ServerProcess(Setup setup) : setup_(std::move(setup)) {}

ServerProcess::~ServerProcess()
{
    if (process_ && process_->state() != QProcess::NotRunning)
        Kill();
    // A sanitizer's report is a fault of the server's, whatever the test saw of it.
    EXPECT_FALSE(output_.contains("Sanitizer")) << output_.toStdString();
}

namespace {

/// Qt is not built with the thread sanitizer, which therefore misses how a finished QThread's wait condition is done
/// with before it is freed: the server under test hears the same word on it as the test programs do.
QProcessEnvironment SanitizedEnvironment()
{
    static QTemporaryDir folder;
    static const QString suppressions = [] {
        const QString path = folder.filePath("thread-suppressions");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("race:QWaitCondition::~QWaitCondition\n");
        return path;
    }();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value("TSAN_OPTIONS");
    environment.insert("TSAN_OPTIONS", (options.isEmpty() ? "" : options + ' ') + "suppressions=" + suppressions);
    return environment;
}

} // namespace

QString ServerProcess::Program()
{
    return KREVELON_SERVER_PROGRAM;
}

QUrl ServerProcess::Url() const
{
    return {QString("ws://127.0.0.1:%1").arg(port_)};
}

void ServerProcess::Start()
{
    EXPECT_FALSE(output_.contains("Sanitizer")) << output_.toStdString();
    output_.clear();
    process_ = std::make_unique<QProcess>();
    process_->setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments{"--data-dir", folder_.path(), "--port", QString::number(port_), "--hash-memory", "8"};
    if (!setup_.postgresUrl.isEmpty())
        arguments << "--database" << setup_.postgresUrl;
    arguments << setup_.extraArguments;
    process_->setProcessEnvironment(SanitizedEnvironment());
    process_->start(Program(), arguments);
    ASSERT_TRUE(process_->waitForStarted(5000)) << "krevelon-server did not start";

    const QDeadlineTimer deadline(20000);
    while (!output_.contains("Listening on") && !deadline.hasExpired()) {
        if (process_->state() == QProcess::NotRunning)
            break;
        process_->waitForReadyRead(100);
        output_ += QString::fromUtf8(process_->readAll());
    }
    ASSERT_TRUE(output_.contains("Listening on")) << "krevelon-server did not listen:\n" << output_.toStdString();
    // The first start takes a free port, and a start after it the same one, as a restarted server would.
    const auto port = QRegularExpression("Listening on \\S+ port (\\d+)").match(output_);
    ASSERT_TRUE(port.hasMatch()) << output_.toStdString();
    port_ = static_cast<quint16>(port.captured(1).toUInt());
    QObject::connect(process_.get(), &QProcess::readyRead, process_.get(),
                     [this] { output_ += QString::fromUtf8(process_->readAll()); });
}

void ServerProcess::Kill()
{
    process_->kill();
    process_->waitForFinished(5000);
    output_ += QString::fromUtf8(process_->readAll());
}

void ServerProcess::Pause()
{
    ::kill(static_cast<pid_t>(process_->processId()), SIGSTOP);
}

void ServerProcess::Resume()
{
    ::kill(static_cast<pid_t>(process_->processId()), SIGCONT);
}

int ServerProcess::Terminate()
{
    process_->terminate();
    const QDeadlineTimer deadline(15000);
    while (process_->state() != QProcess::NotRunning && !deadline.hasExpired())
        process_->waitForFinished(50);
    output_ += QString::fromUtf8(process_->readAll());
    return process_->state() == QProcess::NotRunning && process_->exitStatus() == QProcess::NormalExit
               ? process_->exitCode()
               : -1;
}
