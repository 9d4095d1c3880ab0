/*
 * Keeps one position, counted in pages, and places all pages from it in MoveTo. A drag moves that
 * position directly, and its end picks a target page that the Glide routine eases towards.
 * Whatever else sets the position stops the glide first, or both would move the pages.
 */
#include "Platform/Controls/PagingView.h"

#include "Platform/Scene/Objects.h"

#include <QEasingCurve>

#include <cmath>

namespace {

constexpr Seconds kGlideTime = 320ms;
/// A swipe this fast turns the page however short it was, in design units a second.
constexpr qreal kFlickSpeed = 600;
/// The share of a drag that the pages follow beyond the first and the last.
constexpr qreal kStretch = 0.25;

} // namespace

void PagingView::SetStartingPage(int index)
{
    glide_.Stop();
    target_ = Nearest(index);
    MoveTo(target_);
}

void PagingView::GoToPage(int index)
{
    glide_.Stop();
    target_ = Nearest(index);
    glide_ = StartRoutine(Glide());
}

void PagingView::RemovePage(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    Objects::Destroy(pages.takeAt(index));
    // A page removed before the target shifts it down by one: with target 2, removing page 0 makes
    // it 1. If the target itself goes, the next page takes its place, or the new last one.
    SetStartingPage(index < target_ ? target_ - 1 : target_);
}

void PagingView::componentComplete()
{
    DragArea::componentComplete();
    for (QQuickItem* page : std::as_const(pages))
        page->setParentItem(this);
    MoveTo(position_);
}

void PagingView::geometryChange(const QRectF& now, const QRectF& before)
{
    DragArea::geometryChange(now, before);
    MoveTo(position_);
}

void PagingView::OnDragBegin()
{
    glide_.Stop();
    dragOrigin_ = position_;
}

void PagingView::OnDrag(QPointF offset)
{
    // Dragging left gives a negative offset and moves on through the pages: -200 in a view 800
    // wide adds 0.25.
    const qreal wanted = dragOrigin_ - offset.x() / width();
    // Within the pages both ends of the lerp are equal. At 0.4 before the first page, the position
    // becomes -0.1.
    MoveTo(std::lerp(std::clamp<qreal>(wanted, 0, std::max(0, PageCount() - 1)), wanted, kStretch));
}

void PagingView::OnDragEnd(QPointF velocity)
{
    if (std::abs(velocity.x()) < kFlickSpeed)
        GoToPage(CurrentPage());
    else
        GoToPage(Nearest(velocity.x() < 0 ? std::ceil(position_) : std::floor(position_)));
    Q_EMIT panelSelected();
}

Routine PagingView::Glide()
{
    const QEasingCurve easing(QEasingCurve::OutCubic);
    const qreal from = position_;
    for (Seconds time{}; time < kGlideTime; time += FrameClock::FrameDuration()) {
        MoveTo(std::lerp(from, target_, easing.valueForProgress(time / kGlideTime)));
        co_await NextFrame();
    }
    MoveTo(target_);
}

void PagingView::MoveTo(qreal position)
{
    position_ = position;
    for (int index = 0; index < PageCount(); ++index) {
        pages[index]->setSize(size());
        pages[index]->setX((index - position) * width());
    }
}

int PagingView::Nearest(qreal position) const
{
    // The inner max keeps the bounds in order when there are no pages, which gives 0.
    return std::clamp(qRound(position), 0, std::max(0, PageCount() - 1));
}
