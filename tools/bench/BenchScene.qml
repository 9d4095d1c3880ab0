import QtQuick
import Krevelon.Bench
import Krevelon.Platform

BenchBoard {
    pieces: pieceLayer
    pieceTemplate: Component {
        Picture {
            width: 135
            height: 135
            source: "bench/piece"
            color: "#353769"

            Picture { anchors { fill: parent; margins: 6 } source: "bench/piece"; color: "#fc74a6" }
        }
    }

    Picture { anchors.fill: parent; color: "#353769" }
    Label { x: Sizes.margin; y: Sizes.margin; text: "Measuring"; fontSize: Sizes.title; bold: true }
    Grid {
        id: squares
        anchors.centerIn: parent
        columns: 8

        Repeater {
            model: 64

            Picture {
                required property int index
                width: 135
                height: 135
                color: (index + (index >> 3)) % 2 ? "#292a52" : "#3f4179"
            }
        }
    }
    Item { id: pieceLayer; anchors.fill: squares }
}
