#pragma once

#include "Platform/Controls/Picture.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scenes.h"
#include "Platform/Window/Input.h"
#include "Shell/Base/SceneType.h"

/// Opens and closes the game's screens over the root scene, keeps the names of those open, and takes input away
/// while they change. Input comes back 0.5 s after the first load or unload that finishes.
///
/// The stack changes when asked, not when the scene has loaded: a screen that leaves is off the stack at once, so the
/// one below already finds itself on top when it hears of the unload.
class SceneController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline QPointer<SceneController> Controller;

    static constexpr Seconds kInputLock = 500ms;
    /// A replacing scene loads so long before the old one goes, so that no bare frame shows between them.
    static constexpr Seconds kReplaceLead = 200ms;

    /// Before the unload of that type, while its screen is still on the stack.
    Event<SceneType> SceneWillUnloaded;

    explicit SceneController(QQuickItem* parent = nullptr);

    /// The top of the stack; empty when nothing is open.
    QString CurrentSceneName() const { return sceneNames_.isEmpty() ? QString() : sceneNames_.last(); }
    /// The scene is on top of the stack, as it is again once the one over it has gone.
    bool IsCurrentScene(const Scene& scene) const { return CurrentSceneName() == scene.name; }
    const QStringList& SceneNames() const { return sceneNames_; }

    void SetBkgColor(const QColor& color) { bkgImage->SetColor(color); }
    Picture* BkgImage() const { return bkgImage; }

    void LoadFirstScene(SceneType type);
    /// The caller's scene stays below.
    void LoadScene(SceneType type, const Scene& fromScene);
    void LoadScene(SceneType type, Seconds delay);
    /// The new scene loads kReplaceLead before the old one goes.
    void ReplaceScene(SceneType type, const Scene& fromScene, Seconds delay = 0s);
    void XReplaceScene(SceneType type, const Scene& fromScene, Seconds delayToUnload, Seconds delayToLoad);
    /// A fresh copy of the same screen, 0.5 s after the old one goes.
    void ReplaceSameScene(const Scene& scene);
    /// Only the top of the stack leaves this way.
    void UnloadScene(const Scene& scene, Seconds delay);

private:
    void LockInput() { Input::SetEnabled(false); }
    void Push(SceneType type) { sceneNames_.append(SceneInfo::Name(type)); }
    void StartLoad(const QString& name, Seconds delay);
    void StartUnload(const Scene& scene, Seconds delay);
    void Handle_SceneLoaded();
    void Handle_SceneUnloaded();
    void EnableEventSystem();

    SCENE_REF(Picture, bkgImage);
    QStringList sceneNames_;
    Subscription loaded_;
    Subscription unloaded_;
};
