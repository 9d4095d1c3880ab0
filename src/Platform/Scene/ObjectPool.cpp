/*
 * Lends out objects made from templates and hides them on return for reuse. Take creates an object
 * only when no free entry has the same template, and Return acts only on an entry that is still
 * marked as taken.
 */
#include "Platform/Scene/ObjectPool.h"

#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Tween.h"

#include <algorithm>

QQuickItem* ObjectPool::Take(QQmlComponent* from, QQuickItem* parent, const QMetaObject& type)
{
    // A retired object still exists until the frame's end, so a null check alone would let it be
    // handed out again.
    std::erase_if(entries_, [](const Entry& entry) { return !entry.object || Lifecycle::IsRetired(*entry.object); });
    const auto spare =
        std::ranges::find_if(entries_, [from](const Entry& entry) { return entry.from == from && !entry.isTaken; });
    if (spare == entries_.end()) {
        QQuickItem* object = Objects::Create(from, parent, type);
        entries_.push_back({from, object, true});
        return object;
    }

    spare->isTaken = true;
    QQuickItem* object = spare->object;
    object->setParent(parent);
    object->setParentItem(parent);
    Objects::BringToFront(object);
    object->setVisible(true);
    return object;
}

void ObjectPool::Return(QQuickItem* object)
{
    const auto entry = std::ranges::find(entries_, object, [](const Entry& each) { return each.object.data(); });
    // Null needs its own check, since an entry whose object was deleted holds null too and would
    // match.
    if (!object || entry == entries_.end() || !std::exchange(entry->isTaken, false))
        return;
    Tween::FinishAll(object);
    object->setVisible(false);
}

void ObjectPool::ReturnAll()
{
    // Walk a copy: a disable hook may use this pool.
    for (const Entry& entry : std::vector(entries_))
        Return(entry.object);
}
