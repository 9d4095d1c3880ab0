import QtQuick
import Krevelon.Platform
import Krevelon.Shell

FullBar {
    height: 24
    bkgImage: track
    barImage: bar

    Picture { id: track; anchors.fill: parent; radius: height / 2 }
    Picture { id: bar; objectName: "bar"; anchors.fill: parent; radius: height / 2 }
}
