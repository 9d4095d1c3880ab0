import QtQuick
import Krevelon.Platform
import Krevelon.Puzzles
import Krevelon.Shell

// Between two plays: the veil with its spinner while the next level is fetched.
LoadingLevelController {
    id: screen

    loadingPanel: loading
    canvas: content
    bkgImage: background

    Item {
        id: content
        anchors.fill: parent

        Picture { id: background; anchors.fill: parent }
        LoadingInfoPanelView { id: loading; anchors.fill: parent }
    }
}
