/*
 * Holds an item and its direct children to the rectangle that a callback returns: at construction,
 * when the canvas's width or height changes, and as each child is added.
 */
#include "Platform/Scene/SceneHolder.h"

#include "Platform/Window/CanvasScaler.h"

SceneHolder::SceneHolder(const QString& name, QQuickItem* parent, const CanvasScaler& canvas,
                         std::function<QRectF()> place)
    : Blocker(parent), place_(std::move(place))
{
    setObjectName(name);
    connect(&canvas, &QQuickItem::widthChanged, this, &SceneHolder::Fit);
    connect(&canvas, &QQuickItem::heightChanged, this, &SceneHolder::Fit);
    Fit();
}

void SceneHolder::itemChange(ItemChange change, const ItemChangeData& data)
{
    Blocker::itemChange(change, data);
    // This is before the scene's first start hooks, which may measure it.
    if (change == ItemChildAddedChange)
        data.item->setSize(size());
}

void SceneHolder::Fit()
{
    // Children take only the size, since their positions are relative to the holder, which has
    // already moved to the place's top left corner.
    const QRectF place = place_();
    setPosition(place.topLeft());
    setSize(place.size());
    for (QQuickItem* scene : childItems())
        scene->setSize(size());
}
