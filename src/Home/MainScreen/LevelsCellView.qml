import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell
import Krevelon.Home

// The current puzzle level as a wide button: a small board, its number and who made it.
LevelsCell {
    id: cell

    width: 984
    // Room for a preview of 16 pixels a square in the window that the game opens with.
    height: 356
    button: tap
    boardIcon: preview
    bkgImage: background
    borderImage: frame
    titleLabel: title
    subtitleLabel: subtitle

    Button {
        id: tap
        anchors.fill: parent
        title: title.text
        onClicked: cell.OnClick()

        ButtonFace {
            Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
            Picture {
                id: frame
                anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                width: preview.width + 12
                height: width
                radius: 10

                FENBoardView { id: preview; anchors.centerIn: parent; boardWidth: 320 }
            }
            Column {
                anchors {
                    left: frame.right; leftMargin: Sizes.margin; right: arrow.left; rightMargin: Sizes.gap
                    verticalCenter: parent.verticalCenter
                }
                spacing: 12

                Label {
                    id: title
                    objectName: "title"
                    width: parent.width
                    height: 72
                    fontSize: Sizes.heading
                    bold: true
                    maxLines: 1
                }
                Label {
                    id: subtitle
                    objectName: "subtitle"
                    width: parent.width
                    height: 104
                    fontSize: Sizes.caption
                    maxLines: 2
                }
            }
            Picture {
                id: arrow
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                width: 56
                height: 56
                source: "icons/forward"
                color: title.color
            }
        }
    }
}
