#pragma once

#include "Puzzles/List/FENBoard.h"

/// Preview boards at the sizes that the screens give them, in the player's theme.
class FENBoardSampler : public Component {
    Q_OBJECT
    QML_ELEMENT

private:
    void OnFirstStart() override;

    SCENE_REF(FENBoard, large);
    SCENE_REF(FENBoard, medium);
    SCENE_REF(FENBoard, small);
    SCENE_REF(FENBoard, smallest);
};
