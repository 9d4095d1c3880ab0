import QtQuick
import Krevelon.Match
import Krevelon.Platform
import Krevelon.Shell

// A card of emoji that rises over the submit bar. Give it a width; its pointer stands at `pointerX`, over the
// button that opens it.
MessageSelectionPanel {
    id: panel

    property real pointerX: width - 120

    implicitWidth: 984
    implicitHeight: card.height + 28 + 36
    bkgImage: card
    arrowImage: arrow
    cancelBtnImage: cancelCircle
    animator: SlideAnimator { name: "MessageSelectionPanel"; target: panel; from: Qt.BottomEdge; distance: 160 }

    Picture {
        id: arrow
        x: panel.pointerX - width / 2
        y: card.y + card.height - width / 2 - 4
        width: 56
        height: 56
        radius: 8
        rotation: 45
    }
    Picture {
        id: card
        y: 36
        width: parent.width
        height: grid.height + 2 * Sizes.gap
        radius: 2 * Sizes.radius

        Grid {
            id: grid
            x: Sizes.gap
            y: Sizes.gap
            columns: 6
            spacing: (card.width - 2 * Sizes.gap - columns * 140) / (columns - 1)

            Repeater {
                model: panel.emojis

                Button {
                    required property int index
                    required property string modelData
                    // The message number, which the panel reads back.
                    objectName: String(index)
                    readonly property string icon: modelData
                    width: 140
                    height: 140
                    title: modelData.split("/")[1]
                    onClicked: panel.SelectMessage(this)

                    ButtonFace {
                        dip: 10

                        Picture { anchors { fill: parent; margins: 10 } source: modelData; ownColors: true; cached: true }
                    }
                }
            }
        }
    }
    Button {
        objectName: "cancelMessage"
        x: card.width - width / 2 - 36
        y: -width / 2 + 36
        width: Sizes.smallestTap
        height: Sizes.smallestTap
        key: "gameplay_noMessage"
        onClicked: panel.SelectCancel()

        ButtonFace {
            Picture {
                id: cancelCircle
                anchors { fill: parent; margins: 12 }
                radius: width / 2
                outlineWidth: 6
                outlineColor: card.color
            }
            Picture { anchors.centerIn: parent; width: 48; height: 48; source: "icons/close"; color: card.color }
        }
    }
}
