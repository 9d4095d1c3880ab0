import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// Play, and next or skip beside it, across the bottom of its parent. The screen answers the three signals.
LevelsBottomPanel {
    id: panel

    signal playClicked
    signal nextClicked
    signal skipClicked

    width: parent.width
    height: Sizes.buttonHeight + 2 * Sizes.margin
    playButton: play
    readonly property alias play: play
    nextButton: next
    skipButton: skip

    Row {
        anchors.centerIn: parent
        spacing: Sizes.gap

        ButtonTextView { id: play; objectName: "playButton"; width: 520; key: "levels_play"; onClicked: panel.playClicked() }
        ButtonTextView { id: next; objectName: "nextButton"; width: 440; key: "levels_next"; onClicked: panel.nextClicked() }
        ButtonTextView { id: skip; objectName: "skipButton"; width: 440; key: "levels_skip"; onClicked: panel.skipClicked() }
    }
}
