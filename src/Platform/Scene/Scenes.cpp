/*
 * Loads and unloads scenes by posting the work to the dispatcher, so neither happens within the
 * caller's own call. Each scene gets a holder directly under the root scene, and that holder
 * stands for the scene: unloading destroys it, and looking up an object's scene walks up the
 * parents to it.
 */
#include "Platform/Scene/Scenes.h"

#include "Platform/Scene/Dispatcher.h"
#include "Platform/Scene/Lifecycle.h"
#include "Platform/Scene/Objects.h"
#include "Platform/Scene/SceneHolder.h"
#include "Platform/Window/Stage.h"

namespace Scenes {
namespace {

void LoadNow(const QString& name)
{
    Stage& stage = Stage::Current();
    const CanvasScaler& canvas = stage.Canvas();
    auto* holder = new SceneHolder(name, stage.RootScene(), canvas, [&canvas] { return canvas.Column(); });
    // In a wide window, panels that wait beside the column must not show.
    holder->setClip(true);
    if (Objects::Create(stage.Template(name), holder))
        Loaded.Raise({name, holder});
    else
        Objects::Destroy(holder);
}

void UnloadNow(const Scene& scene)
{
    // Two unloads posted for one scene raise Unloaded once: the second finds the holder retired,
    // or the pointer null after it was freed.
    if (!scene.holder || Lifecycle::IsRetired(*scene.holder))
        return;
    Objects::Destroy(scene.holder);
    Unloaded.Raise(scene);
}

} // namespace

void Load(const QString& name)
{
    Dispatcher::Post(Stage::Current().AsOwner(), [name] { LoadNow(name); });
}

void Unload(const Scene& scene)
{
    Dispatcher::Post(Stage::Current().AsOwner(), [scene] { UnloadNow(scene); });
}

Scene Of(QQuickItem* object)
{
    // A holder that is not directly under the root scene is passed over, and the walk goes on
    // upwards. A null object gives the empty Scene.
    for (QQuickItem* item = object; item; item = item->parentItem())
        if (dynamic_cast<SceneHolder*>(item) && item->parentItem() == Stage::Current().RootScene())
            return {item->objectName(), item};
    return {};
}

} // namespace Scenes
