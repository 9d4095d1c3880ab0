import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home

// The avatar beside the name and the level bar, and the pencil that changes the name.
MainPlayerPanel {
    id: panel

    signal editClicked()

    width: 984
    height: 176
    avatar: face
    usernameLabel: name
    levelPanel: level
    editButton: edit

    AvatarUIView { id: face; objectName: "avatar"; width: 168; anchors.verticalCenter: parent.verticalCenter }
    Label {
        id: name
        objectName: "username"
        anchors { left: face.right; leftMargin: Sizes.margin; right: edit.left; rightMargin: Sizes.gap; top: parent.top; topMargin: 8 }
        height: 72
        fontSize: Sizes.heading
        bold: true
        maxLines: 1
    }
    LevelXPPanelView {
        id: level
        objectName: "levelPanel"
        anchors { left: name.left; right: name.right; top: name.bottom; topMargin: 8 }
    }
    ButtonImageView {
        id: edit
        objectName: "editNameButton"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        radius: height / 2
        icon: "icons/edit"
        key: "menu_edit_name"
        onClicked: panel.editClicked()
    }
}
