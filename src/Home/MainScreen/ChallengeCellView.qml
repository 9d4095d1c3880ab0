import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell
import Krevelon.Home

// A challenge as one button: its title and period over a small board, and the best result below.
ChallengeCell {
    id: cell

    width: 480
    height: 600
    boardIcon: preview
    bkgImage: background
    borderImage: frame
    challengeLabel: title
    dateLabel: date
    completeLabel: result

    Button {
        anchors.fill: parent
        title: title.text
        onClicked: cell.OnClick()

        ButtonFace {
            Picture { id: background; anchors.fill: parent; radius: Sizes.radius }
            Label {
                id: title
                objectName: "title"
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Sizes.gap }
                height: 64
                alignment: Qt.AlignHCenter
                fontSize: Sizes.body
                bold: true
                maxLines: 1
            }
            Label {
                id: date
                objectName: "date"
                anchors { left: parent.left; right: parent.right; top: title.bottom; leftMargin: Sizes.gap; rightMargin: Sizes.gap }
                height: 44
                alignment: Qt.AlignHCenter
                fontSize: Sizes.caption
                maxLines: 1
            }
            Picture {
                id: frame
                anchors { horizontalCenter: parent.horizontalCenter; top: date.bottom; topMargin: 16 }
                width: preview.width + 12
                height: width
                radius: 10

                FENBoardView { id: preview; anchors.centerIn: parent; boardWidth: 384 }
            }
            Label {
                id: result
                objectName: "result"
                anchors {
                    left: parent.left; right: parent.right; top: frame.bottom; bottom: parent.bottom
                    leftMargin: Sizes.gap; rightMargin: Sizes.gap
                }
                alignment: Qt.AlignHCenter | Qt.AlignVCenter
                fontSize: Sizes.caption
                maxLines: 1
            }
        }
    }
}
