import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// A roomy row that is one button: the star of a favourite, the level, the best count and an arrow.
LevelListCell {
    id: cell

    width: parent ? parent.width - 2 * Sizes.margin : 984
    height: 156
    bkgImage: background
    starImage: star
    levelLabel: levelText
    scoreLabel: scoreText
    arrowImage: arrow

    Button {
        anchors.fill: parent
        title: levelText.text + ", " + scoreText.text
        onClicked: cell.SelectCell()

        ButtonFace {
            dip: 6

            Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
            Picture {
                id: star
                objectName: "star"
                anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter }
                width: 64
                height: 64
                source: "icons/star-filled"
            }
            Label {
                id: levelText
                anchors {
                    left: parent.left; leftMargin: 136; right: scoreText.left; rightMargin: Sizes.gap
                    verticalCenter: parent.verticalCenter
                }
                height: 72
                fontSize: Sizes.heading
                bold: true
                maxLines: 1
            }
            Label {
                id: scoreText
                objectName: "score"
                anchors { right: arrow.left; rightMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                width: 160
                height: 72
                alignment: Qt.AlignRight
                fontSize: Sizes.heading
                bold: true
                maxLines: 1
            }
            Picture {
                id: arrow
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 56
                height: 56
                source: "icons/forward"
            }
        }
    }
}
