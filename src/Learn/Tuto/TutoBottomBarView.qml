import QtQuick
import Krevelon.Learn
import Krevelon.Platform
import Krevelon.Shell

// Across the bottom, near the thumb: the main button on the right and, when the bar has one, the other beside it.
TutoBottomBar {
    id: bar

    signal continueClicked
    signal repeatClicked

    property bool hasRepeat: false
    property alias continueKey: go.key
    property alias continueName: go.objectName
    property alias repeatKey: back.key
    property alias repeatName: back.objectName

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Sizes.buttonHeight + 2 * Sizes.margin
    animator: SlideAnimator { name: "TutoBottomBar"; target: bar; from: Qt.BottomEdge }
    continueButton: go
    repeatButton: hasRepeat ? back : null

    Row {
        anchors.centerIn: parent
        spacing: Sizes.gap

        ButtonTextView {
            id: back
            visible: bar.hasRepeat
            width: (bar.width - 2 * Sizes.margin - Sizes.gap) / 2
            onClicked: bar.repeatClicked()
        }
        ButtonTextView {
            id: go
            width: bar.hasRepeat ? back.width : 2 * back.width + Sizes.gap
            onClicked: bar.continueClicked()
        }
    }
}
