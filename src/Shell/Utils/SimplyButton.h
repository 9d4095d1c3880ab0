#pragma once

#include "Platform/Controls/Label.h"
#include "Shell/Utils/Button.h"

/// An icon or a text, with or without a fill, that keeps its colours under the finger.
class SimplyButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void SetupColors(const QColor& bkgColor, const QColor& contentColor);
    /// Paints the icon, or the text of a button without one.
    Q_INVOKABLE void SetupColors(const QColor& contentColor);

    SCENE_REF(Label, textLabel);
    SCENE_OPTIONAL_REF(Picture, iconImage);
};
