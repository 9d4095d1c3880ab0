import QtQuick
import Krevelon.Home
import Krevelon.Localization
import Krevelon.Platform

// The other app's banner: a small board in a frame, beside its name and what it is.
BannerBoardImage {
    id: banner

    readonly property real side: 80
    readonly property alias titleText: title.text

    implicitWidth: 984
    implicitHeight: 3 * side + 2 * Sizes.gap
    lSquaresPanel: light
    dSquaresPanel: dark
    playerPiecesPanel: players
    enemyPiecesPanel: enemies
    titleLabel: title
    subtitleLabel: subtitle
    outlineImage: frame

    component Piece: Picture {
        required property string kind
        required property int column
        required property int row

        x: column * banner.side
        y: row * banner.side
        width: banner.side
        height: banner.side
        source: "pieces/" + kind
    }

    Picture { id: frame; anchors.fill: parent; radius: Sizes.radius; color: "transparent"; outlineWidth: 6 }
    Item {
        id: board
        x: Sizes.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 4 * banner.side
        height: 3 * banner.side

        MiniBoardSquares { id: light; anchors.fill: parent; columns: 4; rows: 3; light: true }
        MiniBoardSquares { id: dark; anchors.fill: parent; columns: 4; rows: 3; light: false }
        Item {
            id: enemies
            anchors.fill: parent

            Piece { kind: "king"; column: 3; row: 0 }
            Piece { kind: "pawn"; column: 2; row: 1 }
        }
        Item {
            id: players
            anchors.fill: parent

            Piece { kind: "queen"; column: 1; row: 1 }
            Piece { kind: "king"; column: 0; row: 2 }
        }
    }
    Column {
        anchors { left: board.right; right: parent.right; leftMargin: Sizes.margin; rightMargin: Sizes.margin }
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        LocalizedText {
            id: title
            objectName: "bannerTitle"
            width: parent.width
            fontSize: Sizes.heading
            bold: true
            maxLines: 1
            key: "tovrick_title"
        }
        Label { id: subtitle; objectName: "bannerSubtitle"; width: parent.width; fontSize: Sizes.caption; maxLines: 3 }
    }
}
