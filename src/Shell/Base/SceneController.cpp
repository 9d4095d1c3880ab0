/*
 * Turns requests for screens into timed loads and unloads, and keeps the stack of open names in
 * step. Each request first takes input away, then changes the stack where needed, then hands the
 * work to Scenes. The two subscriptions made in the constructor close the circle: a finished load
 * or unload starts the timer that gives input back.
 */
#include "Shell/Base/SceneController.h"

SceneController::SceneController(QQuickItem* parent) : Component(parent)
{
    // The first controller stays the shared one for as long as it lives.
    if (!Controller)
        Controller = this;
    // For the whole run: the lock is lifted by whichever change finishes first.
    loaded_ = Scenes::Loaded.Subscribe([this](const Scene&) { Handle_SceneLoaded(); });
    unloaded_ = Scenes::Unloaded.Subscribe([this](const Scene&) { Handle_SceneUnloaded(); });
}

void SceneController::LoadFirstScene(SceneType type)
{
    LoadScene(type, Scene());
}

void SceneController::LoadScene(SceneType type, const Scene& /*fromScene*/)
{
    LockInput();
    Push(type);
    // Asked for now; the scene comes in the next frame.
    Scenes::Load(SceneInfo::Name(type));
}

void SceneController::LoadScene(SceneType type, Seconds delay)
{
    LockInput();
    Push(type);
    StartLoad(SceneInfo::Name(type), delay);
}

void SceneController::ReplaceScene(SceneType type, const Scene& fromScene, Seconds delay)
{
    // A delay of 1 s loads at 0.8 s and unloads at 1 s. The default 0 gives a load time of -0.2 s,
    // which StartLoad raises to 0, so both fall due together.
    XReplaceScene(type, fromScene, delay, delay - kReplaceLead);
}

void SceneController::XReplaceScene(SceneType type, const Scene& fromScene, Seconds delayToUnload, Seconds delayToLoad)
{
    LockInput();
    sceneNames_.removeOne(fromScene.name);
    Push(type);
    // At equal times the new one comes first, so that no frame shows neither.
    StartLoad(SceneInfo::Name(type), delayToLoad);
    StartUnload(fromScene, delayToUnload);
}

void SceneController::ReplaceSameScene(const Scene& scene)
{
    // The stack is left alone, since the same name goes and comes back.
    LockInput();
    StartUnload(scene, 0s);
    StartLoad(scene.name, kInputLock);
}

void SceneController::UnloadScene(const Scene& scene, Seconds delay)
{
    LockInput();
    SceneWillUnloaded.Raise(SceneInfo::Type(scene.name));
    // The top name goes without being compared with the scene's, so the scene passed in has to be
    // the top one.
    if (!sceneNames_.isEmpty())
        sceneNames_.removeLast();
    StartUnload(scene, delay);
}

void SceneController::StartLoad(const QString& name, Seconds delay)
{
    After(std::max(delay, Seconds(0)), [name] { Scenes::Load(name); });
}

void SceneController::StartUnload(const Scene& scene, Seconds delay)
{
    After(std::max(delay, Seconds(0)), [scene] { Scenes::Unload(scene); });
}

void SceneController::Handle_SceneLoaded()
{
    EnableEventSystem();
}

void SceneController::Handle_SceneUnloaded()
{
    EnableEventSystem();
}

void SceneController::EnableEventSystem()
{
    After(kInputLock, [] { Input::SetEnabled(true); });
}
