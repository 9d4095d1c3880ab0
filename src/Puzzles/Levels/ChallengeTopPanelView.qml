import QtQuick
import Krevelon.Puzzles

// Across the top of its parent: back, the challenge and the player's kept best. The screen answers `backClicked`.
ChallengeTopPanel {
    id: panel

    signal backClicked

    width: parent.width
    height: 260
    backButton: bar.backButton
    titleLabel: bar.titleLabel
    yourMovesLabel: bar.yourMovesLabel
    laurelLeft: bar.laurelLeft
    laurelRight: bar.laurelRight
    separator: bar.separator

    LevelsTopBar { id: bar; showsBest: false; onBackClicked: panel.backClicked() }
}
