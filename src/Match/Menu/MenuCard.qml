import QtQuick
import Krevelon.Localization
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// The in-game menus' card over the dimmed game: what each side has lost, then the buttons given as children.
DialogFrame {
    id: frame

    default property alias buttons: actions.data
    readonly property alias capturedText: caption
    readonly property alias playerCapturedPanel: playerRow
    readonly property alias enemyCapturedPanel: enemyRow

    name: "MenuPanel"
    padding: Sizes.margin
    cardWidth: 984

    LocalizedText {
        id: caption
        objectName: "capturedCaption"
        width: parent.width
        alignment: Qt.AlignHCenter
        fontSize: Sizes.heading
        bold: true
        maxLines: 1
        key: "gameplay_captured"
    }
    CapturedPiecesPanelView { id: enemyRow; objectName: "enemyCaptured"; width: parent.width }
    CapturedPiecesPanelView { id: playerRow; objectName: "playerCaptured"; width: parent.width }
    Item { width: 1; height: Sizes.gap / 2 }
    Column { id: actions; width: parent.width; spacing: Sizes.gap }
}
