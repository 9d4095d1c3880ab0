import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles

// The player's own row, on a card of its own.
PlayerScoreCell {
    height: 180
    bkgImage: card
    scoreCell: row

    Picture { id: card; anchors.fill: parent; radius: Sizes.radius }
    LeaderScoreCellView {
        id: row
        objectName: "ownRow"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        separated: false
    }
}
