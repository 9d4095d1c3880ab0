#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"

/// Submits levels as the board editor does, and reports each answer and how many levels the database then holds.
class LevelUploadSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// A level of that many moves, of a position of its own or of the first shipped level.
    Q_INVOKABLE void SelectUpload(int bestMoves, bool isShipped);

private:
    void Count();

    SCENE_REF(Label, report);
    QStringList reported_;
    int uploads_ = 0;
};
