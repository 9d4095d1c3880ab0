/*
 * Compares the window's width over its height with fixed limits, and adjusts the canvas or the
 * listed items to suit; a smaller ratio means a taller window. CanvasScreenHelper measures in
 * OnFirstStart, and its OnStart acts on the answer kept in isLargeScreen.
 */
#include "Shell/Utils/CanvasHelpers.h"

#include "Platform/Window/Stage.h"

namespace {

constexpr qreal kWideAspect = 0.6;

qreal Aspect()
{
    const QSize size = Stage::Current().size();
    // A window with no height gives 0, which then passes for a very tall one.
    return size.height() > 0 ? qreal(size.width()) / size.height() : 0;
}

void MoveUp(const QList<QQuickItem*>& items, qreal by)
{
    for (QQuickItem* item : items)
        item->setY(item->y() - by);
}

void RaiseTopEdge(const QList<QQuickItem*>& items, qreal by)
{
    // The bottom edge stays put: y 100 and height 50, raised by 20, become 80 and 70, which still
    // end at 150.
    for (QQuickItem* item : items) {
        item->setY(item->y() - by);
        item->setHeight(item->height() + by);
    }
}

void RaiseBottomEdge(const QList<QQuickItem*>& items, qreal by)
{
    for (QQuickItem* item : items)
        item->setHeight(item->height() - by);
}

} // namespace

void CanvasScreenHelper::OnFirstStart()
{
    const qreal aspect = Aspect();
    isLargeScreen = aspect < default_16_9_ratio;
    if (aspect > default_3_2_ratio)
        Stage::Current().Canvas().SetMatch(1);
}

void CanvasScreenHelper::OnStart()
{
    if (!isLargeScreen)
        return;
    MoveUp(topObjects, marginTop);
    MoveUp(bottomObjects, marginBottom);
    // These take both margins, so their top rises by one and their bottom by the other.
    RaiseTopEdge(paddingObjects, marginTop);
    RaiseBottomEdge(paddingObjects, marginBottom);
    RaiseTopEdge(paddingTopObjects, marginTop);
    RaiseBottomEdge(paddingBottomObjects, marginBottom);
}

void CanvasScalerHelper::OnStart()
{
    if (Aspect() >= kWideAspect)
        Stage::Current().Canvas().SetScaleFactor(1);
}

void CanvasHelper::OnStart()
{
    if (Aspect() >= kWideAspect)
        Stage::Current().Canvas().SetMatchMode(CanvasScaler::MatchMode::Expand);
}
