import QtQuick
import Krevelon.Platform
import Krevelon.Shell
import Krevelon.Home

// One tab of the bar: an icon, and a dot over a ring for news.
MenuTab {
    id: tab

    property alias source: image.source
    property alias key: area.key

    width: parent ? parent.width / Math.max(1, parent.children.length) : 200
    height: parent ? parent.height : 180
    icon: image
    badgeIcon: dot
    badgeCircleIcon: ring

    // The bar plays the click, and only for a tab that changes the page.
    Button {
        id: area
        anchors.fill: parent
        clickSound: ""
        Accessible.role: Accessible.PageTab
        Accessible.name: title
        onClicked: tab.SelectTab()

        Picture { id: image; anchors.centerIn: parent; width: 80; height: 80 }
        Picture {
            id: ring
            objectName: "badge"
            x: image.x + image.width - 20
            y: image.y - 12
            width: 36
            height: 36
            radius: width / 2

            Picture { id: dot; anchors.centerIn: parent; width: 24; height: 24; radius: width / 2 }
        }
    }
}
