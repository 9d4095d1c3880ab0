#pragma once

#include "Match/Menu/InGameMenu.h"

/// The in-game menu of level play, of the game on one device and of editor play: the pieces lost, retry and close.
class LevelMenuPanel : public InGameMenu {
    Q_OBJECT
    QML_ELEMENT

public:
    using InGameMenu::InGameMenu;

    /// Makes the second button a retry button, for good.
    void Manage() { SetResignButton(MenuAction::Reset, true); }
};
