import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Samples

BoardSampler {
    id: screen
    manager: gameManager
    statusLabel: status
    restLabel: rest

    SampleGameManager { id: gameManager; board: boardView }
    Picture { anchors.fill: parent; color: "#808080" }
    Label { id: status; objectName: "status"; x: Sizes.margin; y: 200; width: 984; fontSize: Sizes.heading; bold: true }
    Label { id: rest; objectName: "rest"; x: Sizes.margin; y: 290; width: 984; fontSize: Sizes.caption }
    UIBoardView { id: boardView; objectName: "board"; anchors.centerIn: parent; gameManager: gameManager }
    Flow {
        anchors { left: parent.left; right: parent.right; top: boardView.bottom; margins: Sizes.margin }
        spacing: Sizes.gap

        SampleButton { text: "undo"; onClicked: screen.SelectUndo() }
        SampleButton { text: "redo"; onClicked: screen.SelectRedo() }
        SampleButton { text: "capture"; onClicked: screen.SelectPosition(0) }
        SampleButton { text: "specials"; onClicked: screen.SelectPosition(1) }
        SampleButton { text: "mate"; onClicked: screen.SelectPosition(2) }
    }
}
