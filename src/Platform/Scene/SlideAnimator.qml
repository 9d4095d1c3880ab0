import QtQuick
import Krevelon.Platform

// Shows and hides by sliding from an edge. The target keeps its place in the layout.
FadeAnimator {
    id: animator

    property int from: Qt.BottomEdge
    readonly property bool sideways: from === Qt.LeftEdge || from === Qt.RightEdge
    property real distance: sideways ? target.width : target.height
    readonly property real shift: (1 - progress) * distance * (from === Qt.LeftEdge || from === Qt.TopEdge ? -1 : 1)

    readonly property Translate translation: Translate {
        x: animator.sideways ? animator.shift : 0
        y: animator.sideways ? 0 : animator.shift
    }

    // Solid for most of the way, and never left standing in sight by a distance that ends short of the edge.
    targetOpacity: Math.min(1, progress * 3)

    Component.onCompleted: target.transform.push(translation)
}
