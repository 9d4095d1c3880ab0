import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// The reached levels, a page at a time, and the favourites: the title, the two tabs, the rows, and the page buttons
// near the thumb.
LevelsListController {
    id: screen

    animator: SlideAnimator { name: "LeaderboardCanvas"; target: content; from: Qt.RightEdge }
    cellTemplate: Component { LevelListCellView {} }
    bkgImage: background
    titleLabel: title
    titleSeparator: topLine
    bottomSeparator: bottomLine
    switcherButton: tabs
    scrollRect: allLevels
    scrollContent: allRows
    scrollRectFavorites: favoriteLevels
    scrollContentFavorites: favoriteRows
    emptyNote: noLevels
    emptyFavoritesNote: noFavorites
    prevButton: previous
    nextButton: next
    backButton: back

    Item {
        id: content
        anchors.fill: parent

        // Whole, so that nothing of the screen it comes from shows while they change places.
        Picture { id: background; anchors.fill: parent }
        Item {
            id: header
            width: parent.width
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
                anchors.centerIn: parent
                width: parent.width - 2 * (back.width + 2 * Sizes.gap)
                height: 96
                alignment: Qt.AlignHCenter
                fontSize: Sizes.title
                bold: true
                maxLines: 1
            }
        }
        Picture {
            id: topLine
            anchors {
                left: parent.left; right: parent.right; top: header.bottom
                leftMargin: Sizes.margin; rightMargin: Sizes.margin
            }
            height: 6
            radius: 3
        }
        SwitcherButtonView {
            id: tabs
            objectName: "tabs"
            anchors { horizontalCenter: parent.horizontalCenter; top: topLine.bottom; topMargin: Sizes.margin }
        }
        Item {
            id: lists
            anchors {
                left: parent.left; right: parent.right; top: tabs.bottom; bottom: bottomLine.top
                topMargin: Sizes.gap
            }
            clip: true

            ScrollRectEx {
                id: allLevels
                objectName: "allLevels"
                anchors.fill: parent

                Column {
                    id: allRows
                    objectName: "levelRows"
                    leftPadding: Sizes.margin
                    topPadding: Sizes.gap
                    bottomPadding: Sizes.margin
                    spacing: Sizes.gap

                    EmptyListNote {
                        id: noLevels
                        objectName: "noLevels"
                        key: "levels_morecoming"
                        icon: "icons/list"
                        color: title.color
                    }
                }
            }
            ScrollRectEx {
                id: favoriteLevels
                objectName: "favoriteLevels"
                anchors.fill: parent
                visible: false

                Column {
                    id: favoriteRows
                    objectName: "favoriteRows"
                    leftPadding: Sizes.margin
                    topPadding: Sizes.gap
                    bottomPadding: Sizes.margin
                    spacing: Sizes.gap

                    EmptyListNote {
                        id: noFavorites
                        objectName: "noFavorites"
                        key: "favorites_empty"
                        icon: "icons/star"
                        color: title.color
                    }
                }
            }
        }
        Picture {
            id: bottomLine
            anchors {
                left: parent.left; right: parent.right; bottom: footer.top
                leftMargin: Sizes.margin; rightMargin: Sizes.margin
            }
            height: 6
            radius: 3
        }
        Row {
            id: footer
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Sizes.margin }
            topPadding: Sizes.margin
            spacing: Sizes.gap

            ButtonTextView {
                id: previous
                objectName: "previousButton"
                width: (content.width - 2 * Sizes.margin - Sizes.gap) / 2
                key: "levellist_previous"
                onClicked: screen.SelectPrevious()
            }
            ButtonTextView {
                id: next
                objectName: "nextButton"
                width: previous.width
                key: "levellist_next"
                onClicked: screen.SelectNext()
            }
        }
    }
}
