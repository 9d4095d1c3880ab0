import QtQuick
import Krevelon.Platform
import Krevelon.Home

// The tabs, side by side across the bar; give it its MenuTabView children.
MenuBottomBar {
    id: bar

    default property alias content: row.data

    height: 180
    bkgImage: background
    clickSound: SoundSource { clip: "tab" }

    Picture { id: background; anchors.fill: parent }
    Row {
        id: row
        anchors.fill: parent
    }
}
