import QtQuick
import Krevelon.Shell

LoadingController {
    loadingExplode: explode

    LoadingExplodeView { id: explode; anchors.centerIn: parent }
}
