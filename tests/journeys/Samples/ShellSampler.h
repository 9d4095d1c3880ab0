#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"

/// Calls the game controller's shortcuts as the screens do, and reports what came back.
class ShellSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void Select(const QString& what);

private:
    void OnEnable() override;
    void Report(const QString& what);

    SCENE_REF(Label, report);
    QStringList reported_;
    int count_ = 0;
};
