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

/// Objects of the scene, in order. Whoever destroys one takes it off the list.
#define SCENE_LIST(Type, name)                                                                                         \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##ForScene)                                                        \
    QQmlListProperty<Type> name##ForScene()                                                                            \
    {                                                                                                                  \
        return {this, &name};                                                                                          \
    }                                                                                                                  \
    QList<Type*> name

// NOLINTEND(bugprone-macro-parentheses)
