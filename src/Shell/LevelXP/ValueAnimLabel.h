#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"

/// Makes a label count from one number to another.
class ValueAnimLabel : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The number stands for "{0}" in `format`. It replaces a count that is still running.
    void AnimTo(int orgValue, int finalValue, const QString& format, Seconds duration);

private:
    Routine Count(int orgValue, int finalValue, QString format, Seconds duration);

    SCENE_REF(Label, valueLabel);
    RoutineHandle count_;
};
