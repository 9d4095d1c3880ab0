import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The daily or the weekly challenge: its title and the player's kept best on top, its date over a framed preview of
// where it stands with the switch to its start, the total and the leaderboard, and play with the attempts left.
ChallengeStartController {
    id: screen

    animator: FadeAnimator { name: "LevelsMenu"; target: content; shown: true }
    board: preview
    challengeTopPanel: header
    playButton: play
    leaderboardButton: leaderboard
    stateSwitcherButton: switcher
    dateLabel: date
    numMovesLabel: total
    numMovesContainer: totalBox
    loadingText: loadingLine
    topBkg: top
    bottomBkg: bottom
    boardBkg: frame
    boardDetailBkg: frameInner

    Item {
        id: content
        anchors.fill: parent

        // The screens below must not show through.
        Picture { anchors.fill: parent; color: top.color }
        Picture { id: top; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: frame.top } }
        Picture {
            id: bottom
            anchors { left: parent.left; right: parent.right; top: frame.bottom; bottom: parent.bottom }
        }
        ChallengeTopPanelView { id: header; objectName: "challengeHeader"; onBackClicked: screen.SelectBack() }
        Label {
            id: date
            objectName: "challengeDate"
            anchors { bottom: frame.top; bottomMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
            width: 984
            alignment: Qt.AlignHCenter
            fontSize: Sizes.body
        }
        Picture {
            id: frame
            anchors.horizontalCenter: parent.horizontalCenter
            // In the middle, unless the row of buttons under it would then reach the bottom's.
            y: Math.min((parent.height - height) / 2,
                        play.y - 3 * Sizes.gap - Sizes.buttonHeight - switcher.height - height)
            width: 1080
            height: 1000

            Picture { id: frameInner; anchors.centerIn: parent; width: 952; height: 952; radius: Sizes.radius; opacity: 0.6 }
            FENBoardView { id: preview; objectName: "preview"; anchors.centerIn: parent; boardWidth: 920 }
        }
        SwitcherButtonView {
            id: switcher
            objectName: "switcher"
            anchors { top: frame.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
        }
        Row {
            anchors { top: switcher.bottom; topMargin: Sizes.gap; horizontalCenter: parent.horizontalCenter }
            spacing: Sizes.gap

            Picture {
                id: totalBox
                width: 360
                height: Sizes.buttonHeight
                radius: height / 2

                Label { id: total; objectName: "total"; anchors.centerIn: parent; fontSize: Sizes.body; bold: true }
            }
            ButtonImageView {
                id: leaderboard
                objectName: "leaderboardButton"
                radius: height / 2
                icon: "icons/trophy"
                key: "challenge_leaderboard"
                onClicked: screen.SelectLeaderboard()
            }
        }
        Label { id: loadingLine; visible: false }
        ButtonTextSubtitleView {
            id: play
            objectName: "playButton"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
            width: 720
            onClicked: screen.SelectPlay()
        }
    }
}
