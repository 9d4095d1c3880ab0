#pragma once

#include <QList>
#include <QQuickItem>

/// The items of one type that the scene placed in `panel`, such as a small board's squares made by a Repeater.
template <typename T>
QList<T*> ItemsIn(const QQuickItem* panel)
{
    QList<T*> items;
    for (QQuickItem* child : panel->childItems())
        if (auto* item = qobject_cast<T*>(child))
            items << item;
    return items;
}
