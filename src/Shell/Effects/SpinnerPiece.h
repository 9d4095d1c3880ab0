#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// The sign of waiting: a chess piece that turns somersaults for as long as it is active.
class SpinnerPiece : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& color, const QColor& outlineColor);
    /// Leaves the outline as it is.
    void SetColor(const QColor& color) { image->SetColor(color); }
    void RandomPiece();

private:
    SCENE_REF(Picture, image);
    SCENE_REF(Picture, outlineImage);
};
