#pragma once

#include <QColor>
#include <QQuickItem>

class QPainter;

/// What pictures and labels share: a colour, an outline, and being painted straight at the window's resolution.
class Graphic : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY colorChanged)
    Q_PROPERTY(qreal alpha READ Alpha WRITE SetAlpha NOTIFY colorChanged)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY lookChanged)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE SetOutlineColor NOTIFY lookChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER outlineWidth_ NOTIFY lookChanged)
    /// For what zooms or spins: it is painted once and then stretched, which is much cheaper and a little softer.
    Q_PROPERTY(bool cached MEMBER isCached_ NOTIFY lookChanged)

public:
    explicit Graphic(QQuickItem* parent = nullptr);

    QColor Color() const { return color_; }
    void SetColor(const QColor& color);
    qreal Alpha() const { return color_.alphaF(); }
    void SetAlpha(qreal alpha);

    /// The outline shows once the scene has given it a width.
    QColor OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(const QColor& color);

    /// Whether it covers its rectangle, moved onto whole pixels, so that nothing behind shows through.
    virtual bool IsOpaque() const { return false; }

Q_SIGNALS:
    void colorChanged();
    void lookChanged();

protected:
    /// The painter comes with the item's transform, opacity and clip.
    virtual void Paint(QPainter& painter) const = 0;
    /// All that Paint may touch.
    virtual QRectF PaintedRect() const = 0;

    /// The colour multiplied by the tint, which a pressed button sets.
    QColor ShownColor() const;
    qreal OutlineWidth() const { return outlineWidth_; }

    static bool IsUpright(const QTransform& transform);
    /// Moves each edge to the nearest pixel boundary, so that edges are crisp and neighbours meet without a seam.
    static QRectF OnWholePixels(const QRectF& rect, const QTransform& toPixels);

    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    class Node;

    QColor color_ = Qt::white;
    QColor tint_ = Qt::white;
    QColor outlineColor_ = Qt::transparent;
    qreal outlineWidth_ = 0;
    bool isCached_ = false;
};
