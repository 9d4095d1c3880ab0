#pragma once

#include <QQuickItem>

#include <vector>

/// What a player could see and touch in a window at one moment.
class Sight {
public:
    explicit Sight(QQuickItem& root);

    /// The item that a path of object names leads to, such as "alert/okButton". Of several, the one that is best
    /// within reach; null when there is none.
    QQuickItem* Find(const QString& path) const;

    /// Whether the item's middle is on the screen, not faded out and not behind anything opaque.
    bool IsVisible(const QQuickItem& item) const;

    /// Whether a press at `point`, in the window's pixels, would come to the item and be answered.
    bool IsReachable(const QQuickItem& item, QPointF point) const;

    /// The visible texts within an item, from back to front.
    QStringList TextsIn(const QQuickItem& item) const;

    /// A control that a tap would work, and the point of the window to tap it at.
    struct Control {
        QQuickItem* item;
        QPointF point;
    };
    /// Every control within reach: buttons that answer, views that follow a drag, and text fields.
    std::vector<Control> Controls() const;

private:
    struct Shown {
        QQuickItem* item;
        QRectF area; ///< in the window's pixels, as clipped
        qreal opacity;
    };

    void Collect(QQuickItem& item, QRectF clip, qreal opacity);

    QQuickItem& root_;
    std::vector<Shown> backToFront_;
};

/// The point that lies `share` of the way across and down the item, in the window's pixels.
QPointF PointOn(const QQuickItem& item, QPointF share = {0.5, 0.5});
