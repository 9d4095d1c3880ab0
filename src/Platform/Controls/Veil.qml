import QtQuick
import QtQuick.Window
import Krevelon.Platform

// Dims what lies behind, and takes its taps. Where it is narrower than the window, the root's side veils follow it.
Blocker {
    id: veil

    property int number: 0
    readonly property real shownLevel: visible ? opacity : 0

    function report() {
        if (number === 0)
            return
        const left = mapToItem(null, 0, 0)
        const right = mapToItem(null, width, 0)
        const isNarrower = Window.window && right.x - left.x < Window.window.width - 1
        Veils.report(number, isNarrower ? shownLevel : 0)
    }

    onShownLevelChanged: report()
    onWidthChanged: report()
    Component.onCompleted: { number = Veils.enrol(); report() }
    Component.onDestruction: Veils.report(number, 0)

    Connections {
        target: veil.Window.window
        function onWidthChanged() { veil.report() }
    }

    Picture { anchors.fill: parent; color: Veils.shade }
}
