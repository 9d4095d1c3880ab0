/*
 * Turns two theme colours into a fill and a content colour according to the emphasis, and keeps
 * both for the press handlers, which repaint from them until the next Setup.
 */
#include "Shell/Utils/ThemedButtons.h"

#include "Shell/Utils/Contrast.h"

namespace {

constexpr float kPressedAlpha = 0.15F;

} // namespace

ThemedButton::ThemedButton(QQuickItem* parent) : Button(parent)
{
    connect(this, &TapArea::pressed, this, &ThemedButton::OnPointerDown);
    connect(this, &TapArea::released, this, &ThemedButton::OnPointerUp);
}

void ThemedButton::Setup(const QColor& bkgColor, const QColor& textColor)
{
    switch (emphasis_) {
    case Emphasis::Filled:
        bkgColor_ = bkgColor;
        textColor_ = ReadableOn(bkgColor, textColor);
        break;
    case Emphasis::Tonal:
        // The roles turn round here: `textColor` is the ground that gets the tint, and `bkgColor`
        // colours the label.
        bkgColor_ = TonalFill(textColor, bkgColor);
        textColor_ = ReadableOn(bkgColor_, bkgColor);
        break;
    case Emphasis::Text:
        bkgColor_ = Qt::transparent;
        // With no fill of its own, the label is measured against the ground, which `textColor`
        // stands for.
        textColor_ = ReadableOn(textColor, bkgColor);
        break;
    }
    bkgImage->SetColor(bkgColor_);
    PaintContent(textColor_);
    // The subtitle is painted here and not in PaintContent, so it keeps its colour during a press.
    if (subtitleLabel)
        subtitleLabel->SetColor(textColor_);
    SetPressedColor(QColor::fromRgbF(1, 1, 1, kPressedAlpha));
}

void ThemedButton::PaintContent(const QColor& color)
{
    if (textLabel)
        textLabel->SetColor(color);
    if (iconImage)
        iconImage->SetColor(color);
}

void ButtonText::SetupWithPress(const QColor& bkgColor, QColor pressColor, const QColor& textColor)
{
    Setup(bkgColor, textColor);
    // Setup has just set a white pressed colour, so this one must come after it. Its own alpha is
    // replaced.
    pressColor.setAlphaF(kPressedAlpha);
    SetPressedColor(pressColor);
}

void ButtonTextSubtitle::SetTitleAndSubtitle(const QString& title, const QString& subtitle)
{
    SetTitle(title);
    SetSubtitle(subtitle);
}
