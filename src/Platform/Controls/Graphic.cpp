#include "Platform/Controls/Graphic.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>

#include <cmath>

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

    QRectF rect() const override { return rect_; }

    RenderingFlags flags() const override
    {
        return isOpaque_ ? BoundedRectRendering | OpaqueRendering : RenderingFlags(BoundedRectRendering);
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

void Graphic::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}
