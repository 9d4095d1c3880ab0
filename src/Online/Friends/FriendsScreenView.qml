import QtQuick
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// The menu's friends page: the title, the search and the switch on top; below, the friends or the new requests,
// with a line when there are none, and the invite and two-player buttons; or, after a search, its results.
FriendsScreenController {
    id: page

    objectName: "friendsPage"
    titleLabel: title
    titleSeparator: separator
    topBkgImage: topBackground
    friendCell: Component { PlayerCellView { icon: "icons/play"; buttonKey: "friends_play" } }
    friendRequestCell: Component {
        PlayerCellView { hasSubtitle: true; icon: "icons/add-friend"; buttonKey: "friends_add_friend" }
    }
    playerCell: Component { PlayerCellView { icon: "icons/add-friend"; buttonKey: "friends_send_request" } }
    switcherButton: switcher
    emptyCaseLabel: emptyCase
    inviteButton: invite
    localButton: local
    inputField: field
    searchButton: search
    friendsPanel: friendsArea
    friendsScrollView: friendsList
    friendsContent: friendsColumn
    friendRequestsScrollView: requestsList
    friendRequestsContent: requestsColumn
    resultsBkgImage: resultsBackground
    resultsTitlePanel: resultsHeader
    resultsTitleLabel: resultsTitle
    playersPanel: resultsArea
    playersContent: playersColumn
    closeResultsButton: closeResults

    component CellColumn: Column { spacing: Sizes.gap / 2 }

    Picture {
        id: topBackground
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: top.height + 2 * Sizes.margin
    }
    Column {
        id: top
        x: Sizes.margin
        y: Sizes.margin
        width: parent.width - 2 * Sizes.margin
        spacing: Sizes.gap

        Label {
            id: title
            objectName: "title"
            width: parent.width
            height: 96
            fontSize: Sizes.title
            bold: true
            maxLines: 1
        }
        Picture { id: separator; width: parent.width; height: 6; radius: 3 }
        Item {
            width: parent.width
            height: Sizes.buttonHeight

            TextFieldView {
                id: field
                objectName: "searchField"
                anchors { left: parent.left; right: search.left; rightMargin: Sizes.gap }
                height: parent.height
            }
            ButtonImageView {
                id: search
                objectName: "searchButton"
                anchors.right: parent.right
                width: Sizes.buttonHeight
                height: Sizes.buttonHeight
                icon: "icons/search"
                key: "friends_search_button"
                onClicked: page.SelectSearch()
            }
        }
        SwitcherButtonBadgeView { id: switcher; objectName: "friendsSwitch"; width: parent.width }
    }

    Item {
        id: friendsArea
        objectName: "friendsPanel"
        anchors { left: parent.left; right: parent.right; top: topBackground.bottom; bottom: parent.bottom }
        anchors { leftMargin: Sizes.margin; rightMargin: Sizes.margin }

        Item {
            id: lists
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; bottomMargin: Sizes.gap }

            ScrollRectEx {
                id: friendsList
                objectName: "friendsList"
                anchors.fill: parent
                clip: true

                CellColumn { id: friendsColumn }
            }
            ScrollRectEx {
                id: requestsList
                objectName: "requestsList"
                anchors.fill: parent
                clip: true

                CellColumn { id: requestsColumn }
            }
            Label {
                id: emptyCase
                objectName: "emptyCase"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                anchors { leftMargin: Sizes.margin; rightMargin: Sizes.margin }
                alignment: Qt.AlignHCenter
                fontSize: Sizes.body
                maxLines: 5
            }
        }
        Row {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: Sizes.margin }
            spacing: Sizes.gap

            ButtonTextView {
                id: invite
                objectName: "inviteButton"
                width: (parent.width - Sizes.gap) / 2
                height: 168
                onClicked: page.SelectInvite()
            }
            ButtonTextSubtitleView {
                id: local
                objectName: "localButton"
                width: invite.width
                height: invite.height
                onClicked: page.SelectLocal()
            }
        }
    }

    Item {
        id: resultsArea
        objectName: "resultsPanel"
        anchors { left: parent.left; right: parent.right; top: topBackground.bottom; bottom: parent.bottom }
        anchors { leftMargin: Sizes.margin; rightMargin: Sizes.margin; bottomMargin: Sizes.margin }
        visible: false

        Picture { id: resultsBackground; anchors.fill: parent; radius: Sizes.radius }
        Picture {
            id: resultsHeader
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: Sizes.buttonHeight + Sizes.gap
            radius: Sizes.radius

            Label {
                id: resultsTitle
                objectName: "resultsTitle"
                anchors { left: parent.left; right: closeResults.left; leftMargin: Sizes.margin; rightMargin: Sizes.gap }
                anchors.verticalCenter: parent.verticalCenter
                height: 72
                fontSize: Sizes.heading
                bold: true
                maxLines: 1
            }
            ButtonImageView {
                id: closeResults
                objectName: "closeResultsButton"
                anchors { right: parent.right; rightMargin: Sizes.gap / 2; verticalCenter: parent.verticalCenter }
                width: Sizes.smallestTap
                height: Sizes.smallestTap
                radius: height / 2
                icon: "icons/close"
                key: "friends_close_results"
                onClicked: page.SelectCloseResults()
            }
        }
        ScrollRectEx {
            objectName: "resultsList"
            anchors { left: parent.left; right: parent.right; top: resultsHeader.bottom; bottom: parent.bottom; topMargin: Sizes.gap }
            clip: true

            CellColumn { id: playersColumn }
        }
    }
}
