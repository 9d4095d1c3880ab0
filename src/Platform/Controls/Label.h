#pragma once

#include "Platform/Controls/Graphic.h"
#include "Platform/Text/MarkedText.h"

/// A text that is never cut: it wraps at its width, and shrinks until it fits its height and `maxLines` with no word
/// broken. Left without a width or a height, it takes what it needs.
class Label : public Graphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(QString markedText READ Text WRITE SetMarkedText NOTIFY textChanged)
    Q_PROPERTY(int fontSize READ FontSize WRITE SetFontSize NOTIFY styleChanged)
    Q_PROPERTY(bool bold MEMBER bold_ NOTIFY styleChanged)
    /// 0 is any number.
    Q_PROPERTY(int maxLines MEMBER maxLines_ NOTIFY styleChanged)
    /// Qt.AlignLeft, AlignHCenter, AlignRight or AlignJustify, with AlignTop or AlignBottom if not in the middle.
    Q_PROPERTY(Qt::Alignment alignment READ Alignment WRITE SetAlignment NOTIFY styleChanged)

public:
    explicit Label(QQuickItem* parent = nullptr);

    /// What the player reads, without marks.
    QString Text() const { return text_.plain; }
    /// Shows the text as typed.
    void SetText(const QString& text);
    /// Follows the text's marks (see MarkedText). Outside text gets into it through Format.
    void SetMarkedText(const QString& text);

    /// The size when there is room, in design units.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size);

    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alignment);

    /// Where the text lies within the item, as fitted.
    QRectF TextRect() const;

Q_SIGNALS:
    void textChanged();
    void styleChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Paint(QPainter& painter) const override;
    QRectF PaintedRect() const override;
    void Show(MarkedText text);
    void Fit();
    void LayOut(int fontSize, qreal lineWidth);
    qreal Top() const;

    MarkedText text_;
    int fontSize_ = 42;
    bool bold_ = false;
    int maxLines_ = 0;
    Qt::Alignment alignment_ = Qt::AlignLeft;

    QTextLayout layout_;
    QSizeF textSize_;
    bool isFitting_ = false;
};
