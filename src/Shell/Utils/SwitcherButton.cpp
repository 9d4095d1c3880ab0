/*
 * Keeps the highlight and both label colours in step with one flag, isLeftActive_. A tap on the
 * inactive segment goes on to SelectLeft or SelectRight, which move the highlight and then raise
 * the event. Setup stores the label colours, so that a later change of side can repaint from them.
 */
#include "Shell/Utils/SwitcherButton.h"

#include "Platform/Scene/Tween.h"
#include "Shell/Utils/Contrast.h"

void SwitcherButton::Setup(const QColor& bkgColor, const QColor& bkgInvertColor, const QColor& selectTextColor)
{
    bkgImage->SetColor(bkgColor);
    selectionImage->SetColor(bkgInvertColor);
    // Each label is fitted to what lies behind it: the chosen one to the highlight, the other to
    // the bare background.
    selectedTextColor_ = ReadableOn(bkgInvertColor, selectTextColor);
    otherTextColor_ = ReadableOn(bkgColor, bkgInvertColor);
    PaintLabels();
}

void SwitcherButton::SetTitles(const QString& leftText, const QString& rightText)
{
    leftButton->SetTitle(leftText);
    rightButton->SetTitle(rightText);
}

void SwitcherButton::SelectLeftButton()
{
    if (!isLeftActive_)
        SelectLeft();
}

void SwitcherButton::SelectRightButton()
{
    if (isLeftActive_)
        SelectRight();
}

void SwitcherButton::SelectLeft()
{
    // The flag changes before the event, so a listener that asks IsLeftActive gets the new side.
    HighlightLeft();
    DidSelectLeft.Raise();
}

void SwitcherButton::SelectRight()
{
    HighlightRight();
    DidSelectRight.Raise();
}

void SwitcherButton::OnFirstStart()
{
    // A layout may size the switch only after its owner has chosen a side.
    connect(selectionImage, &QQuickItem::widthChanged, this, [this] { PlaceSelection(0s); });
    PlaceSelection(0s);
}

void SwitcherButton::Highlight(bool left, Seconds duration)
{
    isLeftActive_ = left;
    PlaceSelection(duration);
    PaintLabels();
}

void SwitcherButton::PlaceSelection(Seconds duration)
{
    // The segments' middles lie at a quarter and three quarters: with a width of 200 and a
    // highlight of 100, x is 0 or 100.
    const qreal middle = width() * (isLeftActive_ ? 0.25 : 0.75);
    Tween::X(selectionImage, middle - selectionImage->width() / 2, duration);
}

void SwitcherButton::PaintLabels()
{
    leftBtnLabel->SetColor(isLeftActive_ ? selectedTextColor_ : otherTextColor_);
    rightBtnLabel->SetColor(isLeftActive_ ? otherTextColor_ : selectedTextColor_);
}
