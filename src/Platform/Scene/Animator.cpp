#include "Platform/Scene/Animator.h"

#include "Platform/Scene/Defect.h"

#include <algorithm>

void Animator::Play(const QString& name)
{
    const auto state = std::ranges::find(states, name, [](QObject* each) { return each->property("name").toString(); });
    if (state == states.end()) {
        Defect::Report(QString("Unknown animation state \"%1\"").arg(name));
        return;
    }
    // Qt Quick's animation classes are private, so they are reached by name.
    if (current_)
        QMetaObject::invokeMethod(current_, "stop");
    current_ = *state;
    QMetaObject::invokeMethod(current_, "start");
}
