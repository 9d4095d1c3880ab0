#pragma once

#include "Online/MatchCells/GameMatchCell.h"
#include "Platform/Controls/Label.h"

/// Match cells in each of their states, in the player's theme, and which one was tapped last.
class MatchCellSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnFirstStart() override;

    SCENE_REF(GameMatchCell, yourTurn);
    SCENE_REF(GameMatchCell, waiting);
    SCENE_REF(GameMatchCell, seeking);
    SCENE_REF(GameMatchCell, won);
    SCENE_REF(GameMatchCell, lost);
    SCENE_REF(GameMatchCell, drawn);
    SCENE_REF(GameMatchCell, resigned);
    SCENE_REF(Label, selected);
    SCENE_REF(Picture, backdrop);
    std::vector<Subscription> selections_;
};
