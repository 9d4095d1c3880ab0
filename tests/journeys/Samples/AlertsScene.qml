import QtQuick
import Krevelon.Platform
import Krevelon.Samples
import Krevelon.Shell

AlertSampler {
    id: screen
    bkgImage: background
    report: reportLabel
    alertTemplate: Component { AlertCanvasView {} }
    toastTemplate: Component { NotificationCanvasView {} }
    rateTemplate: Component { RateAlertCanvasView {} }

    AlertManager { alertPanel: Component { AlertPanelView {} } }
    Picture { id: background; anchors.fill: parent }
    Flow {
        anchors { fill: parent; margins: Sizes.margin; topMargin: 300 }
        spacing: Sizes.gap

        Repeater {
            model: ["A", "B", "C", "D", "E", "F", "G", "untitled", "plain", "long", "name", "stacked"]
            SampleButton { text: modelData; onClicked: screen.SelectAlert(modelData) }
        }
        SampleButton { text: "error"; onClicked: screen.SelectToast(0) }
        SampleButton { text: "success"; onClicked: screen.SelectToast(1) }
        SampleButton { text: "warning"; onClicked: screen.SelectToast(2) }
        SampleButton { text: "panel"; onClicked: screen.SelectPanel(true) }
        SampleButton { text: "panelOk"; onClicked: screen.SelectPanel(false) }
        SampleButton { text: "rate"; onClicked: screen.SelectRate() }
        SampleButton { text: "clear"; onClicked: screen.SelectClear() }
        Label { id: reportLabel; objectName: "report"; width: 984 }
    }
}
