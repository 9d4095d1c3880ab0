#include "Platform/Controls/Graphic.h"

#include <QPainter>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRenderNode>

/// Lends the software renderer's painter to the item. That renderer runs on the main thread.
class Graphic::Node : public QSGRenderNode {
public:
    explicit Node(const Graphic& graphic) : graphic_(&graphic) {}

    void Refresh()
    {
        rect_ = graphic_->PaintedRect();
        isOpaque_ = graphic_->IsOpaque();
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
        graphic_->Paint(painter);
    }

private:
    QPointer<const Graphic> graphic_;
    QRectF rect_;
    bool isOpaque_ = false;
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
