import QtQuick

// One named state of a StateAnimator: the animations within it run together.
ParallelAnimation {
    required property string name
}
