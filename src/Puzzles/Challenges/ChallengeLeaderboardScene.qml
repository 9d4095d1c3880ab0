import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The leaderboard of a challenge: the title and the period on top, the best hundred in a list, the player's own row
// below it, and the steps to the periods before at the bottom, near the thumb.
ChallengeLeaderboardController {
    id: screen

    animator: FadeAnimator { name: "LeaderChallengeCanvas"; target: canvas }
    scoreCellPrefab: Component { LeaderScoreCellView {} }
    contentScroll: list
    scoreCells: rows
    backButton: back
    titleLabel: title
    titleSeparator: separator
    bkgScrollImage: listCard
    background: backdrop
    dateLabel: date
    loadingLabel: loading
    prevButton: previous
    nextButton: following
    playerScoreCell: own

    Item {
        id: canvas
        anchors.fill: parent

        // Over the screen below, and taking its taps, as long as this one shows.
        Picture { id: backdrop; anchors.fill: parent }
        TapArea { anchors.fill: parent }

        Item {
            id: column
            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 1080

            Item {
                id: header
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 168

                SimplyButtonView {
                    id: back
                    objectName: "backButton"
                    anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
                    icon: "icons/back"
                    key: "gameplay_back"
                    onClicked: screen.SelectBack()
                }
                Label {
                    id: title
                    objectName: "title"
                    anchors {
                        left: back.right; right: parent.right; leftMargin: Sizes.gap
                        rightMargin: Sizes.gap + Sizes.smallestTap; verticalCenter: parent.verticalCenter
                    }
                    height: 100
                    alignment: Qt.AlignHCenter
                    fontSize: Sizes.title
                    bold: true
                    maxLines: 1
                }
            }
            Picture {
                id: separator
                anchors { top: header.bottom; horizontalCenter: parent.horizontalCenter }
                width: 160
                height: 10
                radius: 5
            }
            Label {
                id: date
                objectName: "date"
                anchors {
                    top: separator.bottom; left: parent.left; right: parent.right; topMargin: Sizes.gap
                    leftMargin: Sizes.margin; rightMargin: Sizes.margin
                }
                height: 64
                alignment: Qt.AlignHCenter
                fontSize: Sizes.body
                maxLines: 1
            }
            Picture {
                id: listCard
                anchors {
                    top: date.bottom; bottom: own.top; left: parent.left; right: parent.right
                    margins: Sizes.margin; bottomMargin: Sizes.gap
                }
                radius: Sizes.radius
            }
            ScrollRectEx {
                id: list
                objectName: "scores"
                anchors { fill: listCard; topMargin: Sizes.gap / 2; bottomMargin: Sizes.gap / 2 }
                clip: true

                Column { id: rows; objectName: "rows" }
            }
            Label {
                id: loading
                objectName: "loading"
                anchors { fill: listCard; margins: Sizes.margin }
                alignment: Qt.AlignHCenter
                fontSize: Sizes.body
                bold: true
            }
            PlayerScoreCellView {
                id: own
                objectName: "playerScore"
                anchors {
                    bottom: buttons.top; left: parent.left; right: parent.right; bottomMargin: Sizes.gap
                    leftMargin: Sizes.margin; rightMargin: Sizes.margin
                }
            }
            Row {
                id: buttons
                anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
                spacing: Sizes.gap

                // Neither step is the screen's main action, so both are tonal.
                ButtonTextView { id: previous; objectName: "prevButton"; width: 480; emphasis: ButtonText.Tonal; onClicked: screen.SelectPrev() }
                ButtonTextView { id: following; objectName: "nextButton"; width: 480; emphasis: ButtonText.Tonal; onClicked: screen.SelectNext() }
            }
        }
    }
}
