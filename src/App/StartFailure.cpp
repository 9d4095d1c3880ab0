/*
 * Paints a title, a message and a detail below one another in a small window. The constructor
 * keeps the texts, and each paint lays them out afresh for the current size, so resizing wraps
 * them anew.
 */
#include "App/StartFailure.h"

#include "PlayerInfo/Theme.h"

#include <QPainter>

namespace {

constexpr QSize kSize(540, 360);
constexpr int kMargin = 32;
constexpr int kGap = 16;

QFont Sized(int pixels, bool isBold)
{
    QFont font("Inter");
    font.setPixelSize(pixels);
    font.setBold(isBold);
    return font;
}

} // namespace

StartFailure::StartFailure(QString title, QString message, QString detail)
    : title_(std::move(title)), message_(std::move(message)), detail_(std::move(detail))
{
    setTitle(title_);
    resize(kSize);
    setMinimumSize(kSize / 2);
}

void StartFailure::paintEvent(QPaintEvent*)
{
    const Theme theme;
    QPainter painter(this);
    const QRect all(QPoint(), size());
    painter.fillRect(all, theme.squareLightColor);
    // At the starting size of 540 by 360 this leaves 476 by 296 for the texts.
    QRect free = all.adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // Each text takes the room it needs, and the next starts below it.
    const auto write = [&](const QString& text, const QFont& font) {
        painter.setFont(font);
        QRect used;
        painter.drawText(free, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text, &used);
        // A title that fills rows 32 to 61 puts the top of the next text at 77.
        free.setTop(used.bottom() + kGap);
    };
    // The accent, as an alert's title has it.
    painter.setPen(theme.playerColor);
    write(title_, Sized(26, true));
    painter.setPen(theme.textColor);
    write(message_, Sized(18, false));
    // Stays in force until the painter ends, so only the detail, written last, is faded.
    painter.setOpacity(0.7);
    write(detail_, Sized(14, false));
}
