import QtQuick
import Krevelon.Puzzles

// Across the top of its parent: back, the level, its count to beat and the player's own. The screen answers
// `backClicked`.
LevelsTopPanel {
    id: panel

    signal backClicked

    property bool showsBest: true
    width: parent.width
    height: 260
    backButton: bar.backButton
    titleLabel: bar.titleLabel
    bestMovesLabel: showsBest ? bar.bestMovesLabel : null
    yourMovesLabel: bar.yourMovesLabel
    laurelLeft: bar.laurelLeft
    laurelRight: bar.laurelRight
    separator: bar.separator

    LevelsTopBar { id: bar; showsBest: panel.showsBest; onBackClicked: panel.backClicked() }
}
