#include "Platform/Controls/Graphic.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <cmath>
#include <optional>

/// Lends the software renderer's painter to the item. That renderer runs on the main thread.
class Graphic::Node : public QSGRenderNode {
public:
    explicit Node(const Graphic& graphic) : graphic_(&graphic) {}

    void Refresh()
    {
        rect_ = graphic_->PaintedRect();
        isOpaque_ = graphic_->IsOpaque();
        cache_ = {};
        markDirty(DirtyMaterial);
    }

    // Asked again whenever the item or one that holds it has moved.
    QRectF rect() const override
    {
        const std::optional<QRectF> covered = Covered();
        return covered ? *covered : rect_;
    }

    RenderingFlags flags() const override
    {
        return Covered() ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
    }

    void render(const RenderState* state) override
    {
        if (!graphic_ || state->clipRegion()->isEmpty())
            return;
        QQuickWindow* window = graphic_->window();
        auto& painter = *static_cast<QPainter*>(
            window->rendererInterface()->getResource(window, QSGRendererInterface::PainterResource));
        // The clip is in the window's coordinates, so it comes before the transform.
        painter.setClipRegion(*state->clipRegion());
        painter.setTransform(matrix()->toTransform());
        painter.setOpacity(inheritedOpacity());
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        if (graphic_->isCached_)
            PaintFromCache(painter);
        else
            graphic_->Paint(painter);
    }

private:
    /// For an opaque box: the pixels that it paints, and a hair more. The renderer counts only the pixels wholly within
    /// this rectangle as covered; on a pixel that an edge crosses, it may repaint what lies beneath and not the box,
    /// which then shows a sliver of something else there.
    std::optional<QRectF> Covered() const
    {
        // A cached picture is stretched, and its edges are soft.
        if (!isOpaque_ || !graphic_ || graphic_->isCached_ || !graphic_->window())
            return std::nullopt;
        bool isMappable = false;
        const QTransform toWindow = graphic_->itemTransform(nullptr, &isMappable);
        const qreal pixelRatio = graphic_->window()->effectiveDevicePixelRatio();
        if (!isMappable || !IsUpright(toWindow))
            return std::nullopt;
        const QRectF inWindow =
            toWindow.mapRect(OnWholePixels(rect_, toWindow * QTransform::fromScale(pixelRatio, pixelRatio)));
        // On a dense screen the box may end between two of the renderer's pixels, which it then can't claim.
        if (!IsWhole(inWindow.left()) || !IsWhole(inWindow.top()) || !IsWhole(inWindow.right()) ||
            !IsWhole(inWindow.bottom()))
            return std::nullopt;
        // The hair outlasts the renderer's rounding, which works in single precision.
        constexpr qreal kHair = 1.0 / 64;
        return toWindow.inverted().mapRect(inWindow.adjusted(-kHair, -kHair, kHair, kHair));
    }

    static bool IsWhole(qreal pixel) { return std::abs(pixel - std::round(pixel)) < 1e-6; }

    void PaintFromCache(QPainter& painter)
    {
        const qreal pixelsPerUnit = std::sqrt(std::abs(painter.deviceTransform().determinant()));
        if (pixelsPerUnit == 0 || rect_.isEmpty())
            return;
        // By doubling, something that grows is painted anew only once or twice on its way.
        if (cache_.width() < rect_.width() * pixelsPerUnit)
            FillCache(std::exp2(std::ceil(std::log2(pixelsPerUnit))));
        painter.drawImage(rect_, cache_);
    }

    void FillCache(qreal pixelsPerUnit)
    {
        const QSizeF pixels = rect_.size() * pixelsPerUnit;
        cache_ = QImage(qCeil(pixels.width()), qCeil(pixels.height()), QImage::Format_ARGB32_Premultiplied);
        cache_.fill(Qt::transparent);
        QPainter painter(&cache_);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(cache_.width() / rect_.width(), cache_.height() / rect_.height());
        painter.translate(-rect_.topLeft());
        graphic_->Paint(painter);
    }

    QPointer<const Graphic> graphic_;
    QRectF rect_;
    bool isOpaque_ = false;
    QImage cache_;
};

Graphic::Graphic(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &Graphic::lookChanged, this, &Graphic::update);
}

void Graphic::SetColor(const QColor& color)
{
    if (color == std::exchange(color_, color))
        return;
    update();
    Q_EMIT colorChanged();
}

void Graphic::SetAlpha(qreal alpha)
{
    QColor color = color_;
    color.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    SetColor(color);
}

void Graphic::SetOutlineColor(const QColor& color)
{
    if (color != std::exchange(outlineColor_, color))
        Q_EMIT lookChanged();
}

QColor Graphic::ShownColor() const
{
    return QColor::fromRgbF(color_.redF() * tint_.redF(), color_.greenF() * tint_.greenF(),
                            color_.blueF() * tint_.blueF(), color_.alphaF() * tint_.alphaF());
}

QSGNode* Graphic::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    auto* painting = node ? static_cast<Node*>(node) : new Node(*this);
    painting->Refresh();
    return painting;
}

bool Graphic::IsUpright(const QTransform& transform)
{
    return transform.type() <= QTransform::TxScale;
}

QRectF Graphic::OnWholePixels(const QRectF& rect, const QTransform& toPixels)
{
    if (!IsUpright(toPixels))
        return rect;
    // An edge halfway between two pixels goes to the first, also when single precision has put it a hair past halfway:
    // the renderer and the painter must agree on it.
    const auto nearest = [](qreal at) { return std::floor(at + 0.5 - 1.0 / 256); };
    const QRectF pixels = toPixels.mapRect(rect);
    return toPixels.inverted().mapRect(QRectF(QPointF(nearest(pixels.left()), nearest(pixels.top())),
                                              QPointF(nearest(pixels.right()), nearest(pixels.bottom()))));
}

void Graphic::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}
