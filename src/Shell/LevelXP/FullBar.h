#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"

/// A bar that fills from the left.
class FullBar : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void Setup(const QColor& bkgColor, const QColor& barColor);

    void FillFull() { SetValue(totalValue); }
    void SetValue(qreal value) { AnimToValue(value, 0s); }
    void AnimToValue(qreal value, Seconds duration);
    void Fade(qreal bkgAlpha, qreal barAlpha, Seconds duration);

    /// The value of a full bar. While it is 0, any value fills the bar.
    qreal totalValue = 0;

private:
    SCENE_REF(Picture, bkgImage);
    SCENE_REF(Picture, barImage);
};
