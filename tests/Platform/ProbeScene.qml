import QtQuick
import Krevelon.Probes

Probe {
    objectName: "screen"

    Probe { objectName: "panel" }
    Item {
        objectName: "drawer"
        visible: false

        Probe { objectName: "hidden" }
    }
}
