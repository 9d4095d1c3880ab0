import QtQuick
import Krevelon.Platform

// The samples of a scene, as small buttons named by what they do, between the header and the bottom.
Flow {
    id: flow

    required property list<string> names
    signal picked(string name)

    anchors { fill: parent; margins: Sizes.gap; topMargin: 180; bottomMargin: 420 }
    spacing: 12

    Repeater {
        model: flow.names

        SheetButton {
            required property string modelData
            objectName: modelData
            width: 252
            height: 100
            text: modelData
            color: "#fc74a6"
            textColor: "#353769"
            onClicked: flow.picked(modelData)
        }
    }
}
