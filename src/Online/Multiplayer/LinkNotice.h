#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// Tells the player that the game has lost its server, from the frame the link goes to the frame it is back, so that
/// no one confirms a move into a link that isn't there without knowing.
class LinkNotice : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    SCENE_REF(Picture, surface);
    SCENE_REF(Label, label);

private:
    void OnStart() override;
    void OnFrame() override;
};
