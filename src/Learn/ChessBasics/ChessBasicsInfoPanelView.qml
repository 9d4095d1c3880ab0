import QtQuick
import Krevelon.Learn
import Krevelon.Platform

// The course's questions and its closing words, large in the middle of the screen under the course's knight.
ChessBasicsInfoPanel {
    id: panel

    infoLabel: label
    opacity: 0
    enabled: opacity > 0
    animator: StateAnimator {
        AnimationState {
            name: "ChessBasicsInfoPanel_FadeIn"
            NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: 320; easing.type: Easing.OutCubic }
            NumberAnimation { target: panel; property: "scale"; from: 0.94; to: 1; duration: 320; easing.type: Easing.OutCubic }
        }
        AnimationState {
            name: "ChessBasicsInfoPanel_FadeOut"
            NumberAnimation { target: panel; property: "opacity"; to: 0; duration: 240; easing.type: Easing.OutCubic }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width
        spacing: Sizes.margin

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 220
            height: 220
            source: "pieces/knight"
            color: label.color
        }
        Label { id: label; objectName: "infoText"; width: parent.width; alignment: Qt.AlignHCenter; fontSize: Sizes.heading }
    }
}
