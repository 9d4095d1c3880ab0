#pragma once

#include <QQmlComponent>
#include <QQuickItem>

/// Makes scene objects from templates, and ends them. In QML a template is `Component { ... }`.
namespace Objects {

/// Gives null, and reports a defect, when the template is broken or its root is not of `type`.
QQuickItem* Create(QQmlComponent* from, QQuickItem* parent, const QMetaObject& type);

/// A new object on top of its siblings, owned by `parent`. Its first start and enable hooks have run on return.
template <typename T = QQuickItem>
T* Create(QQmlComponent* from, QQuickItem* parent)
{
    return static_cast<T*>(Create(from, parent, T::staticMetaObject));
}

/// Disables and hides the object and all within it now, and frees them at the end of the frame. An object may
/// destroy itself; destroying it again, or null, does nothing.
void Destroy(QQuickItem* object);
void DestroyChildren(QQuickItem* parent);

/// Puts the object over its siblings; in a Column, last.
void BringToFront(QQuickItem* object);

} // namespace Objects
