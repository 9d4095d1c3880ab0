#pragma once

#include "Foundation/Event.h"

#include <QPointer>
#include <QQuickItem>

/// Refers to one loading of a scene. It may be kept after the scene has gone.
struct Scene {
    QString name;
    QPointer<QQuickItem> holder;
};

/// Loads scenes into the root scene, each over those before it, and under whatever the root scene gives a `z` above
/// 0. A scene is the QML file of its name, in any layer. It fills the canvas's column and takes all taps there.
namespace Scenes {

/// After the scene's first start and enable hooks, and before its start hooks.
inline Event<Scene> Loaded;
/// After the scene's disable hooks.
inline Event<Scene> Unloaded;

/// Loads in the next frame. An unknown name, or a broken scene, is a defect and loads nothing.
void Load(const QString& name);
/// Unloads in the next frame, unless it is gone already.
void Unload(const Scene& scene);

/// The loaded scene that `object` is part of; one without a name for the root scene's own objects.
Scene Of(QQuickItem* object);

} // namespace Scenes
