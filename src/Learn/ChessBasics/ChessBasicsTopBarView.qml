import QtQuick
import Krevelon.Learn
import Krevelon.Platform
import Krevelon.Shell

// Across the top: skip this step on the left, skip the rest of this part on the right.
ChessBasicsTopBar {
    id: bar

    signal skipClicked
    signal skipAllClicked

    anchors { left: parent.left; right: parent.right; top: parent.top }
    height: 168
    animator: SlideAnimator { name: "ChessBasicsTopBar"; target: bar; from: Qt.TopEdge }
    skipButton: skip
    skipAllButton: skipAll

    ButtonTextView {
        id: skip
        objectName: "skipButton"
        anchors { left: parent.left; leftMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
        width: 360
        radius: height / 2
        fontSize: Sizes.caption
        key: "basics_skip"
        onClicked: bar.skipClicked()
    }
    ButtonTextView {
        id: skipAll
        objectName: "skipAllButton"
        anchors { right: parent.right; rightMargin: Sizes.margin; verticalCenter: parent.verticalCenter }
        width: 540
        radius: height / 2
        fontSize: Sizes.caption
        key: "basics_skipmoves"
        onClicked: bar.skipAllClicked()
    }
}
