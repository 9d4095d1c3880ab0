import QtQuick
import Krevelon.Home
import Krevelon.Platform
import Krevelon.Samples

// A scene that holds the older settings panel and decides when it shows.
SettingsSampler {
    id: screen
    bkgImage: background
    report: reportLabel
    panel: settings

    Picture { id: background; anchors.fill: parent }
    Column {
        anchors { fill: parent; margins: Sizes.margin; topMargin: 300 }
        spacing: Sizes.gap

        SampleButton { text: "showPanel"; onClicked: screen.SelectShowPanel() }
        Label { id: reportLabel; objectName: "report"; width: parent.width }
    }
    SettingsPanelView { id: settings }
}
