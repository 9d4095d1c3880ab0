import QtQuick
import Krevelon.Platform
import Krevelon.Samples

LevelUploadSampler {
    id: screen
    report: reportLabel

    Picture { anchors.fill: parent; color: "#353769" }
    Column {
        anchors { fill: parent; margins: Sizes.margin; topMargin: 300 }
        spacing: Sizes.gap

        SampleButton { text: "short"; onClicked: screen.SelectUpload(2, false) }
        SampleButton { text: "new"; onClicked: screen.SelectUpload(3, false) }
        SampleButton { text: "shipped"; onClicked: screen.SelectUpload(4, true) }
        Label { id: reportLabel; objectName: "report"; width: 984; color: "#ececec" }
    }
}
