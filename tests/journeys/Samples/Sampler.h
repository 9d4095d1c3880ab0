#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/TextField.h"
#include "Platform/Scene/Animator.h"
#include "Platform/Scene/Component.h"

#include <thread>

/// Uses the platform as a screen would, and writes what came of it in a label.
class Sampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Report(const QString& line);
    Q_INVOKABLE void SelectCount();
    Q_INVOKABLE void SelectDescribe();
    Q_INVOKABLE void SelectLock();
    Q_INVOKABLE void SelectWork();
    Q_INVOKABLE void SelectShare(bool withPicture);
    Q_INVOKABLE void SelectVideo();
    Q_INVOKABLE void SelectSupport();

private:
    void OnEnable() override;

    SCENE_REF(Label, reportLabel);
    SCENE_REF(TextField, field);
    std::jthread worker_;
};
