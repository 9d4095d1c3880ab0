import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// Across the top of its parent. The screen answers `backClicked` and `menuClicked`.
ComputerTopPanel {
    id: panel

    signal backClicked
    signal menuClicked

    width: parent.width
    height: bar.height
    animator: SlideAnimator { name: "TopPanel"; target: panel; from: Qt.TopEdge }
    backButton: bar.backButton
    menuButton: bar.menuButton
    nameLabel: bar.nameLabel
    userMessageContent: bar.messageContent
    spinnerPiece: spinner

    TopPanelBar {
        id: bar
        onBackClicked: panel.backClicked()
        onMenuClicked: panel.menuClicked()

        SpinnerPieceView { id: spinner; objectName: "thinking"; anchors.centerIn: parent; width: 112 }
    }
}
