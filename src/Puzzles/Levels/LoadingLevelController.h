#pragma once

#include "Platform/Controls/Picture.h"
#include "PlayerInfo/Records/LevelOnline.h"
#include "Shell/Base/SceneType.h"
#include "Shell/Effects/LoadingInfoPanel.h"

/// Stands between two plays: starts the same level again, fetches the next one, or starts the current challenge
/// again, as the blackboard's `nextLevelType` says, and then opens the play scene in its place.
class LoadingLevelController : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    std::optional<LevelOnline> levelOnline;

    SCENE_REF(LoadingInfoPanel, loadingPanel);
    SCENE_REF(QQuickItem, canvas);
    SCENE_REF(Picture, bkgImage);

private:
    void OnStart() override;
    void ShowRetryLevelOnline();
    void SearchLevelOnline(int levelId);
    void ShowChallenge();
    void Play(SceneType scene);
};
