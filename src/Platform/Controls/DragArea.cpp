#include "Platform/Controls/DragArea.h"

#include "Platform/Controls/Blocker.h"

namespace {

/// How far a tap may wander, in design units.
constexpr qreal kDragThreshold = 24;
constexpr Seconds kVelocityWindow = 100ms;

} // namespace

DragArea::DragArea(QQuickItem* parent) : Component(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
    setClip(true);
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    // By type, not by class: what Qt makes of a touch is no real QMouseEvent.
    const QEvent::Type type = event->type();
    const bool isMouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (!isMouse || qobject_cast<Blocker*>(child) || child->keepMouseGrab() ||
        !Follow(*static_cast<QSinglePointEvent*>(event)))
        return false;
    if (type != QEvent::MouseButtonRelease)
        grabMouse();
    return true;
}

bool DragArea::Follow(const QSinglePointEvent& event)
{
    const QPointF position = mapFromScene(event.scenePosition());
    if (event.type() == QEvent::MouseButtonPress && event.button() == Qt::LeftButton) {
        End({});
        gesture_ = Gesture::Undecided;
        origin_ = position;
        recent_ = {{FrameClock::Now(), position}};
        return CatchPress();
    }

    Record(position);
    if (event.type() == QEvent::MouseMove && gesture_ == Gesture::Undecided)
        Decide(position);
    const bool isOurs = IsDragging();
    if (isOurs)
        OnDrag(position - origin_);
    if (event.type() == QEvent::MouseButtonRelease)
        End(Velocity());
    return isOurs;
}

void DragArea::Decide(QPointF position)
{
    const QPointF moved = position - origin_;
    const qreal distance = std::hypot(moved.x(), moved.y());
    if (distance < kDragThreshold)
        return;
    // An exact diagonal counts as vertical, so that just one of two nested views takes it.
    const Qt::Orientation axis = std::abs(moved.x()) > std::abs(moved.y()) ? Qt::Horizontal : Qt::Vertical;
    gesture_ = DragAxes().testFlag(axis) ? Gesture::Ours : Gesture::None;
    if (IsDragging()) {
        // The content starts from the threshold, rather than jump by it.
        origin_ += moved * (kDragThreshold / distance);
        setKeepMouseGrab(true);
        OnDragBegin();
    }
}

void DragArea::End(QPointF velocity)
{
    setKeepMouseGrab(false);
    if (std::exchange(gesture_, Gesture::None) == Gesture::Ours)
        OnDragEnd(velocity);
}

void DragArea::Record(QPointF position)
{
    const Seconds now = FrameClock::Now();
    recent_.push_back({now, position});
    while (recent_.front().time < now - kVelocityWindow)
        recent_.pop_front();
}

QPointF DragArea::Velocity() const
{
    const Seconds span = recent_.back().time - recent_.front().time;
    return span > 0s ? (recent_.back().position - recent_.front().position) / span.count() : QPointF();
}
