import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Samples

BoardSampler {
    id: screen
    manager: gameManager
    statusLabel: status
    restLabel: rest
    preview: preview

    SampleGameManager { id: gameManager; board: boardView }
    Picture { anchors.fill: parent; color: "#808080" }
    // A preview as small as any screen shows one: 16 pixels a square in the window that the game opens with.
    FENBoardView { id: preview; objectName: "preview"; x: 50; y: 25; boardWidth: 320 }
    Label { id: status; objectName: "status"; x: 400; y: 120; width: 632; fontSize: Sizes.heading; bold: true }
    Label { id: rest; objectName: "rest"; x: 400; y: 210; width: 632; fontSize: Sizes.caption }
    UIBoardView { id: boardView; objectName: "board"; anchors.centerIn: parent; gameManager: gameManager }
    Flow {
        anchors { left: parent.left; right: parent.right; top: boardView.bottom; margins: Sizes.margin }
        spacing: Sizes.gap

        SampleButton { text: "undo"; onClicked: screen.SelectUndo() }
        SampleButton { text: "redo"; onClicked: screen.SelectRedo() }
        SampleButton { text: "capture"; onClicked: screen.SelectPosition(0) }
        SampleButton { text: "specials"; onClicked: screen.SelectPosition(1) }
        SampleButton { text: "mate"; onClicked: screen.SelectPosition(2) }
        SampleButton { text: "theme"; onClicked: screen.SelectNextTheme() }
    }
}
