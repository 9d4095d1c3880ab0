#pragma once

#include "Platform/Controls/Graphic.h"

#include <QImage>

/// A drawing from the game's art in one colour; without a `source`, a box, which may be rounded and outlined.
/// It is drawn for the very pixels that it covers, so it is sharp at any size.
class Picture : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY lookChanged)
    /// For art that is no mask, such as the emoji. Of `color`, only the alpha then counts.
    Q_PROPERTY(bool ownColors MEMBER ownColors_ NOTIFY lookChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(qreal fillAmount READ FillAmount WRITE SetFillAmount NOTIFY lookChanged)

public:
    using Graphic::Graphic;

    /// A name that Art knows. The drawing keeps its proportions, in the middle of the item.
    QString Source() const { return source_; }
    void SetSource(const QString& source);

    /// Shows a ready-made image, such as a screenshot, in place of a drawing.
    void SetImage(const QImage& image);

    /// How much of it shows, from the left: 0 to 1.
    qreal FillAmount() const { return fillAmount_; }
    void SetFillAmount(qreal amount);

    bool IsOpaque() const override;

private:
    void Paint(QPainter& painter) const override;
    QRectF PaintedRect() const override;
    void PaintBox(QPainter& painter) const;
    void PaintDrawing(QPainter& painter) const;
    bool IsBox() const { return source_.isEmpty() && image_.isNull(); }

    QString source_;
    QImage image_;
    QSizeF ownSize_;
    bool ownColors_ = false;
    qreal radius_ = 0;
    qreal fillAmount_ = 1;
};
