import QtQuick
import Krevelon.Home
import Krevelon.Platform
import Krevelon.Puzzles

// A corner of a board in the theme's colours, with a few pieces of each side, on a rounded plate.
ThemeBoardPanel {
    id: panel

    readonly property real side: board.width / 4

    implicitWidth: 264
    implicitHeight: 264
    bkgImage: plate
    squaresLightPanel: light
    squaresDarkPanel: dark
    playerPiecesPanel: players
    enemyPiecesPanel: enemies
    Accessible.role: Accessible.Graphic

    component Piece: BasicPiece {
        id: piece

        required property string kind
        required property int column
        required property int row

        x: column * panel.side
        y: row * panel.side
        width: panel.side
        height: panel.side
        outlineImage: outline
        pieceImage: body

        Picture { id: outline; anchors.fill: parent; source: "pieces/" + piece.kind + "-outline" }
        Picture { id: body; anchors.fill: parent; source: "pieces/" + piece.kind }
    }

    Picture { id: plate; anchors.fill: parent; radius: Sizes.radius }
    Item {
        id: board
        anchors { fill: parent; margins: 16 }

        MiniBoardSquares { id: light; anchors.fill: parent; columns: 4; rows: 4; light: true }
        MiniBoardSquares { id: dark; anchors.fill: parent; columns: 4; rows: 4; light: false }
        Item {
            id: enemies
            anchors.fill: parent

            Piece { kind: "rook"; column: 0; row: 0 }
            Piece { kind: "king"; column: 2; row: 0 }
            Piece { kind: "pawn"; column: 1; row: 1 }
        }
        Item {
            id: players
            anchors.fill: parent

            Piece { kind: "pawn"; column: 2; row: 2 }
            Piece { kind: "knight"; column: 1; row: 3 }
            Piece { kind: "queen"; column: 3; row: 3 }
        }
    }
}
