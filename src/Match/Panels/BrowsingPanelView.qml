import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// The history or the analysis bar under the board. At rest it is one button that starts the mode; in the mode, a
// step back, the way back to the game and a step forward. The panel's own view names the states and the texts.
Item {
    id: bar

    required property string name
    required property string icon
    required property string startKey
    property real mode: 0
    // Where the start button stands off the middle, so that two bars in one place show both buttons at rest.
    property real startOffset: 0
    readonly property alias animator: motion
    readonly property alias undoButton: undo
    readonly property alias redoButton: redo
    readonly property alias startButton: start
    readonly property alias stopBtnText: stop

    signal startClicked
    signal stopClicked
    signal undoClicked
    signal redoClicked

    implicitWidth: 984
    implicitHeight: Sizes.buttonHeight

    SlideAnimator {
        id: motion
        name: bar.name
        target: bar
        from: Qt.BottomEdge
        distance: 2 * bar.height

        AnimationState {
            name: bar.name + "_Show" + bar.startKey
            NumberAnimation { target: bar; property: "mode"; to: 1; duration: 250; easing.type: Easing.OutCubic }
        }
        AnimationState {
            name: bar.name + "_Hide" + bar.startKey
            NumberAnimation { target: bar; property: "mode"; to: 0; duration: 250; easing.type: Easing.OutCubic }
        }
    }

    ButtonView {
        id: start
        objectName: bar.name === "HistoryPanel" ? "historyButton" : "analyzeButton"
        anchors { centerIn: parent; horizontalCenterOffset: bar.startOffset }
        width: 300
        icon: bar.icon
        key: bar.name === "HistoryPanel" ? "gameplay_history" : "gameplay_analyze"
        opacity: 1 - bar.mode
        visible: bar.mode < 1
        enabled: bar.mode < 0.5
        onClicked: bar.startClicked()
    }
    Item {
        anchors.fill: parent
        opacity: bar.mode
        visible: bar.mode > 0
        enabled: bar.mode > 0.5

        ButtonView {
            id: undo
            objectName: "undoButton"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            width: 220
            icon: "icons/undo"
            key: "gameplay_stepBack"
            onClicked: bar.undoClicked()
        }
        ButtonTextView {
            id: stop
            objectName: "stopButton"
            anchors { left: undo.right; right: redo.left; margins: Sizes.gap; verticalCenter: parent.verticalCenter }
            radius: height / 2
            key: "gameplay_backToGame"
            onClicked: bar.stopClicked()
        }
        ButtonView {
            id: redo
            objectName: "redoButton"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 220
            icon: "icons/redo"
            key: "gameplay_stepForward"
            onClicked: bar.redoClicked()
        }
    }
}
