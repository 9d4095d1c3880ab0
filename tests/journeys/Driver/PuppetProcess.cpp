/*
 * Starts the app as a child process and talks to it over its standard input and output, one JSON
 * line per command and one per answer. A command waits for its answer before the next can go out,
 * so the two stay in step.
 */
#include "journeys/Driver/PuppetProcess.h"

#include <QJsonDocument>

#include <stdexcept>

namespace {

/// Only a hang takes this long, even on a loaded machine under a sanitizer.
constexpr int kPatienceMs = 90'000;

} // namespace

PuppetProcess::PuppetProcess(const QStringList& arguments, const QString& locale, const QString& timeZone)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL or LANGUAGE from the machine would win over the LANG set below, so they go first.
    // keys() returns a copy, which makes removal inside the loop valid.
    for (const QString& name : environment.keys())
        if (name.startsWith("QT_") || name.startsWith("LC_") || name == "LANGUAGE" || name == "DISPLAY")
            environment.remove(name);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("LANG", locale + ".UTF-8");
    // The machine need not have the locale installed: Qt brings its own data.
    environment.insert("LC_CTYPE", "C.UTF-8");
    environment.insert("TZ", timeZone);

    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(PUPPET_PROGRAM, arguments);
    if (!process_.waitForStarted(kPatienceMs))
        throw std::runtime_error("The app did not start: " + process_.errorString().toStdString());
}

std::optional<QJsonObject> PuppetProcess::Ask(const QJsonObject& command)
{
    // Compact JSON has no line breaks, as those inside strings are escaped, so the added one marks
    // the end of the command.
    const QByteArray line = QJsonDocument(command).toJson(QJsonDocument::Compact);
    process_.write(line + '\n');
    while (!process_.canReadLine()) {
        if (process_.waitForReadyRead(kPatienceMs))
            continue;
        // A time-out means that the app still runs but says nothing; otherwise it has ended.
        if (process_.error() == QProcess::Timedout)
            throw std::runtime_error("The app hangs on " + line.toStdString());
        return std::nullopt;
    }
    return QJsonDocument::fromJson(process_.readLine()).object();
}

bool PuppetProcess::Finish()
{
    process_.closeWriteChannel();
    // The return value is not used, because it is false as well when the app had already ended;
    // the state below tells the two apart.
    process_.waitForFinished(kPatienceMs);
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

void PuppetProcess::Kill()
{
    process_.kill();
    process_.waitForFinished(kPatienceMs);
}
