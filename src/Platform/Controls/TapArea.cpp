/*
 * Turns mouse presses into a down state, a tint and signals. Press, release, lost grabs and
 * disabling all go through SetDown, which ignores a repeat, so a press is released once, whichever
 * of them ends it.
 */
#include "Platform/Controls/TapArea.h"

#include "Platform/Scene/Tween.h"
#include "Platform/Window/Input.h"

#include <QCursor>

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent)
{
    // Qt turns touches into mouse events for an item that takes only those.
    setAcceptedMouseButtons(Qt::LeftButton);
    setCursor(Qt::PointingHandCursor);
}

void TapArea::SetInteractable(bool interactable)
{
    if (interactable == std::exchange(isInteractable_, interactable))
        return;
    SetDown(false);
    setCursor(interactable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    Q_EMIT interactableChanged();
}

void TapArea::mousePressEvent(QMouseEvent*)
{
    SetDown(isInteractable_);
}

void TapArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Judged before SetDown clears isDown_. A press already ended by a lost grab or by disabling
    // gives no click.
    const bool isClick = isDown_ && contains(event->position()) && Input::IsEnabled();
    SetDown(false);
    if (isClick)
        Q_EMIT clicked();
}

void TapArea::SetDown(bool down)
{
    if (down == std::exchange(isDown_, down))
        return;
    if (tinted)
        Tween::Tint(tinted, down ? pressedColor_ : Qt::white, down ? 0ms : 100ms);
    Q_EMIT downChanged();
    if (down)
        Q_EMIT pressed();
    else
        Q_EMIT released();
}
