import QtQuick
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// One row of the friends page: the avatar, the name (and, for a request, what it is) and one round button. The
// whole row is a button too.
PlayerCell {
    id: cell

    property alias icon: action.icon
    property alias buttonKey: action.key
    property bool hasSubtitle: false

    width: parent ? parent.width : 984
    height: 168
    avatar: face
    bkgImage: card
    nameLabel: name
    subtitleLabel: hasSubtitle ? subtitle : null
    button: action

    TapArea {
        id: row
        objectName: "row"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: name.text
        onClicked: cell.ClickCell()

        Picture { id: card; anchors.fill: parent; radius: Sizes.radius }
    }
    AvatarUIView {
        id: face
        anchors { left: parent.left; leftMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        width: 120
    }
    Column {
        anchors {
            left: face.right; right: action.left; leftMargin: Sizes.gap + 12; rightMargin: Sizes.gap
            verticalCenter: parent.verticalCenter
        }
        spacing: 4

        Label {
            id: name
            objectName: "name"
            width: parent.width
            height: 64
            fontSize: Sizes.body
            bold: true
            maxLines: 1
        }
        Label {
            id: subtitle
            objectName: "subtitle"
            visible: cell.hasSubtitle
            width: parent.width
            height: cell.hasSubtitle ? 48 : 0
            fontSize: Sizes.caption
            maxLines: 1
        }
    }
    ButtonIconOrTextView {
        id: action
        objectName: "button"
        anchors { right: parent.right; rightMargin: Sizes.gap; verticalCenter: parent.verticalCenter }
        width: Sizes.smallestTap
        height: Sizes.smallestTap
        radius: height / 2
        onClicked: cell.ClickButton()
    }
}
