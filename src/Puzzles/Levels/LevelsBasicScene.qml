import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The basic levels: the level and its count on top, the preview of where it stands in the middle with the switch to
// its start under it, and play and next or skip at the bottom.
LevelsBasicController {
    id: screen

    animator: FadeAnimator { name: "LevelsMenu"; target: content; shown: true }
    board: preview
    canvas: content
    levelsTopPanel: header
    levelsBottomPanel: bar
    loadingText: loading
    topBkg: top
    bottomBkg: bottom
    stateSwitcherButton: switcher

    Item {
        id: content
        anchors.fill: parent

        // The screens below must not show through.
        Picture { anchors.fill: parent; color: top.color }
        Picture { id: top; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: frame.top } }
        Picture {
            id: bottom
            anchors { left: parent.left; right: parent.right; top: frame.bottom; bottom: parent.bottom }
        }
        LevelsTopPanelView { id: header; objectName: "levelsHeader"; showsBest: false; onBackClicked: screen.SelectBack() }
        Item {
            id: frame
            anchors.centerIn: parent
            width: 1080
            height: 1080

            FENBoardView { id: preview; objectName: "preview"; anchors.centerIn: parent; boardWidth: 936 }
        }
        Label { id: loading; anchors { top: frame.bottom; horizontalCenter: parent.horizontalCenter } visible: false }
        SwitcherButtonView {
            id: switcher
            objectName: "switcher"
            anchors { top: frame.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
        }
        LevelsBottomPanelView {
            id: bar
            objectName: "levelsBar"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin }
            onPlayClicked: screen.SelectPlay()
            onNextClicked: screen.SelectNext()
            onSkipClicked: screen.SelectSkip()
        }
    }
}
