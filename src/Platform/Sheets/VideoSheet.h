#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Sheets/Sheet.h"

/// Stands in for a rewarded video: five seconds of our own animation, with a countdown.
class VideoSheet : public Sheet {
    Q_OBJECT
    QML_ELEMENT
    /// From 0 to 1.
    Q_PROPERTY(qreal progress MEMBER progress_ NOTIFY progressChanged)

public:
    /// Calls `closed` once, with whether it was watched to the end.
    static void Show(std::function<void(bool)> closed);

Q_SIGNALS:
    void progressChanged();

private:
    void OnStart() override { StartRoutine(Play()); }
    void OnClose() override { closed_(progress_ >= 1); }
    Routine Play();
    void SetProgress(qreal progress);

    SCENE_REF(Label, countdownLabel);
    SCENE_REF(Label, hintLabel);
    qreal progress_ = 0;
    std::function<void(bool)> closed_;
};
