#pragma once

#include <QList>
#include <QPointer>
#include <QQmlListProperty>

// Each of these declares a member that the component's QML file sets.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types and names.

/// An object of the scene. A scene that leaves it out fails at load, naming it. It turns null when the object goes.
#define SCENE_REF(Type, name)                                                                                          \
    Q_PROPERTY(Type* name MEMBER name REQUIRED)                                                                        \
    QPointer<Type> name

/// An object that the scene may leave out.
#define SCENE_OPTIONAL_REF(Type, name)                                                                                 \
    Q_PROPERTY(Type* name MEMBER name)                                                                                 \
    QPointer<Type> name

/// A plain value; an initialiser may follow.
#define SCENE_VALUE(Type, name)                                                                                        \
    Q_PROPERTY(Type name MEMBER name)                                                                                  \
    Type name

namespace SceneData {

/// A scene writes such a list again when an object on it goes, naming it as null: that one stays off.
template <typename T>
QQmlListProperty<T> ListOf(QObject* owner, QList<T*>* list)
{
    using Property = QQmlListProperty<T>;
    return Property(
        owner, list,
        [](Property* property, T* item) {
            if (item)
                static_cast<QList<T*>*>(property->data)->append(item);
        },
        [](Property* property) { return static_cast<QList<T*>*>(property->data)->size(); },
        [](Property* property, qsizetype index) { return static_cast<QList<T*>*>(property->data)->at(index); },
        [](Property* property) { static_cast<QList<T*>*>(property->data)->clear(); });
}

} // namespace SceneData

/// Objects of the scene, in order. Whoever destroys one takes it off the list.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##ForScene)                                                        \
    QQmlListProperty<Type> name##ForScene()                                                                            \
    {                                                                                                                  \
        return SceneData::ListOf(this, &name);                                                                         \
    }                                                                                                                  \
    QList<Type*> name

// NOLINTEND(bugprone-macro-parentheses)
