import QtQuick
import Krevelon.Localization
import Krevelon.Platform
import Krevelon.Shell

LoadingExplode {
    id: explode

    property real beat

    width: 680
    height: width
    shapes: shards.children
    burst: star
    textLabel: word
    textPanel: word

    Picture { id: star; anchors.fill: parent; source: "burst/star"; scale: 0.9 + 0.1 * explode.beat; cached: true }
    Shards { id: shards; anchors.centerIn: parent; reach: 480; grain: 2 }
    LocalizedText { id: word; anchors.centerIn: parent; key: "burst_boom"; fontSize: 120; bold: true; cached: true }

    ParallelAnimation {
        running: explode.visible
        loops: Animation.Infinite

        NumberAnimation { target: shards; property: "progress"; from: 0; to: 1; duration: 1200 }
        SequentialAnimation {
            NumberAnimation { target: explode; property: "beat"; to: 1; duration: 140; easing.type: Easing.OutCubic }
            NumberAnimation { target: explode; property: "beat"; to: 0; duration: 1060; easing.type: Easing.InOutSine }
        }
    }
}
