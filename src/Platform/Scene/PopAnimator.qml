import QtQuick
import Krevelon.Platform

// Shows and hides by growing into place while it fades.
FadeAnimator {
    id: animator

    property real hiddenScale: 0.85

    readonly property Binding growth: Binding {
        target: animator.target
        property: "scale"
        value: animator.hiddenScale + (1 - animator.hiddenScale) * animator.progress
    }

    duration: 240
}
