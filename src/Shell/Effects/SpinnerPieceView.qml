import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Give it a width; it leaps a fifth of that above its place.
SpinnerPiece {
    id: spinner

    readonly property alias color: body.color
    property real leap
    property real squash

    width: 135
    height: width
    image: body
    outlineImage: outline
    Accessible.role: Accessible.Animation

    Item {
        id: piece
        y: -0.2 * spinner.height * spinner.leap
        width: spinner.width
        height: spinner.height
        transform: Scale {
            origin { x: piece.width / 2; y: 0.89 * piece.height }
            xScale: 1 + spinner.squash
            yScale: 1 - spinner.squash
        }

        Picture { id: outline; anchors.fill: parent; source: "pieces/pawn-outline"; color: "transparent"; cached: true }
        Picture { id: body; anchors.fill: parent; source: "pieces/pawn"; cached: true }
    }

    SequentialAnimation {
        running: spinner.visible
        loops: Animation.Infinite

        PropertyAction { target: spinner; properties: "leap,squash"; value: 0 }
        PropertyAction { target: piece; property: "rotation"; value: 0 }
        NumberAnimation { target: spinner; property: "squash"; to: 0.14; duration: 160; easing.type: Easing.OutQuad }
        NumberAnimation { target: spinner; property: "squash"; to: 0; duration: 60 }
        ParallelAnimation {
            NumberAnimation { target: piece; property: "rotation"; to: 360; duration: 560; easing.type: Easing.InOutQuad }
            SequentialAnimation {
                NumberAnimation { target: spinner; property: "leap"; to: 1; duration: 280; easing.type: Easing.OutQuad }
                NumberAnimation { target: spinner; property: "leap"; to: 0; duration: 280; easing.type: Easing.InQuad }
            }
        }
        NumberAnimation { target: spinner; property: "squash"; to: 0.1; duration: 60 }
        NumberAnimation { target: spinner; property: "squash"; to: 0; duration: 200; easing.type: Easing.OutBack }
    }
}
