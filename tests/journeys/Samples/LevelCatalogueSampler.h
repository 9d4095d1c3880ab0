#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"

/// Shows the levels that the database holds, one a line: position, count to beat and author.
class LevelCatalogueSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

private:
    void OnStart() override;

    SCENE_REF(Label, report);
};
