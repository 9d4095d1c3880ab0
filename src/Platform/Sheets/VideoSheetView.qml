import QtQuick
import Krevelon.Platform

VideoSheet {
    id: sheet

    readonly property bool ended: progress >= 1

    objectName: "videoSheet"
    anchors.fill: parent
    animator: FadeAnimator { name: "Sheet"; target: column; backdrop: cover }
    countdownLabel: countdown
    hintLabel: hint

    Blocker {
        id: cover
        anchors.fill: parent
        Picture { anchors.fill: parent; color: sheet.colors.background }
    }

    Item {
        id: column
        anchors { top: parent.top; bottom: parent.bottom; margins: Sizes.margin }
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1080 - 2 * Sizes.margin

        Picture {
            x: 12
            y: 12
            width: 96
            height: 96
            radius: 48
            color: sheet.colors.accent

            Label {
                id: countdown
                objectName: "countdown"
                anchors.fill: parent
                visible: !sheet.ended
                alignment: Qt.AlignHCenter
                color: sheet.colors.background
                fontSize: Sizes.heading
                bold: true
            }
            Picture {
                anchors { fill: parent; margins: 18 }
                visible: sheet.ended
                source: "icons/check"
                color: sheet.colors.background
            }
        }
        SheetCloseButton { anchors.right: parent.right; sheet: sheet }

        Label {
            anchors { left: film.left; right: film.right; bottom: film.top; bottomMargin: 2 * Sizes.margin }
            text: sheet.texts.videoTitle
            alignment: Qt.AlignHCenter
            color: sheet.colors.text
            fontSize: Sizes.title
            bold: true
            maxLines: 2
        }
        CaptureFilm {
            id: film
            anchors.centerIn: parent
            progress: sheet.progress
            color: sheet.colors.text
            playerColor: sheet.colors.accent
            enemyColor: sheet.colors.secondAccent
        }
        Picture {
            id: track
            anchors { left: film.left; right: film.right; top: film.bottom; topMargin: 2 * Sizes.margin }
            height: 20
            radius: 10
            color: Qt.alpha(sheet.colors.text, 0.14)

            Picture { anchors.fill: parent; radius: 10; color: sheet.colors.accent; fillAmount: sheet.progress }
        }
        Label {
            id: hint
            anchors { left: film.left; right: film.right; top: track.bottom; topMargin: Sizes.margin }
            text: sheet.texts.videoHint
            alignment: Qt.AlignHCenter
            color: sheet.colors.text
            bold: sheet.ended
        }
    }
}
