import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The current puzzle level: its number and counts on top, the author over a framed preview of where it stands with
// the switch to its start, the star, retry and the list beside the player's total, and play and next or skip.
LevelsController {
    id: screen

    animator: FadeAnimator { name: "LevelsMenu"; target: content; shown: true }
    board: preview
    loadingPanel: loading
    levelsTopPanel: header
    levelsBottomPanel: bar
    favoriteButton: favorite
    favButton: favorite.star
    playButton: bar.play
    retryButton: retry
    stateSwitcherButton: switcher
    creatorLabel: creator
    numMovesLabel: total
    numMovesContainer: totalBox
    levelListIcon: listIcon
    loadingText: loadingLine
    topBkg: top
    bottomBkg: bottom
    boardBkg: frame
    boardDetailBkg: frameInner
    canvas: content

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
        LevelsTopPanelView { id: header; objectName: "levelsHeader"; onBackClicked: screen.SelectBack() }
        Label {
            id: creator
            objectName: "creator"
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
                        bar.y - 3 * Sizes.gap - Sizes.buttonHeight - switcher.height - height)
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

            FavoriteButtonView { id: favorite; objectName: "favoriteButton"; onClicked: screen.SelectFavorite() }
            ButtonImageView {
                id: retry
                objectName: "levelRetryButton"
                radius: height / 2
                icon: "icons/retry"
                key: "gameplay_retry"
                onClicked: screen.SelectRetry()
            }
            Picture {
                id: totalBox
                width: 300
                height: Sizes.buttonHeight
                radius: height / 2

                Label { id: total; objectName: "total"; anchors.centerIn: parent; fontSize: Sizes.body; bold: true }
            }
            TapArea {
                objectName: "levelListButton"
                width: Sizes.buttonHeight
                height: Sizes.buttonHeight
                Accessible.name: "levels"
                onClicked: screen.SelectLevelList()

                Picture { id: listIcon; anchors.centerIn: parent; width: 72; height: 72; source: "icons/list" }
            }
        }
        Label { id: loadingLine; visible: false }
        LevelsBottomPanelView {
            id: bar
            objectName: "levelsBar"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin }
            onPlayClicked: screen.SelectPlay()
            onNextClicked: screen.SelectNext()
            onSkipClicked: screen.SelectSkip()
        }
        LoadingInfoPanelView { id: loading; anchors.fill: parent }
    }
}
