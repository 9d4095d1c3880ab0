import QtQuick
import Krevelon.Localization
import Krevelon.Online
import Krevelon.Platform
import Krevelon.Shell

// The player's name: the title on top, the avatar with its initials, the field with submit and skip, and the way to
// write to us at the foot. The field's panel rises while it is selected, clear of a keyboard.
UsernameEditController {
    id: screen

    animator: FadeAnimator { name: "DefaultScene"; target: content }
    errorPanelPrefab: Component { NotificationCanvasView {} }
    loadingPanel: loading
    titleLabel: title
    separatorLine: separator
    contactLabel: contactLine
    mainContent: main
    inputPanel: panel
    avatar: face
    inputField: field
    inputLabel: counter
    backButton: back
    submitButton: submit
    skipButton: skip
    backdrop: background

    Item {
        id: content
        anchors.fill: parent

        // The screens below must not show through.
        Picture { id: background; anchors.fill: parent }

        Item {
            id: top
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
                anchors { left: back.right; right: parent.right; rightMargin: back.width + Sizes.gap }
                anchors.verticalCenter: parent.verticalCenter
                alignment: Qt.AlignHCenter
                fontSize: Sizes.heading
                bold: true
                maxLines: 2
            }
            Picture {
                id: separator
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                anchors { leftMargin: Sizes.margin; rightMargin: Sizes.margin }
                height: 6
                radius: 3
                // The title stands clear by air alone.
                visible: false
            }
        }

        // Centred in the room between the title and the foot; its content slides in from below.
        Item {
            anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: contact.top }

            Item {
                anchors.centerIn: parent
                width: 1080
                height: column.height

                Item {
                    id: main
                    width: parent.width
                    height: column.height

                    Column {
                        id: column
                        width: parent.width
                        spacing: 2 * Sizes.margin

                        Item {
                            width: parent.width
                            height: fields.height

                            Column {
                                id: panel
                                objectName: "inputPanel"
                                width: parent.width
                                spacing: Sizes.margin

                                AvatarUIView {
                                    id: face
                                    objectName: "avatar"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 300
                                }
                                // Keeps the avatar clear of the field.
                                Item { width: 1; height: Sizes.margin }
                                TextFieldView {
                                    id: field
                                    objectName: "usernameField"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 840
                                    rightPadding: counter.width + Sizes.gap
                                    onTextChanged: screen.Handle_OnValueChanged(text)

                                    Label {
                                        id: counter
                                        objectName: "lengthCounter"
                                        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                                        width: 130
                                        alignment: Qt.AlignRight | Qt.AlignVCenter
                                        fontSize: Sizes.caption
                                        maxLines: 1
                                    }
                                }
                                SimplyButtonView {
                                    id: submit
                                    objectName: "submitButton"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 840
                                    height: Sizes.buttonHeight
                                    fontSize: Sizes.body
                                    key: "edit_submit"
                                    onClicked: screen.SelectSubmit()
                                }
                                ButtonTextView {
                                    id: skip
                                    objectName: "skipButton"
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    width: 520
                                    // The screen's third action, below the filled one.
                                    emphasis: ButtonText.Text
                                    key: "edit_skip"
                                    onClicked: screen.SelectSkip()
                                }
                            }
                            // The panel's own height, which its rise leaves behind.
                            Item { id: fields; height: panel.height }
                        }
                    }
                }
            }
        }

        TapArea {
            id: contact
            objectName: "contactButton"
            anchors { bottom: parent.bottom; bottomMargin: Sizes.margin; horizontalCenter: parent.horizontalCenter }
            width: 984
            height: Math.max(Sizes.smallestTap, contactLine.height)
            Accessible.name: contactLine.text
            onClicked: screen.SelectContactMe()

            Label {
                id: contactLine
                anchors.centerIn: parent
                width: parent.width
                alignment: Qt.AlignHCenter
                fontSize: Sizes.caption
                maxLines: 2
            }
        }
        LoadingInfoPanelView { id: loading }
    }
}
