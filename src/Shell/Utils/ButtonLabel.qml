import QtQuick
import Krevelon.Platform

Label {
    alignment: Qt.AlignHCenter
    bold: true
    maxLines: 1
    color: "black"
}
