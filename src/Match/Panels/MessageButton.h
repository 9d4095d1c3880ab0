#pragma once

#include "Shell/Utils/Button.h"

/// A round button with a tail that shows an emoji message, or the icon for none.
class MessageButton : public Button {
    Q_OBJECT
    QML_ELEMENT

public:
    using Button::Button;

    Q_INVOKABLE void Setup(const QColor& color, const QColor& emptyColor);
    /// An empty source shows the icon for no message.
    void SetupMessage(const QString& image);
    void Show() { SetImagesAlpha(1); }
    void Hide() { SetImagesAlpha(0); }

    QString Message() const { return msgImage->Source(); }

private:
    void SetImagesAlpha(qreal alpha);

    SCENE_REF(Picture, circleImage);
    SCENE_REF(Picture, arrowImage);
    SCENE_REF(Picture, msgEmptyImage);
    SCENE_REF(Picture, msgImage);
};
