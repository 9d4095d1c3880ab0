import QtQuick
import Krevelon.Platform

SheetButton {
    objectName: text
    width: 312
    color: "#fc74a6"
    textColor: "#353769"
    opacity: interactable ? 1 : 0.4
}
