import QtQuick
import Krevelon.Platform

ShareSheet {
    id: sheet

    objectName: "shareSheet"
    anchors.fill: parent
    animator: SlideAnimator { name: "Sheet"; target: card; backdrop: dim }
    messageLabel: message
    statusLabel: status
    preview: picture

    Blocker {
        id: dim
        anchors.fill: parent
        Picture { anchors.fill: parent; color: "#99000000" }
        TapArea { anchors.fill: parent; onClicked: sheet.Close() }
    }

    Blocker {
        id: card
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Sizes.margin }
        width: 1080 - 2 * Sizes.margin
        height: rows.height + 2 * Sizes.margin

        Picture { anchors.fill: parent; radius: 2 * Sizes.radius; color: sheet.colors.background }

        Column {
            id: rows
            x: Sizes.margin
            y: Sizes.margin
            width: parent.width - 2 * Sizes.margin
            spacing: Sizes.gap

            Row {
                Label {
                    width: rows.width - close.width
                    height: close.height
                    text: sheet.texts.shareTitle
                    color: sheet.colors.text
                    fontSize: Sizes.heading
                    bold: true
                }
                SheetCloseButton { id: close; sheet: sheet }
            }
            Picture {
                width: parent.width
                height: content.height + 2 * content.y
                radius: Sizes.radius
                color: Qt.alpha(sheet.colors.text, 0.08)

                Column {
                    id: content
                    x: 36
                    y: 36
                    width: parent.width - 2 * x
                    spacing: 36

                    Picture {
                        id: picture
                        objectName: "sharedPicture"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 560
                        height: 560
                    }
                    Label {
                        id: message
                        width: parent.width
                        maxLines: 6
                        alignment: Qt.AlignHCenter
                        color: sheet.colors.text
                    }
                }
            }
            Label {
                id: status
                objectName: "status"
                width: parent.width
                height: 84
                alignment: Qt.AlignHCenter
                color: sheet.colors.text
                fontSize: Sizes.caption
            }
            Row {
                spacing: Sizes.gap
                visible: picture.visible

                SheetButton {
                    objectName: "copyPictureButton"
                    width: (rows.width - Sizes.gap) / 2
                    text: sheet.texts.copyPicture
                    color: Qt.alpha(sheet.colors.text, 0.14)
                    textColor: sheet.colors.text
                    onClicked: sheet.SelectCopyPicture()
                }
                SheetButton {
                    objectName: "savePictureButton"
                    width: (rows.width - Sizes.gap) / 2
                    text: sheet.texts.savePicture
                    color: Qt.alpha(sheet.colors.text, 0.14)
                    textColor: sheet.colors.text
                    onClicked: sheet.SelectSavePicture()
                }
            }
            SheetButton {
                objectName: "copyTextButton"
                width: parent.width
                text: sheet.texts.copyText
                color: sheet.colors.accent
                textColor: sheet.colors.background
                onClicked: sheet.SelectCopyText()
            }
        }
    }
}
