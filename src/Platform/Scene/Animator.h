#pragma once

#include "Platform/Scene/SceneData.h"

#include <QObject>
#include <qqmlregistration.h>

/// Plays animation states by name, one at a time. The states are its AnimationState children in QML, where it is
/// called StateAnimator, since Qt Quick has an Animator of its own.
class Animator : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(StateAnimator)
    Q_CLASSINFO("DefaultProperty", "states")

public:
    using QObject::QObject;

    /// Plays the state from its start, in place of the one that is playing. An unknown name is a defect.
    Q_INVOKABLE void Play(const QString& name);

private:
    SCENE_LIST(QObject, states);
    QPointer<QObject> current_;
};
