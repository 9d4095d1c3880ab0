/*
 * Builds items from QML templates and removes them. Create sets the parent midway through QML's
 * two-step creation, reports a broken template as a defect, and passes a good item to
 * Lifecycle::Introduce for its first hooks. Destroy only retires an item, which is deleted later.
 */
#include "Platform/Scene/Objects.h"

#include "Platform/Scene/Defect.h"
#include "Platform/Scene/Lifecycle.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

namespace Objects {

QQuickItem* Create(QQmlComponent* from, QQuickItem* parent, const QMetaObject& type)
{
    if (!from)
        return nullptr;
    QQmlContext* context = from->creationContext() ? from->creationContext() : from->engine()->rootContext();
    std::unique_ptr<QObject> object(from->isReady() ? from->beginCreate(context) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(type.cast(object.get()));
    // The parent is set before the bindings are first evaluated, so that they can refer to it.
    if (item)
        item->setParentItem(parent);
    // Runs for an object of the wrong type as well, since a creation that was begun must be
    // completed.
    if (object)
        from->completeCreate();

    if (from->isError()) {
        Defect::Report(from->errorString().trimmed());
        return nullptr;
    }
    if (!item) {
        Defect::Report(QString("A template in %1 does not make a %2").arg(from->url().toString(), type.className()));
        return nullptr;
    }
    // Up to here the unique_ptr owns the object, so the error returns above delete it.
    object.release()->setParent(parent);
    Lifecycle::Introduce(*item);
    return item;
}

void Destroy(QQuickItem* object)
{
    if (object)
        Lifecycle::Retire(*object);
}

void DestroyChildren(QQuickItem* parent)
{
    for (QQuickItem* child : parent->childItems())
        Destroy(child);
}

void BringToFront(QQuickItem* object)
{
    // The object must have a parent item, whose child list then holds at least the object itself
    // and is never empty.
    if (const QQuickItem* front = object->parentItem()->childItems().constLast(); front != object)
        object->stackAfter(front);
}

} // namespace Objects
