/*
 * Fits a fixed design size to the parent by choosing a scale and then a size of its own that
 * covers the parent at that scale. Parent resizes and the setters all end in Rescale.
 */
#include "Platform/Window/CanvasScaler.h"

#include <cmath>

CanvasScaler::CanvasScaler(QQuickItem* parent) : QQuickItem(parent)
{
    // Qt scales about the centre by default, which would move the canvas off the parent's corner.
    setTransformOrigin(TopLeft);
    connect(parent, &QQuickItem::widthChanged, this, &CanvasScaler::Rescale);
    connect(parent, &QQuickItem::heightChanged, this, &CanvasScaler::Rescale);
    Rescale();
}

void CanvasScaler::SetMatchMode(MatchMode mode)
{
    mode_ = mode;
    Rescale();
}

void CanvasScaler::SetMatch(qreal match)
{
    match_ = match;
    Rescale();
}

void CanvasScaler::SetScaleFactor(qreal factor)
{
    scaleFactor_ = factor;
    Rescale();
}

QRectF CanvasScaler::Column() const
{
    const qreal columnWidth = std::min(width(), kReferenceSize.width());
    return {(width() - columnWidth) / 2, 0, columnWidth, height()};
}

void CanvasScaler::Rescale()
{
    const QSizeF room = parentItem()->size();
    if (room.isEmpty())
        return;
    const qreal byWidth = room.width() / kReferenceSize.width();
    const qreal byHeight = room.height() / kReferenceSize.height();
    const qreal fitted =
        mode_ == MatchMode::Expand ? std::min(byWidth, byHeight) : std::lerp(byWidth, byHeight, match_);
    // With Expand and a factor of 1, a 540 by 1200 parent gives min(0.5, 0.625) = 0.5, hence a
    // canvas of 1080 by 2400 units.
    setScale(fitted * scaleFactor_);
    setSize(room / scale());
}
