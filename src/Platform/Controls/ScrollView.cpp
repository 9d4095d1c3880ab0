/*
 * Shows a child item through a window that is scrolled by moving it. Drags, flings and the wheel
 * change two axis offsets, and PlaceContent turns these into the child's position. The wheel and a
 * fling touch only the axes, so their effect shows at the next OnFrame, while a drag places the
 * child at once.
 */
#include "Platform/Controls/ScrollView.h"

namespace {

/// Design units for each eighth of a degree; a notch is 120 of those.
constexpr qreal kWheelStep = 1.6;

} // namespace

void ScrollView::ScrollToTop()
{
    down_.JumpTo(0);
    PlaceContent();
}

void ScrollView::componentComplete()
{
    DragArea::componentComplete();
    if (content)
        content->setParentItem(this);
    PlaceContent();
}

void ScrollView::geometryChange(const QRectF& now, const QRectF& before)
{
    DragArea::geometryChange(now, before);
    if (isComponentComplete())
        PlaceContent();
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    across_.Nudge(-event->angleDelta().x() * kWheelStep);
    // One notch towards the user is -120, which gives a nudge of 192 units.
    down_.Nudge(-event->angleDelta().y() * kWheelStep);
}

void ScrollView::OnFrame()
{
    if (!IsDragging()) {
        across_.Advance(FrameClock::FrameDuration());
        down_.Advance(FrameClock::FrameDuration());
    }
    PlaceContent();
}

Qt::Orientations ScrollView::DragAxes() const
{
    return Qt::Orientations().setFlag(Qt::Horizontal, horizontal).setFlag(Qt::Vertical, vertical);
}

bool ScrollView::CatchPress()
{
    // Halted on a line of its own: behind the ||, it would be skipped whenever the other axis had
    // been moving.
    const bool movedAcross = across_.Halt();
    return down_.Halt() || movedAcross;
}

void ScrollView::OnDragBegin()
{
    across_.BeginDrag();
    down_.BeginDrag();
}

void ScrollView::OnDrag(QPointF offset)
{
    across_.DragBy(-offset.x());
    down_.DragBy(-offset.y());
    PlaceContent();
}

void ScrollView::OnDragEnd(QPointF velocity)
{
    across_.Fling(horizontal ? -velocity.x() : 0);
    down_.Fling(vertical ? -velocity.y() : 0);
}

void ScrollView::PlaceContent()
{
    if (!content)
        return;
    if (!horizontal)
        content->setWidth(width());
    if (!vertical)
        content->setHeight(height());
    // The sizes are settled first because the ranges come from them: a child 1000 high in a view
    // of 600 gives 400, and a locked axis gives 0.
    across_.SetRange(content->width() - width());
    down_.SetRange(content->height() - height());
    content->setPosition({horizontal ? -across_.Offset() : 0, vertical ? -down_.Offset() : 0});
}
