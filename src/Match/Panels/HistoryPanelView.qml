import QtQuick
import Krevelon.Match

// Steps back and forth through the moves played. Its game manager is the screen's.
HistoryPanel {
    id: panel

    property alias startOffset: bar.startOffset

    implicitWidth: bar.implicitWidth
    implicitHeight: bar.implicitHeight
    animator: bar.animator
    undoButton: bar.undoButton
    redoButton: bar.redoButton
    startButton: bar.startButton
    stopBtnText: bar.stopBtnText

    BrowsingPanelView {
        id: bar
        anchors.fill: parent
        name: "HistoryPanel"
        icon: "icons/history"
        startKey: "History"
        onStartClicked: panel.SelectHistory()
        onStopClicked: panel.SelectBack()
        onUndoClicked: panel.UndoHistoryMove()
        onRedoClicked: panel.RedoHistoryMove()
    }
}
