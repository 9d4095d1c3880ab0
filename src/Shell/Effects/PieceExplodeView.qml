import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// As large as a square of the board, and draws up to two squares beyond it. It turns itself, through `rotation`;
// its word, which may be drawn in a layer above all bursts, turns with it and is then turned back near upright.
PieceExplode {
    id: explode

    component Move: NumberAnimation { property: "scale"; easing.type: Easing.OutCubic }

    width: 135
    height: width
    shapes: shards.children
    burst: star
    textLabel: word
    textPanel: turn
    animator: StateAnimator {
        AnimationState {
            name: "PieceExplode_1"

            SequentialAnimation {
                // Large enough from the start to hide the piece as it goes.
                Move { target: star; from: 0.55; to: 1.2; duration: 90 }
                Move { target: star; to: 0.95; duration: 160 }
                Move { target: star; to: 1; duration: 370; easing.type: Easing.Linear }
                Move { target: star; to: 0; duration: 220; easing.type: Easing.InBack }
            }
            // A white core inside a broad ring of the flash's colour, which shows on a light board too.
            SequentialAnimation {
                Move { target: glare; from: 0.5; to: 0.6; duration: 60 }
                Move { target: glare; to: 0; duration: 130; easing.type: Easing.InQuad }
            }
            Move { target: wave; from: 0.3; to: 1; duration: 380 }
            NumberAnimation { target: wave; property: "opacity"; from: 1; to: 0; duration: 380 }
            NumberAnimation { target: shards; property: "progress"; from: 0; to: 1; duration: 1100 }
            SequentialAnimation {
                Move { target: word; from: 0; to: 0; duration: 70 }
                Move { target: word; to: 1; duration: 220; easing { type: Easing.OutBack; overshoot: 3 } }
                PauseAnimation { duration: 390 }
                Move { target: word; to: 0; duration: 200; easing.type: Easing.InBack }
            }
        }
    }

    Picture {
        id: wave
        anchors.centerIn: parent
        width: 330
        height: width
        source: "burst/wave"
        color: star.color
        opacity: 0
        cached: true
    }
    Shards { id: shards; anchors.centerIn: parent; fall: 70; down: 90 - explode.rotation }
    Picture {
        id: star
        anchors.centerIn: parent
        width: 190
        height: width
        source: "burst/star"
        scale: 0
        visible: scale > 0
        cached: true

        Picture { id: glare; anchors.fill: parent; source: "burst/star"; scale: 0; visible: scale > 0; cached: true }
    }
    Item { id: turn }
    Label {
        id: word

        readonly property bool isLayered: explode.wordLayer !== null

        parent: explode.wordLayer ?? explode
        x: (isLayered ? explode.x : 0) + (explode.width - width) / 2
        y: (isLayered ? explode.y : 0) + (explode.height - height) / 2
        rotation: (isLayered ? explode.rotation : 0) + turn.rotation
        width: 164
        alignment: Qt.AlignHCenter
        fontSize: 48
        bold: true
        maxLines: 1
        outlineWidth: 8
        scale: 0
        visible: scale > 0 && explode.visible
        cached: true
    }
}
