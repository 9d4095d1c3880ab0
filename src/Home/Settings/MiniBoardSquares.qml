import QtQuick
import Krevelon.Platform

// The squares of one colour of a small board, `columns` by `rows`, with a dark square at the bottom left as on a
// real board. Lay two of them over each other, one of each colour.
Item {
    id: squares

    required property int columns
    required property int rows
    required property bool light
    readonly property real side: width / columns

    Repeater {
        model: squares.columns * squares.rows

        Picture {
            required property int index
            readonly property int column: index % squares.columns
            readonly property int row: Math.floor(index / squares.columns)

            visible: ((column + squares.rows - 1 - row) % 2 === 1) === squares.light
            x: column * squares.side
            y: row * squares.side
            width: squares.side
            height: squares.side
        }
    }
}
