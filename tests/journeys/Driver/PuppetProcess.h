#pragma once

#include <QJsonObject>
#include <QProcess>

#include <optional>

/// One run of the app under test, as a process that answers commands.
class PuppetProcess {
public:
    PuppetProcess(const QStringList& arguments, const QString& locale, const QString& timeZone);
    ~PuppetProcess() { Kill(); }

    /// None if the app has ended. Throws if it hangs.
    std::optional<QJsonObject> Ask(const QJsonObject& command);

    /// Lets the app end as when its window is closed, and says whether it did so without a fault.
    bool Finish();
    void Kill();
    qint64 Id() const { return process_.processId(); }

private:
    QProcess process_;
};
