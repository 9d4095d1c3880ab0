import QtQuick
import Krevelon.Platform

// The states "<name>_Show", "<name>_Hide" and "<name>_QuickHide", as a fade. The other motions build on `progress`.
// A hidden target takes no taps but stays active. A state that interrupts another carries on from where that was.
StateAnimator {
    id: animator

    required property string name
    required property Item target
    // Fades along, and keeps taps from what lies behind until it is gone.
    property Item backdrop
    property bool shown: false
    property int duration: 280
    // From 0, hidden, to 1, shown.
    property real progress: 0
    property real targetOpacity: progress

    readonly property list<Binding> effects: [
        Binding { target: animator.target; property: "opacity"; value: animator.targetOpacity },
        Binding { target: animator.target; property: "enabled"; value: animator.shown },
        Binding { target: animator.backdrop; property: "opacity"; value: animator.progress },
        Binding { target: animator.backdrop; property: "enabled"; value: animator.shown || animator.progress > 0 }
    ]

    Component.onCompleted: progress = shown ? 1 : 0

    AnimationState {
        name: animator.name + "_Show"
        PropertyAction { target: animator; property: "shown"; value: true }
        NumberAnimation {
            target: animator; property: "progress"; to: 1
            duration: animator.duration; easing.type: Easing.OutCubic
        }
    }
    AnimationState {
        name: animator.name + "_Hide"
        PropertyAction { target: animator; property: "shown"; value: false }
        NumberAnimation {
            target: animator; property: "progress"; to: 0
            duration: animator.duration; easing.type: Easing.OutCubic
        }
    }
    AnimationState {
        name: animator.name + "_QuickHide"
        PropertyAction { target: animator; property: "shown"; value: false }
        NumberAnimation { target: animator; property: "progress"; to: 0; duration: animator.duration / 2 }
    }
}
