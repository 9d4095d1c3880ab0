#include "Match/Panels/MessageButton.h"

void MessageButton::Setup(const QColor& color, const QColor& emptyColor)
{
    circleImage->SetColor(color);
    arrowImage->SetColor(color);
    msgEmptyImage->SetColor(emptyColor);
}

void MessageButton::SetupMessage(const QString& image)
{
    // The picture that has nothing to show is taken out of sight rather than given a blank drawing.
    msgImage->SetSource(image);
    msgImage->setVisible(!image.isEmpty());
    msgEmptyImage->setVisible(image.isEmpty());
}

void MessageButton::SetImagesAlpha(qreal alpha)
{
    for (Picture* picture : {circleImage.get(), arrowImage.get(), msgEmptyImage.get(), msgImage.get()})
        picture->SetAlpha(alpha);
}
