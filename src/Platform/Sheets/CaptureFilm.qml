import QtQuick
import Krevelon.Platform

// The game's rule as a short film, on a small board with discs for pieces. `progress` runs it from 0 to 1.
Item {
    id: film

    property real progress
    property color color
    property color playerColor
    property color enemyColor

    readonly property real cell: width / 5
    readonly property real travel: phase(0.14, 0.2)

    // How far the part of the film that begins at `start` has come, from 0 to 1, eased out.
    function phase(start: real, length: real): real {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (progress - start) / length)), 3)
    }

    component Disc: Picture {
        property real file
        property real rank

        x: (file + 0.2) * parent.width / 5
        y: (rank + 0.2) * parent.width / 5
        width: 0.6 * parent.width / 5
        height: width
        radius: width / 2
    }

    width: 840
    height: width

    Repeater {
        model: 25

        Picture {
            required property int index
            readonly property int file: index % 5
            readonly property int rank: index / 5
            readonly property real light: file === 2 || rank === 2
                ? film.phase(0.33 + 0.04 * Math.abs(file + rank - 4), 0.1) : 0

            x: file * film.cell + 5
            y: rank * film.cell + 5
            width: film.cell - 10
            height: width
            radius: 20
            color: Qt.alpha(film.color, index % 2 ? 0.05 : 0.11)

            Picture { anchors.fill: parent; radius: 20; color: film.playerColor; opacity: 0.38 * parent.light }
        }
    }

    // File, rank, and when it bursts; the last two stand off the cross.
    Repeater {
        model: [[2, 2, 0.25], [2, 1, 0.48], [3, 2, 0.55], [2, 4, 0.62], [0, 2, 0.69], [2, 0, 0.76], [4, 2, 0.83],
                [0, 0, 2], [4, 3, 2]]

        Item {
            id: victim

            required property var modelData
            readonly property real burst: film.phase(modelData[2], 0.15)

            anchors.fill: parent

            Disc {
                id: body
                file: victim.modelData[0]
                rank: victim.modelData[1]
                color: film.enemyColor
                scale: 1 - victim.burst
            }
            Repeater {
                model: 8

                Picture {
                    required property int index
                    readonly property real reach: victim.burst * film.cell * 0.7

                    x: body.x + (body.width - width) / 2 + reach * Math.cos(index * Math.PI / 4)
                    y: body.y + (body.height - height) / 2 + reach * Math.sin(index * Math.PI / 4)
                    width: 28
                    height: 28
                    radius: 14
                    visible: victim.burst > 0 && victim.burst < 1
                    opacity: Math.min(1, 4 * (1 - victim.burst))
                    color: film.enemyColor
                }
            }
        }
    }

    Disc { file: 2 * film.travel; rank: 4 - 2 * film.travel; color: film.playerColor }
}
