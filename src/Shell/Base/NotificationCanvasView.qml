import QtQuick
import Krevelon.Platform
import Krevelon.Shell

// Drops in at the top of its parent, and takes no taps but its own.
NotificationCanvas {
    id: toast

    objectName: "toast"
    x: Sizes.margin
    y: Sizes.margin
    width: parent.width - 2 * Sizes.margin
    height: Math.max(Sizes.smallestTap, label.height + 2 * Sizes.gap)
    // Error, success, warning.
    bkgColors: ["#d8394c", "#1f9d68", "#f2b84b"]
    icons: ["icons/close", "icons/check", "icons/warning"]
    bkgImage: bar
    iconImage: icon
    textLabel: label
    animator: SlideAnimator { name: "ErrorCanvas"; target: tap; from: Qt.TopEdge; distance: toast.y + toast.height; duration: 260 }

    TapArea {
        id: tap
        anchors.fill: parent
        Accessible.role: Accessible.AlertMessage
        Accessible.name: label.text
        onClicked: toast.OnClick()

        // A shade beneath, so that the bar stands off a screen of much its own colour.
        Picture { anchors { fill: parent; topMargin: 6; bottomMargin: -6 } radius: Sizes.radius; color: "#40000000" }
        Picture { id: bar; anchors.fill: parent; radius: Sizes.radius }
        Picture {
            id: icon
            x: Sizes.gap + 8
            anchors.verticalCenter: parent.verticalCenter
            width: 64
            height: 64
            source: "icons/close"
        }
        Label {
            id: label
            anchors { left: icon.right; leftMargin: Sizes.gap; right: parent.right; rightMargin: Sizes.margin }
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Sizes.body
            bold: true
            maxLines: 3
        }
    }
}
