#include "Platform/Controls/TextField.h"

#include "Platform/Window/Input.h"

// Qt Quick's TextInput is a private class, so it is reached through its properties.

QString TextField::Text() const
{
    return input->property("displayText").toString();
}

void TextField::SetText(const QString& text)
{
    input->setProperty("text", text);
}

void TextField::SetupColors(const QColor& background, const QColor& text, const QColor& accent)
{
    bkgImage->SetColor(background);
    placeholderLabel->SetColor(text);
    placeholderLabel->SetAlpha(0.5);
    input->setProperty("color", text);
    input->setProperty("selectionColor", accent);
}

void TextField::componentComplete()
{
    QQuickItem::componentComplete();
    // Not the active focus: switching to another window doesn't put the keyboard away.
    connect(input, &QQuickItem::focusChanged, this,
            [this](bool selected) { (selected ? DidSelect : DidDeselect).Raise(); });
    connect(this, &QQuickItem::visibleChanged, this, &TextField::Deactivate);
    connect(this, &QQuickItem::enabledChanged, this, &TextField::Deactivate);
}

void TextField::keyPressEvent(QKeyEvent* event)
{
    const bool isReturn = Input::IsReturn(*event);
    event->setAccepted(isReturn || Input::IsBack(*event));
    if (event->isAccepted())
        Deactivate();
    if (isReturn)
        DidSubmit.Raise(Text());
}
