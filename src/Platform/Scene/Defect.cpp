#include "Platform/Scene/Defect.h"

#include "Foundation/Log.h"

namespace Defect {
namespace {

Event<QString>& Reported()
{
    // Never destroyed: Qt may warn while the program ends.
    static auto& event = *new Event<QString>;
    return event;
}

/// Warnings that only say what this machine lacks.
bool IsAboutTheMachine(const QString& message)
{
    return message.contains(u"PulseAudio") || message.contains(u"XDG_RUNTIME_DIR");
}

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || IsAboutTheMachine(message))
        Log::Debug(message.toStdString());
    else
        Report(message);
}

} // namespace

void Report(const QString& what)
{
    Log::Error(what.toStdString());
    Reported().Raise(what);
}

Subscription Listen(Event<QString>::Handler listener)
{
    return Reported().Subscribe(std::move(listener));
}

void CaptureQtMessages()
{
    qInstallMessageHandler(HandleQtMessage);
}

} // namespace Defect
