import QtQuick
import Krevelon.Platform
import Krevelon.Samples

ScoreSampler {
    id: screen
    report: reportLabel

    Picture { anchors.fill: parent; color: "#353769" }
    Column {
        anchors { fill: parent; margins: Sizes.margin; topMargin: 300 }
        spacing: Sizes.gap

        SampleButton { text: "send"; onClicked: screen.SelectSend() }
        SampleButton { text: "check"; onClicked: screen.SelectCheck() }
        SampleButton { text: "weekly"; onClicked: screen.SelectWeekly() }
        Label { id: reportLabel; objectName: "report"; width: 984; color: "#ececec" }
    }
}
