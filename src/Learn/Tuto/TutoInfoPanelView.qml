import QtQuick
import Krevelon.Learn
import Krevelon.Platform

// The step's words, in the middle of the room they are given. The panel drops in and rises out; a new text only
// fades its words.
TutoInfoPanel {
    id: panel

    infoLabel: label
    opacity: 0
    animator: StateAnimator {
        component Fade: NumberAnimation { duration: 280; easing.type: Easing.OutCubic }

        AnimationState {
            name: "TutoInfoPanel_Show"
            Fade { target: panel; property: "opacity"; to: 1 }
            Fade { target: slide; property: "y"; to: 0 }
            Fade { target: label; property: "opacity"; to: 1 }
        }
        AnimationState {
            name: "TutoInfoPanel_Hide"
            Fade { target: panel; property: "opacity"; to: 0 }
            Fade { target: slide; property: "y"; to: -Sizes.margin }
        }
        AnimationState {
            name: "TutoInfoPanel_FadeIn"
            Fade { target: panel; property: "opacity"; to: 1 }
            Fade { target: slide; property: "y"; to: 0 }
            Fade { target: label; property: "opacity"; from: 0; to: 1 }
        }
        AnimationState {
            name: "TutoInfoPanel_FadeOut"
            Fade { target: label; property: "opacity"; to: 0 }
        }
    }
    transform: Translate { id: slide; y: -Sizes.margin }

    Label {
        id: label
        objectName: "stepText"
        anchors.fill: parent
        alignment: Qt.AlignHCenter
        fontSize: Sizes.body
    }
}
