#pragma once

#include "Platform/Scene/Objects.h"

#include <QPointer>

#include <vector>

/// Reuses objects made from templates. They belong to their parents all the while; the pool only keeps track.
class ObjectPool {
public:
    /// An active object on top of `parent`'s children. A reused one is as it was left: set it up afresh.
    template <typename T = QQuickItem>
    T* Take(QQmlComponent* from, QQuickItem* parent)
    {
        return static_cast<T*>(Take(from, parent, T::staticMetaObject));
    }

    /// Deactivates the object, which ends its routines and tweens. Returning it again does nothing.
    void Return(QQuickItem* object);
    void ReturnAll();

private:
    struct Entry {
        const QQmlComponent* from;
        QPointer<QQuickItem> object;
        bool isTaken;
    };

    QQuickItem* Take(QQmlComponent* from, QQuickItem* parent, const QMetaObject& type);

    std::vector<Entry> entries_;
};
