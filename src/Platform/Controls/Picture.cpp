/*
 * Paints either a box or a drawing, depending on whether a source or an image is set; setting one
 * clears the other. Both ways read the painter's transform to find the real pixels, and snap to
 * them unless the item is turned. A drawing is then rendered at just that pixel size, so it needs
 * no stretching on the screen.
 */
#include "Platform/Controls/Picture.h"

#include "Platform/Controls/Art.h"
#include "Platform/Scene/Defect.h"

#include <QPainter>

#include <cmath>

namespace {

/// Room for a drawing that was moved onto whole pixels, in design units.
constexpr qreal kSnapMargin = 6;

} // namespace

void Picture::SetSource(const QString& source)
{
    if (source == source_)
        return;
    const auto size = source.isEmpty() ? QSizeF(0, 0) : Art::SizeOf(source);
    // An unknown name is still stored, with an empty size. The item then paints nothing, rather
    // than turning into a box.
    if (!size)
        Defect::Report(QString("Missing picture \"%1\"").arg(source));
    source_ = source;
    image_ = {};
    ownSize_ = size.value_or(QSizeF(0, 0));
    setImplicitSize(ownSize_.width(), ownSize_.height());
    Q_EMIT lookChanged();
}

void Picture::SetImage(const QImage& image)
{
    // Paint takes the image only because the source is gone. The implicit size stays as it was.
    source_.clear();
    image_ = image;
    ownSize_ = image.size();
    Q_EMIT lookChanged();
}

void Picture::SetFillAmount(qreal amount)
{
    fillAmount_ = std::clamp(amount, 0.0, 1.0);
    Q_EMIT lookChanged();
}

bool Picture::IsOpaque() const
{
    // Round corners, a partial fill or a translucent colour would let something behind show
    // through. The tint counts too, as it can lower the alpha.
    return IsBox() && radius_ == 0 && fillAmount_ == 1 && ShownColor().alpha() == 255;
}

QRectF Picture::PaintedRect() const
{
    return IsBox() ? boundingRect() : boundingRect() + QMarginsF(1, 1, 1, 1) * kSnapMargin;
}

void Picture::Paint(QPainter& painter) const
{
    if (size().isEmpty() || fillAmount_ == 0)
        return;
    if (IsBox())
        PaintBox(painter);
    else if (!ownSize_.isEmpty())
        PaintDrawing(painter);
}

void Picture::PaintBox(QPainter& painter) const
{
    const QTransform toPixels = painter.deviceTransform();
    const QRectF box = OnWholePixels(QRectF(0, 0, width() * fillAmount_, height()), toPixels);
    // Capped at half the shorter side, so a barely filled bar still has proper round ends.
    const qreal radius = std::min({radius_, box.width() / 2, box.height() / 2});
    // A stroke is centred on its path, so moving the path in by half the width keeps the outline
    // inside the box. The radius shrinks along with it: 10 with an outline of 4 gives a path of
    // radius 8 and an outer edge of 10.
    const qreal inset = OutlineWidth() / 2;
    const auto draw = [&](qreal by) {
        painter.drawRoundedRect(box.adjusted(by, by, -by, -by), radius - by, radius - by);
    };

    // Upright edges already lie on whole pixels and need no smoothing.
    painter.setRenderHint(QPainter::Antialiasing, radius > 0 || !IsUpright(toPixels));
    if (const QColor color = ShownColor(); color.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // Ending under a solid outline, the fill leaves no fringe around it.
        draw(OutlineColor().alpha() == 255 ? inset : 0);
    }
    if (OutlineWidth() > 0) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(OutlineColor(), OutlineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        draw(inset);
    }
}

void Picture::PaintDrawing(QPainter& painter) const
{
    const QTransform toPixels = painter.deviceTransform();
    QRectF place({}, ownSize_.scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(boundingRect().center());
    // The length of each transformed axis gives its scale even when the item is turned: after a
    // quarter turn m11 is 0 and m12 holds it.
    const QSize pixels(qRound(place.width() * std::hypot(toPixels.m11(), toPixels.m12())),
                       qRound(place.height() * std::hypot(toPixels.m21(), toPixels.m22())));
    const QColor color = ShownColor();
    if (pixels.isEmpty() || color.alpha() == 0)
        return;

    // With a whole corner and a whole size, each pixel of the image meets one on the screen, so
    // smoothing could only blur it.
    if (IsUpright(toPixels)) {
        const QRectF onScreen(toPixels.mapRect(place).topLeft().toPoint(), pixels);
        place = toPixels.inverted().mapRect(onScreen);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    }
    // This follows the snapping, so that the cut is measured on the final place. Intersecting
    // keeps the clip that the painter came with.
    if (fillAmount_ < 1)
        painter.setClipRect(QRectF(place.topLeft(), QSizeF(place.width() * fillAmount_, place.height())),
                            Qt::IntersectClip);
    // The alpha is applied here, so that a fade needs no new rendering for each step.
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(place, image_.isNull()
                                 ? Art::Render(source_, pixels, ownColors_ ? std::nullopt : std::optional(color.rgb()))
                                 : image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
