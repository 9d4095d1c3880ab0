#pragma once

#include "Platform/Controls/Label.h"
#include "Platform/Scene/Component.h"

/// Sends the player's kept best of today's daily challenge, as the play screen does on a solve, and reports once the
/// period's leaderboard holds the player's record. Also leaves the weekly challenge on the blackboard, as the start
/// screen does.
class ScoreSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    Q_INVOKABLE void SelectSend();
    /// Only waits for the record, which another screen sends.
    Q_INVOKABLE void SelectCheck() { CheckBoard(); }
    Q_INVOKABLE void SelectWeekly();

private:
    void CheckBoard();

    SCENE_REF(Label, report);
};
