/*
 * Fits a text into its item by laying it out again at smaller and smaller font sizes, then paints
 * the layout that came out. A change of text, style or size leads to Fit, which has LayOut break
 * and measure the lines and sets the implicit size on the way. Paint, TextRect and PaintedRect
 * rely on the layout and the measured size that Fit leaves behind, moved down by Top. Until
 * componentComplete has run, Fit does nothing, so properties set while loading cost no layout.
 */
#include "Platform/Controls/Label.h"

#include "Platform/Text/Format.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QScopedValueRollback>

#include <cmath>

namespace {

// Shrinking stops here, and from here down a word may be broken anywhere as the last resort.
constexpr int kSmallestFontSize = 10;
// Also serves as a mark: LayOut compares with it to tell that there is no real width to align
// within.
constexpr qreal kUnlimitedWidth = 1e6;

QPainterPath ShapeOf(const QTextLayout& layout)
{
    QPainterPath shape;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            shape.addPath(run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]));
    }
    return shape;
}

} // namespace

Label::Label(QQuickItem* parent) : Graphic(parent)
{
    layout_.setCacheEnabled(true);
    connect(this, &Label::styleChanged, this, &Label::Fit);
}

void Label::SetText(const QString& text)
{
    Show({WithoutGuards(text), {}});
}

void Label::SetMarkedText(const QString& text)
{
    Show(MarkedText::Parse(text));
}

void Label::SetFontSize(int size)
{
    if (size != std::exchange(fontSize_, size))
        Q_EMIT styleChanged();
}

void Label::SetAlignment(Qt::Alignment alignment)
{
    if (alignment != std::exchange(alignment_, alignment))
        Q_EMIT styleChanged();
}

QRectF Label::TextRect() const
{
    QRectF rect;
    for (int line = 0; line < layout_.lineCount(); ++line)
        rect |= layout_.lineAt(line).naturalTextRect();
    return rect.translated(0, Top());
}

void Label::componentComplete()
{
    Graphic::componentComplete();
    Fit();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    Graphic::geometryChange(now, before);
    if (now.size() != before.size())
        Fit();
}

void Label::Paint(QPainter& painter) const
{
    // The alpha goes for marked words and the outline too.
    const QColor color = ShownColor();
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.translate(0, Top());
    // The stroke is centred on the glyphs' edges and the text then covers its inner half, so an
    // outline of 3 needs a pen of 6.
    if (OutlineWidth() > 0)
        painter.strokePath(ShapeOf(layout_),
                           QPen(OutlineColor(), 2 * OutlineWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The pen gets the colour without its alpha, which is already in the opacity; applied twice,
    // 0.5 would come out as 0.25.
    painter.setPen(QColor(color.rgb()));
    layout_.draw(&painter, {});
}

QRectF Label::PaintedRect() const
{
    // Accents and tails reach beyond their line.
    const qreal overhang = fontSize_ / 4.0 + OutlineWidth();
    return TextRect().united(boundingRect()).adjusted(-overhang, -overhang, overhang, overhang);
}

void Label::Show(MarkedText text)
{
    // Marks can change while the plain text stays the same, so both count.
    if (text.plain == text_.plain && text.formats == text_.formats)
        return;
    text_ = std::move(text);
    Fit();
    Q_EMIT textChanged();
}

void Label::Fit()
{
    // Setting the implicit size comes back here, through the geometry.
    if (!isComponentComplete() || isFitting_)
        return;
    const QScopedValueRollback fitting(isFitting_, true);

    // QTextLayout breaks a line at the separator, not at a newline. One character replaces one, so
    // the format ranges still match.
    layout_.setText(QString(text_.plain).replace(u'\n', QChar::LineSeparator));
    layout_.setFormats(text_.formats);
    int size = fontSize_;
    // This finds the natural width. It comes before width() is read, because an item without a
    // width of its own takes the implicit one.
    LayOut(size, kUnlimitedWidth);
    setImplicitWidth(std::ceil(textSize_.width()) + 1);

    // A label that its scene has yet to size has no room worth shrinking to.
    const qreal room = width() > 0 ? width() : kUnlimitedWidth;
    // Each step is a twentieth of the size, at least 1: from 42 to 40, 38, 37, and then one by
    // one.
    const auto shrinkWhile = [&](auto isTooLarge) {
        while (size > kSmallestFontSize && isTooLarge())
            LayOut(size -= std::max(1, size / 20), room);
    };
    LayOut(size, room);
    // Word wrap lets a word that is too long stick out, so a line wider than the room means a word
    // that doesn't fit.
    shrinkWhile([&] { return textSize_.width() > room || (maxLines_ > 0 && layout_.lineCount() > maxLines_); });
    // The implicit height must not depend on the height, or a layout that follows it would never settle.
    setImplicitHeight(std::ceil(textSize_.height()));
    shrinkWhile([&] { return height() > 0 && textSize_.height() > height(); });
    update();
}

void Label::LayOut(int fontSize, qreal lineWidth)
{
    QFont font;
    font.setPixelSize(fontSize);
    font.setBold(bold_);
    layout_.setFont(font);

    // Centred in the unlimited width, a line would end up about half a million units to the right.
    QTextOption option(lineWidth == kUnlimitedWidth ? Qt::AlignLeft : alignment_ & Qt::AlignHorizontal_Mask);
    option.setWrapMode(fontSize > kSmallestFontSize ? QTextOption::WordWrap
                                                    : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);

    textSize_ = {0, 0};
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(lineWidth);
        line.setPosition({0, textSize_.height()});
        textSize_ = {std::max(textSize_.width(), line.naturalTextWidth()), textSize_.height() + line.height()};
    }
    layout_.endLayout();
}

// With 40 units to spare, centred text starts at 20 and bottom text at 40. The result is negative
// when even the smallest text is too tall, and centred text then sticks out equally above and
// below.
qreal Label::Top() const
{
    const qreal spare = height() - textSize_.height();
    if (alignment_.testFlag(Qt::AlignTop))
        return 0;
    return alignment_.testFlag(Qt::AlignBottom) ? spare : spare / 2;
}
