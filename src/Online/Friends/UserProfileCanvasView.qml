import QtQuick
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// Another player's card over the menu: avatar and name, level, wins and losses, and the action that fits.
UserProfileCanvas {
    id: canvas

    objectName: "userProfile"
    anchors.fill: parent
    animator: frame.animator
    userProfile: panel

    // A count over its name, in one half of the stats.
    component Stat: Column {
        readonly property alias title: name
        readonly property alias value: count

        width: parent.width / 2
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Label { id: count; objectName: "value"; width: parent.width; height: 84; alignment: Qt.AlignHCenter; fontSize: Sizes.title; bold: true; maxLines: 1 }
        Label { id: name; width: parent.width; height: 48; alignment: Qt.AlignHCenter; fontSize: Sizes.caption; maxLines: 1 }
    }

    DialogFrame {
        id: frame

        name: "UserProfileCanvas"
        spacing: Sizes.gap

        UserProfilePanel {
            id: panel

            width: parent.width
            height: body.height
            bkgImage: frame.card
            usernameLabel: name
            levelLabel: level
            avatar: face
            bkgStats: stats
            winsTitleLabel: winsStat.title
            losesTitleLabel: losesStat.title
            winsValueLabel: winsStat.value
            losesValueLabel: losesStat.value
            requestButton: request
            removeButton: remove
            playButton: play
            requestStateLabel: pending
            closeButton: close
            separatorTop: topLine
            separatorStats: statsLine

            Column {
                id: body
                width: parent.width
                spacing: Sizes.gap

                Item {
                    width: parent.width
                    height: close.height

                    ButtonImageView {
                        id: close
                        objectName: "closeButton"
                        anchors.right: parent.right
                        radius: height / 2
                        icon: "icons/close"
                        key: "settings_close"
                        onClicked: canvas.SelectClose()
                    }
                }
                AvatarUIView { id: face; anchors.horizontalCenter: parent.horizontalCenter; width: 240 }
                Label {
                    id: name
                    objectName: "username"
                    width: parent.width
                    height: 80
                    alignment: Qt.AlignHCenter
                    fontSize: Sizes.heading
                    bold: true
                    maxLines: 1
                }
                Label {
                    id: level
                    objectName: "level"
                    width: parent.width
                    height: 52
                    alignment: Qt.AlignHCenter
                    fontSize: Sizes.caption
                    bold: true
                    maxLines: 1
                }
                Picture { id: topLine; width: parent.width; height: 4; radius: 2 }
                Picture {
                    id: stats
                    width: parent.width
                    height: 200
                    radius: Sizes.radius

                    Picture { id: statsLine; anchors.centerIn: parent; width: 4; height: parent.height - 2 * Sizes.gap }
                    Stat { id: winsStat; objectName: "wins"; anchors.left: parent.left }
                    Stat { id: losesStat; objectName: "loses"; anchors.right: parent.right }
                }
                Item {
                    width: parent.width
                    height: Sizes.buttonHeight

                    ButtonImageTextView {
                        id: request
                        objectName: "requestButton"
                        anchors.fill: parent
                        icon: "icons/add-friend"
                        key: "friends_send_request"
                        onClicked: panel.ClickFriendRequest()
                    }
                    ButtonTextView {
                        id: play
                        objectName: "playButton"
                        anchors { left: parent.left; right: remove.left; rightMargin: Sizes.gap }
                        height: parent.height
                        key: "friends_play"
                        onClicked: panel.ClickFriendPlay()
                    }
                    ButtonImageView {
                        id: remove
                        objectName: "removeButton"
                        anchors.right: parent.right
                        width: Sizes.buttonHeight
                        height: Sizes.buttonHeight
                        icon: "icons/remove-friend"
                        key: "friends_remove"
                        onClicked: panel.ClickRemoveFriend()
                    }
                    Label {
                        id: pending
                        objectName: "pending"
                        anchors.fill: parent
                        alignment: Qt.AlignHCenter
                        fontSize: Sizes.body
                        bold: true
                        maxLines: 1
                    }
                }
            }
        }
    }
}
