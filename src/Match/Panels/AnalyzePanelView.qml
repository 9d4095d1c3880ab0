import QtQuick
import Krevelon.Match

// Tries moves of either side and takes them back. Its game manager is the screen's.
AnalyzePanel {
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
        name: "AnalyzePanel"
        icon: "icons/analyze"
        startKey: "Analyze"
        onStartClicked: panel.SelectAnalyze()
        onStopClicked: panel.SelectAnalyzing()
        onUndoClicked: panel.UndoAnalyzeMove()
        onRedoClicked: panel.RedoAnalyzeMove()
    }
}
