#pragma once

#include "Platform/Scene/SceneData.h"

#include <QObject>
#include <QUrl>
#include <qqmlregistration.h>

/// Plays one clip at a time. A clip is named by its WAV file in assets/sounds/, without the ending.
class SoundSource : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    /// Plays the clip that the scene gave it.
    Q_INVOKABLE void Play() { Play(clip); }
    /// Replaces whatever it was playing. A missing clip is a defect.
    void Play(const QString& name);

    /// While it is off it is silent.
    void SetEnabled(bool enabled);

private:
    void Stop();

    SCENE_VALUE(QString, clip);
    bool isEnabled_ = true;
    QUrl playing_;
};
